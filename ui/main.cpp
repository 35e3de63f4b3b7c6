// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DeferredClipPlayer.h"
#include "ui/SkerrowApplication.h"
#include "ui/SkerrowMain.h"

#include <QDir>

namespace {

// The audio plugin lies beside the program in the build, and in its own
// folder of the library directory once installed.
QString audioPluginPath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("skerrow-audio.so");
    if (programDir.exists(name))
        return programDir.filePath(name);
    return programDir.filePath(QStringLiteral(SKERROW_INSTALLED_AUDIO_DIR "/") + name);
}

} // namespace

int main(int argc, char *argv[])
{
    SkerrowApplication application(argc, argv);
    const bool ranToTheEnd = SkerrowApplication::reportExceptions([] {
        DeferredClipPlayer clipPlayer(audioPluginPath());
        TfrmMain frmMain(clipPlayer);
        frmMain.show();
        clipPlayer.loadAfterExposed(frmMain.windowHandle());
        QApplication::exec();
    });
    return ranToTheEnd ? 0 : 1;
}
