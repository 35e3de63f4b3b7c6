// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets window of the game window's shape needs: a tool
// bar, three spin boxes, three check boxes, a tab holding a painted 10 x 10
// grid and a plain text edit. The start-up benchmark measures the game
// against it.
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

class PaintedGrid : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr int Cells = 10;
        QPainter painter(this);
        const int width = this->width() / Cells;
        const int height = this->height() / Cells;
        for (int row = 0; row < Cells; ++row) {
            for (int column = 0; column < Cells; ++column) {
                const QRect cell(column * width, row * height, width, height);
                painter.fillRect(cell, Qt::black);
                painter.fillRect(cell.adjusted(1, 1, -1, -1), QColor(0, 255, 255));
            }
        }
    }
};

QWidget *settingsRow()
{
    auto *settings = new QWidget;
    auto *layout = new QHBoxLayout(settings);
    for (int i = 0; i < 3; ++i)
        layout->addWidget(new QSpinBox);
    for (const char *name : {"Cheats", "Sound", "Alternate sound"})
        layout->addWidget(new QCheckBox(QString::fromLatin1(name)));
    return settings;
}

QWidget *boardTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(new PaintedGrid, 1);
    layout->addWidget(new QPlainTextEdit);
    return tab;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("New Game"));

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(settingsRow());
    auto *tabs = new QTabWidget;
    tabs->addTab(boardTab(), QStringLiteral("Ocean"));
    layout->addWidget(tabs, 1);
    window.setCentralWidget(central);

    window.resize(560, 660);
    window.show();
    return QApplication::exec();
}
