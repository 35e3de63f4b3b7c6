// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-out strip in Qt's Fusion style with a dark palette, as a desktop
// that sets a dark Qt palette shows it: every word on the silver strip
// stands out from it as WCAG asks of text.
#include "ReadOutContrast.h"
#include "support/WindowFixture.h"

#include <QFrame>
#include <QStyleFactory>

class DarkPaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void readOutIsReadable();
};

void DarkPaletteTest::readOutIsReadable()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    QApplication::setPalette(dark);

    WindowFixture f;
    QVERIFY(f.exposed);
    QVERIFY(ReadOutContrast::luminance(f.window.palette().color(QPalette::Window).rgb()) < 0.2);
    const QImage strip =
        f.child<QFrame>("pnlWaterBottom")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QList<double> words = ReadOutContrast::wordContrasts(strip, strip.rect());
    qInfo() << "contrast of each word" << words;
    QVERIFY(words.size() >= 7);
    for (double word : words)
        QVERIFY2(word >= ReadOutContrast::Readable, qPrintable(QStringLiteral("contrast %1:1").arg(word)));
}

SKERROW_WINDOW_TEST_MAIN(DarkPaletteTest)

#include "tst_darkpalette.moc"
