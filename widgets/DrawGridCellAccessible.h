// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QPoint>
#include <QPointer>

class DrawGrid;

/// One cell of the grid as assistive technology sees it: a table cell named
/// by its row, its column and what it shows.
class DrawGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    DrawGridCellAccessible(DrawGrid *grid, QPoint cell);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    /// Whether the name now differs from the one clients last read or were
    /// told changed; if so, the new name counts as told from here on.
    bool takeNameChange();
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_cell.x(); }
    int rowIndex() const override { return m_cell.y(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QString currentName() const;

    QPointer<DrawGrid> m_grid;
    QPoint m_cell;
    /// The name as clients last had it, by reading it or by a change event.
    mutable QString m_toldName;
};
