#pragma once

#include <QByteArray>

#include <sys/types.h>

/// A private X server for one test run. The server picks a free display
/// number itself, so it never takes over a display that is in use; it is
/// stopped, by its own process id, when this object goes.
class XvfbServer
{
public:
    XvfbServer();
    ~XvfbServer();

    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    /// The display name, such as ":3"; empty when the server did not start.
    QByteArray display() const { return m_display; }

private:
    void start();
    void readDisplayNumber(int pipeReadEnd);
    void stop();

    pid_t m_pid = -1;
    QByteArray m_display;
};
