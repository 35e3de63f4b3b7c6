#include "XvfbServer.h"

#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

// A busy machine may take a while to bring the server up.
constexpr int StartTimeoutMilliseconds = 60000;

} // namespace

XvfbServer::XvfbServer()
{
    start();
}

XvfbServer::~XvfbServer()
{
    stop();
}

// The server writes the display number it chose to the pipe once it
// accepts connections (-displayfd).
void XvfbServer::start()
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const pid_t testPid = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The server goes with the test, even when the test crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != testPid)
            _exit(1);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
               "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (m_pid > 0)
        readDisplayNumber(fds[0]);
    close(fds[0]);
    if (m_display.isEmpty())
        stop();
}

void XvfbServer::readDisplayNumber(int pipeReadEnd)
{
    QByteArray number;
    pollfd readable{pipeReadEnd, POLLIN, 0};
    while (!number.endsWith('\n') && poll(&readable, 1, StartTimeoutMilliseconds) > 0) {
        char chunk[16];
        const ssize_t count = read(pipeReadEnd, chunk, sizeof chunk);
        if (count <= 0)
            break;
        number.append(chunk, count);
    }
    if (number.endsWith('\n'))
        m_display = ':' + number.trimmed();
}

void XvfbServer::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}
