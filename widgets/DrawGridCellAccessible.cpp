// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/DrawGridCellAccessible.h"

#include "widgets/DrawGrid.h"

namespace {

// From Qt 6.8 on a message about the cell ends its name (see
// DrawGrid::describeWaitingMessage); before, it is the cell's description.
constexpr bool messageInName = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

} // namespace

DrawGridCellAccessible::DrawGridCellAccessible(DrawGrid *grid, QPoint cell)
    : m_grid(grid)
    , m_cell(cell)
{
}

bool DrawGridCellAccessible::isValid() const
{
    // The QPointer turns null once the grid is destroyed, so a client still holding this interface
    // gets an invalid cell instead of a dangling pointer.
    return m_grid && m_grid->isCell(m_cell);
}

QAccessibleInterface *DrawGridCellAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_grid);
}

QString DrawGridCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    if (t == QAccessible::Description)
        return messageInName ? QString() : m_grid->cellAnnouncement(m_cell);
    if (t != QAccessible::Name)
        return QString();
    // Each read records the name handed out, which is what takeNameChange compares against;
    // reading the description leaves it alone.
    m_toldName = currentName();
    return m_toldName;
}

bool DrawGridCellAccessible::takeNameChange()
{
    if (!isValid())
        return false;
    // A name never read is recorded as empty, and currentName never is, so the first call then
    // reports a change.
    const QString name = currentName();
    if (name == m_toldName)
        return false;
    m_toldName = name;
    return true;
}

// Rows and columns are counted from 0, as the read-out under the board shows them.
QString DrawGridCellAccessible::currentName() const
{
    // With Qt 6.8, QPoint(3, 1) showing "A" with message "B" becomes "Row 1, column 3: A. B";
    // empty parts drop out with their separators.
    const QString place = QStringLiteral("Row %1, column %2").arg(m_cell.y()).arg(m_cell.x());
    const QString shows = m_grid->cellDescription(m_cell);
    const QString name = shows.isEmpty() ? place : place + QStringLiteral(": ") + shows;
    const QString message = messageInName ? m_grid->cellAnnouncement(m_cell) : QString();
    return message.isEmpty() ? name : name + QStringLiteral(". ") + message;
}

QRect DrawGridCellAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect local = m_grid->cellRect(m_cell.x(), m_cell.y());
    // Clients expect screen coordinates, so the corner is mapped from the grid's own; the size
    // needs no change.
    return QRect(m_grid->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State DrawGridCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    // Keyboard focus sits on the grid widget, so its selected cell reports it.
    state.focused = state.selected && m_grid->hasFocus();
    return state;
}

void *DrawGridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast adjusts the pointer to the second base class; a bare this would address the wrong
    // subobject.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool DrawGridCellAccessible::isSelected() const
{
    return isValid() && m_grid->selection() == m_cell;
}
