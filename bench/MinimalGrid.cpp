// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program needs to follow the pointer over a 10 x 10
// board: a grid that frames the cell under the pointer, repainting only the
// cell the frame leaves and the one it reaches, and two labels that show the
// row and column. The hover benchmark measures the game against it.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int Cells = 10;
constexpr QPoint NoCell(-1, -1);

class HoverGrid : public QWidget
{
public:
    HoverGrid(QLabel *rowLabel, QLabel *columnLabel)
        : rowLabel(rowLabel)
        , columnLabel(columnLabel)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(166, 202, 240));
        for (int row = 0; row < Cells; ++row) {
            for (int column = 0; column < Cells; ++column) {
                const QRect cell = cellRect({column, row});
                if (!event->region().intersects(cell))
                    continue;
                const int border = QPoint(column, row) == hovered ? 4 : 1;
                painter.fillRect(cell.adjusted(-1, -1, 0, 0), Qt::black);
                painter.fillRect(cell.adjusted(border - 1, border - 1, -border, -border),
                                 QColor(0, 255, 255));
            }
        }
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint cell = cellAt(event->position().toPoint());
        if (cell == hovered)
            return;
        update(cellRect(hovered));
        hovered = cell;
        update(cellRect(hovered));
        rowLabel->setNum(cell.y());
        columnLabel->setNum(cell.x());
    }

private:
    QSize cellSize() const { return {width() / Cells, height() / Cells}; }
    QRect cellRect(QPoint cell) const
    {
        const QSize size = cellSize();
        return {cell.x() * size.width(), cell.y() * size.height(), size.width(), size.height()};
    }
    QPoint cellAt(QPoint point) const
    {
        const QSize size = cellSize();
        const QPoint cell(point.x() / size.width(), point.y() / size.height());
        return cell.x() < Cells && cell.y() < Cells ? cell : NoCell;
    }

    QLabel *rowLabel;
    QLabel *columnLabel;
    QPoint hovered = NoCell;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal grid"));
    auto *rowLabel = new QLabel;
    auto *columnLabel = new QLabel;
    auto *labels = new QHBoxLayout;
    labels->addWidget(rowLabel);
    labels->addWidget(columnLabel);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new HoverGrid(rowLabel, columnLabel), 1);
    layout->addLayout(labels);
    window.resize(560, 660);
    window.show();
    return QApplication::exec();
}
