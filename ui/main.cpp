#include "AudioClipPlayer.h"
#include "SkerrowApplication.h"
#include "SkerrowMain.h"

int main(int argc, char *argv[])
{
    SkerrowApplication application(argc, argv);
    const bool ranToTheEnd = SkerrowApplication::reportExceptions([] {
        AudioClipPlayer clipPlayer;
        TfrmMain frmMain(clipPlayer);
        frmMain.show();
        QApplication::exec();
    });
    return ranToTheEnd ? 0 : 1;
}
