// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenBoard.h"

namespace {

// Starts from a null rectangle, which unites with the first match to give that pixel alone; with
// no match it stays null.
QRect boundsOf(const QImage &image, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

ScreenBoard ScreenBoard::find(const QImage &window, QRgb water, int columns, int rows)
{
    ScreenBoard board;
    const QRect waterBounds = boundsOf(window, water);
    // The default QSize is -1 by -1, so isValid() is false for this board.
    if (waterBounds.isEmpty())
        return board;
    board.m_origin = waterBounds.topLeft();
    // Adding one restores the missing last line: ten 40-pixel columns show water 399 wide, and 400
    // / 10 gives 40, where 399 / 10 would give 39.
    board.m_cellSize = QSize((waterBounds.width() + 1) / columns, (waterBounds.height() + 1) / rows);
    board.m_columns = columns;
    board.m_rows = rows;
    return board;
}

QPoint ScreenBoard::cellCentre(QPoint cell) const
{
    // With 40-pixel cells, column 3 gives 3 * 40 + 20, so 140 pixels right of the origin.
    return m_origin
        + QPoint(cell.x() * m_cellSize.width() + m_cellSize.width() / 2,
                 cell.y() * m_cellSize.height() + m_cellSize.height() / 2);
}

QRgb ScreenBoard::colourOf(const QImage &window, QPoint cell) const
{
    return window.pixel(cellCentre(cell));
}

QList<QPoint> ScreenBoard::cellsOf(const QImage &window, QRgb colour) const
{
    QList<QPoint> cells;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // Only an exact colour match counts.
            if (colourOf(window, {column, row}) == colour)
                cells.append({column, row});
        }
    }
    return cells;
}
