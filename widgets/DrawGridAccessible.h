// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPoint>

class DrawGrid;

/// Shows the grid to assistive technology as a table of named cells.
class DrawGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit DrawGridAccessible(DrawGrid *grid);
    ~DrawGridAccessible() override;

    /// The factory to install with QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    /// The description leads with the last message about the board, if any.
    QString text(QAccessible::Text t) const override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    DrawGrid *grid() const;

    /// Tells clients of each of these cells whose name changed since they
    /// last had it. A cell never handed out is left alone: no client can
    /// keep a name it never read.
    void namesChanged(const QList<QPoint> &cells) const;
    /// The same for every cell handed out so far.
    void allNamesChanged() const;
    /// Tells clients that the cell's description changed.
    void descriptionChanged(QPoint cell) const;
    /// Tells clients that the message about the cell changed: its
    /// description before Qt 6.8, the end of its name from Qt 6.8 on.
    void messageChanged(QPoint cell) const;

private:
    void notify(QPoint cell, QAccessible::Event change) const;
    void notifyIfNameChanged(QPoint cell) const;

    /// The cells made so far, by QPoint(column, row): a cell stays itself
    /// whatever the counts do.
    mutable QHash<QPoint, QAccessible::Id> m_cells;
};
