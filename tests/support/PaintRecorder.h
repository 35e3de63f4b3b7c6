// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/DrawGrid.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace TestSupport {

/// Stands in front of the grid's own cell source while it lives: counts the
/// cells the grid paints, lists them too when asked, and passes every call on
/// to that source, so that the board looks and reads as before. The grid gets
/// its own source back when the recorder goes.
class PaintRecorder final : public DrawGrid::CellSource
{
public:
    /// A benchmark only counts: a list would grow by every cell of every
    /// round, and its appends would be timed with the paint.
    enum class Keep { Count, CountAndCells };

    explicit PaintRecorder(DrawGrid *grid, Keep keep = Keep::Count)
        : m_grid(grid)
        , m_source(grid->cellSource())
        , m_keepCells(keep == Keep::CountAndCells)
    {
        grid->setCellSource(this);
        // The grid repaints for a new source: that paint, and any already
        // asked for, are the recorder's own, not ones to record.
        QCoreApplication::processEvents();
    }
    ~PaintRecorder() { m_grid->setCellSource(m_source); }
    Q_DISABLE_COPY_MOVE(PaintRecorder)

    void paintCell(QPainter &painter, int column, int row, const QRect &rect) override
    {
        ++m_count;
        if (m_keepCells)
            m_cells.append({column, row});
        m_source->paintCell(painter, column, row, rect);
    }
    QString describeCell(int column, int row) const override { return m_source->describeCell(column, row); }

    /// Forgets the cells painted so far.
    void clear()
    {
        m_count = 0;
        m_cells.clear();
    }

    /// Cells painted since the recorder began or was cleared; a cell painted
    /// twice counts twice.
    qint64 count() const { return m_count; }

    /// The same cells, row by row, each as often as it was painted; kept
    /// with Keep::CountAndCells only.
    QList<QPoint> cellsByRow() const
    {
        QList<QPoint> cells = m_cells;
        std::sort(cells.begin(), cells.end(),
                  [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        return cells;
    }

private:
    DrawGrid *m_grid;
    DrawGrid::CellSource *m_source;
    bool m_keepCells;
    qint64 m_count = 0;
    QList<QPoint> m_cells;
};

} // namespace TestSupport
