// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

/// Where the board's cells lie in screenshots of the window, found from one
/// screenshot in which every cell shows water, and what each cell shows.
/// A cell is read by the colour at its centre, clear of its lines and of
/// the frame around the cell under the pointer. Screenshots are RGB32 images
/// of the window alone.
class ScreenBoard
{
public:
    /// The board in a screenshot whose cells all show water: the water
    /// pixels span the cells but for the black line after the last column
    /// and the last row. Invalid when there is no water in the picture.
    static ScreenBoard find(const QImage &window, QRgb water, int columns, int rows);

    bool isValid() const { return m_cellSize.width() > 0 && m_cellSize.height() > 0; }
    QRect area() const
    {
        return {m_origin, QSize(m_cellSize.width() * m_columns, m_cellSize.height() * m_rows)};
    }
    QSize cellSize() const { return m_cellSize; }

    /// The centre of a cell, given as (column, row), in window pixels.
    QPoint cellCentre(QPoint cell) const;
    QRgb colourOf(const QImage &window, QPoint cell) const;
    /// The cells, row by row, that show the colour.
    QList<QPoint> cellsOf(const QImage &window, QRgb colour) const;

private:
    QPoint m_origin;
    QSize m_cellSize;
    int m_columns = 0;
    int m_rows = 0;
};
