// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/DrawGridAccessible.h"

#include "widgets/DrawGrid.h"
#include "widgets/DrawGridCellAccessible.h"

// Presents the grid to assistive technology as a table whose children are its cells, each a
// separate interface made when first asked for. Counts, selection and hit testing are read from
// the grid on every call, so only the ids of the cells made so far are held here. Lookups by
// index, position or focus all end in cellAt, while change reports go out through notify, which
// reaches only cells already made.
DrawGridAccessible::DrawGridAccessible(DrawGrid *grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

DrawGridAccessible::~DrawGridAccessible()
{
    // Registering a cell handed it to Qt's accessibility cache, which would keep it after the
    // table is gone.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *DrawGridAccessible::create(const QString &className, QObject *object)
{
    // The class name match is what makes the static_cast below valid; a null result lets Qt go on
    // to other factories.
    if (className == QLatin1String("DrawGrid") && object && object->isWidgetType())
        return new DrawGridAccessible(static_cast<DrawGrid *>(object));
    return nullptr;
}

DrawGrid *DrawGridAccessible::grid() const
{
    return static_cast<DrawGrid *>(widget());
}

void *DrawGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The pointer travels as void*, so it must be converted to the table base first, or the caller
    // would read the wrong subobject.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int DrawGridAccessible::columnCount() const
{
    return grid()->columnCount();
}

int DrawGridAccessible::rowCount() const
{
    return grid()->rowCount();
}

int DrawGridAccessible::childCount() const
{
    return rowCount() * columnCount();
}

// Cells are made on first use and kept, so each has one lasting identity,
// also through changes of the counts.
QAccessibleInterface *DrawGridAccessible::cellAt(int row, int column) const
{
    const QPoint place(column, row);
    // A cell made before a count was lowered stays in m_cells but is not handed out; if the count
    // grows again, the same interface returns.
    if (!grid()->isCell(place))
        return nullptr;
    // An unknown place gives id 0, which finds no interface, so the cell is made below.
    if (QAccessibleInterface *known = QAccessible::accessibleInterface(m_cells.value(place)))
        return known;
    auto *cell = new DrawGridCellAccessible(grid(), place);
    m_cells.insert(place, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void DrawGridAccessible::namesChanged(const QList<QPoint> &cells) const
{
    for (QPoint cell : cells)
        notifyIfNameChanged(cell);
}

// A screen reader may look at every cell it is told of: a new game tells it
// of the cells that show something new, not of all it ever read.
void DrawGridAccessible::allNamesChanged() const
{
    for (auto made = m_cells.keyBegin(); made != m_cells.keyEnd(); ++made)
        notifyIfNameChanged(*made);
}

void DrawGridAccessible::descriptionChanged(QPoint cell) const
{
    // Made here if need be: on a choice this goes out before the focus
    // event, which would make it.
    cellAt(cell.y(), cell.x());
    notify(cell, QAccessible::DescriptionChanged);
}

void DrawGridAccessible::messageChanged(QPoint cell) const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Made here if need be, as for a description.
    cellAt(cell.y(), cell.x());
    notifyIfNameChanged(cell);
#else
    descriptionChanged(cell);
#endif
}

void DrawGridAccessible::notify(QPoint cell, QAccessible::Event change) const
{
    QAccessibleInterface *made = QAccessible::accessibleInterface(m_cells.value(cell));
    // Skips cells no client has met and kept cells that now lie beyond the counts.
    if (!made || !grid()->isCell(cell))
        return;
    QAccessibleEvent event(made, change);
    QAccessible::updateAccessibility(&event);
}

void DrawGridAccessible::notifyIfNameChanged(QPoint cell) const
{
    // The cast holds because cellAt stores nothing but DrawGridCellAccessible ids in m_cells.
    auto *made = static_cast<DrawGridCellAccessible *>(QAccessible::accessibleInterface(m_cells.value(cell)));
    if (made && made->takeNameChange())
        notify(cell, QAccessible::NameChanged);
}

QAccessibleInterface *DrawGridAccessible::child(int index) const
{
    // Indexes run row by row: with 10 columns, index 23 is QPoint(3, 2), so row 2, column 3. An
    // index out of range becomes NoCell, for which cellAt returns null.
    const QPoint cell = grid()->cellAtIndex(index);
    return cellAt(cell.y(), cell.x());
}

int DrawGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const QAccessibleTableCellInterface *cell =
        const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    // Without the parent check, a cell of another table would get an index here.
    if (!cell || child->parent() != this)
        return -1;
    return grid()->cellIndex(QPoint(cell->columnIndex(), cell->rowIndex()));
}

QAccessibleInterface *DrawGridAccessible::childAt(int x, int y) const
{
    // Screen coordinates are mapped to the widget first, since mouseCoord expects a widget point.
    const QPoint cell = grid()->mouseCoord(grid()->mapFromGlobal(QPointF(x, y)));
    return cell == DrawGrid::NoCell ? nullptr : cellAt(cell.y(), cell.x());
}

QAccessibleInterface *DrawGridAccessible::focusChild() const
{
    const QPoint selected = grid()->selection();
    // Cells are not widgets, so the focused cell is the selected one while the grid has keyboard
    // focus; with none selected, the result is null.
    return grid()->hasFocus() ? cellAt(selected.y(), selected.x()) : nullptr;
}

QString DrawGridAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    const QString message =
        t == QAccessible::Description ? grid()->cellAnnouncement(DrawGrid::NoCell) : QString();
    if (message.isEmpty())
        return own;
    // The message comes before the widget's own description, parted by a space.
    return own.isEmpty() ? message : message + QLatin1Char(' ') + own;
}

int DrawGridAccessible::selectedCellCount() const
{
    return grid()->isCell(grid()->selection()) ? 1 : 0;
}

QList<QAccessibleInterface *> DrawGridAccessible::selectedCells() const
{
    const QPoint selected = grid()->selection();
    // Null for NoCell, so the list is empty exactly when selectedCellCount is 0.
    if (QAccessibleInterface *cell = cellAt(selected.y(), selected.x()))
        return {cell};
    return {};
}

QString DrawGridAccessible::columnDescription(int column) const
{
    return QStringLiteral("Column %1").arg(column);
}

QString DrawGridAccessible::rowDescription(int row) const
{
    return QStringLiteral("Row %1").arg(row);
}
