#include "ClipPlayer.h"
#include "SkerrowApplication.h"
#include "SkerrowMain.h"

namespace {
class SilentClipPlayer : public ClipPlayer
{
public:
    void play(const char *) override {}
};
} // namespace

int main(int argc, char *argv[])
{
    SkerrowApplication application(argc, argv);
    const bool ranToTheEnd = SkerrowApplication::reportExceptions([] {
        SilentClipPlayer clipPlayer;
        TfrmMain frmMain(clipPlayer);
        frmMain.show();
        QApplication::exec();
    });
    return ranToTheEnd ? 0 : 1;
}
