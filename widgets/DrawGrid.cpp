// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/DrawGrid.h"

#include "widgets/DevicePixels.h"
#include "widgets/DrawGridAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// From Qt 6.8 on a message can go out as an announcement.
constexpr bool canAnnounce = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Where the grid's logical pixels land on the device, from its place in the
// window: what it paints is then where Qt clips its paints and where it
// reports the pointer.
DeviceMapping deviceMapping(const QWidget &grid)
{
    return DeviceMapping(grid.devicePixelRatioF(), grid.mapTo(grid.window(), QPoint(0, 0)));
}

// One step from `from` toward `to`, or none when they are equal.
int stepToward(int from, int to)
{
    return from + (to > from) - (to < from);
}

} // namespace

DrawGrid::DrawGrid(QWidget *parent)
    : QWidget(parent)
{
    // The first grid installs its table's factory, not the program: every
    // program that makes a grid, the game, a test or a benchmark, has it
    // with no start-up call of its own, and it is in place before any grid
    // exists to be asked about (Qt makes a widget's interface on the first
    // question and keeps it). Qt drops its factories with the application
    // object, so a second application object in one process would see a
    // plain widget; no program here makes one.
    static const bool accessibleAsTable = [] {
        QAccessible::installFactory(&DrawGridAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleAsTable);
    // Pointer moves without a button reach the widget only with tracking on.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Like an item view's, the room beyond the cells is the Base colour.
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    m_dragStepTimer.setInterval(DragStepMilliseconds);
    connect(&m_dragStepTimer, &QTimer::timeout, this, &DrawGrid::stepTowardPointer);
}

void DrawGrid::setCellSource(CellSource *source)
{
    if (source == m_cellSource)
        return;
    m_cellSource = source;
    update();
}

void DrawGrid::setColumnCount(int count)
{
    if (count == m_columnCount)
        return;
    m_columnCount = count;
    if (m_selection.x() >= count)
        m_selection.setX(count - 1);
    tableResized();
}

void DrawGrid::setRowCount(int count)
{
    if (count == m_rowCount)
        return;
    m_rowCount = count;
    if (m_selection.y() >= count)
        m_selection.setY(count - 1);
    tableResized();
}

// A client that keeps the table's size or its cells is told to read them
// anew: Qt 6.8's AT-SPI bridge passes the reset on as the table's
// model-changed event. Qt 6.4's drops it, and there a client learns the
// new size only when it asks the table again. On both, each cell keeps one
// identity (DrawGridAccessible::cellAt) and a name that says its row and
// column, so a cell a client kept still tells its own place.
void DrawGrid::tableResized()
{
    update();
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void DrawGrid::setDefaultColumnWidth(int width)
{
    if (width == m_columnWidth)
        return;
    m_columnWidth = width;
    update();
}

void DrawGrid::setDefaultRowHeight(int height)
{
    if (height == m_rowHeight)
        return;
    m_rowHeight = height;
    update();
}

void DrawGrid::setSelection(QPoint cell)
{
    if (cell != NoCell)
        cell = {std::min(cell.x(), m_columnCount - 1), std::min(cell.y(), m_rowCount - 1)};
    if (cell != m_selection)
        moveSelection(cell);
}

// Repaints the old and the new selected cell, and tells assistive technology
// that the focus moved with the selection: with no cell left selected, to the
// board itself.
void DrawGrid::moveSelection(QPoint cell)
{
    updateCell(m_selection);
    m_selection = cell;
    updateCell(m_selection);
    if (isCell(m_selection))
        announceFocusedCell();
    else
        announceFocusedBoard();
}

void DrawGrid::announceFocusedCell()
{
    if (!hasFocus() || !isCell(m_selection) || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(cellIndex(m_selection));
    QAccessible::updateAccessibility(&event);
}

QString DrawGrid::cellDescription(QPoint cell) const
{
    return m_cellSource ? m_cellSource->describeCell(cell.x(), cell.y()) : QString();
}

DrawGridAccessible *DrawGrid::accessibleGrid()
{
    return dynamic_cast<DrawGridAccessible *>(QAccessible::queryAccessibleInterface(this));
}

void DrawGrid::cellsChanged(const QList<QPoint> &cells)
{
    for (QPoint cell : cells)
        updateCell(cell);
    if (!QAccessible::isActive())
        return;
    if (DrawGridAccessible *accessible = accessibleGrid())
        accessible->namesChanged(cells);
}

void DrawGrid::allCellsChanged()
{
    update();
    // A message about the board, as a new game's, still holds.
    dropCellMessages([](QPoint) { return true; });
    if (!QAccessible::isActive())
        return;
    if (DrawGridAccessible *accessible = accessibleGrid())
        accessible->allNamesChanged();
}

// Each dropped message is told as a change: from Qt 6.8 on a screen reader
// keeps what the last change brought, and would read the message again.
void DrawGrid::dropCellMessages(const std::function<bool(QPoint)> &drops)
{
    QList<QPoint> dropped;
    for (auto message = m_cellMessages.begin(); message != m_cellMessages.end();) {
        if (drops(message.key())) {
            dropped.append(message.key());
            message = m_cellMessages.erase(message);
        } else {
            ++message;
        }
    }
    if (dropped.isEmpty() || !QAccessible::isActive())
        return;
    if (DrawGridAccessible *accessible = accessibleGrid()) {
        for (QPoint cell : std::as_const(dropped))
            accessible->messageChanged(cell);
    }
}

// Orca 48 reads the whole row as the focus reaches a cell in another row,
// each cell with its message: the messages of earlier choices there would be
// read out with the new one. They go before the focus enters the row;
// those of the row left stay, for a screen reader that has not yet presented
// its last cells.
void DrawGrid::dropMessagesOfRowEntered(QPoint cell)
{
    if (m_selection == NoCell || cell.y() != m_selection.y())
        dropCellMessages([cell](QPoint kept) { return kept.y() == cell.y() && kept != cell; });
}

void DrawGrid::announce(QPoint cell, const QString &message)
{
    m_waitingMessage = Message{cell, message};
    if (m_choosing)
        return;
    describeWaitingMessage(false);
    announceWaitingMessage();
}

QString DrawGrid::cellAnnouncement(QPoint cell) const
{
    return cell == NoCell ? m_boardMessage : m_cellMessages.value(cell);
}

// A message about a cell is told with the cell as the focus reaches it:
// before Qt 6.8 as its description, from Qt 6.8 on as the end of its name
// (Orca 48 keeps each description it read for up to 2 s, and spoke an old
// one for a cell read out shortly before; it reads names anew). Orca reads
// it as it presents the cell, which on a busy machine is a few keys after
// the choice: so the message outlives the next choice, and Orca still reads
// the message of the cell's own. The change goes out before the focus
// event, so that a screen reader's copy is current when it presents the cell
// (Orca 43 speaks no description change of a cell, nor Orca 48 a name change
// of one). Where Qt can announce, a message about the board, or about a cell
// the focus is not about to reach, is left to announceWaitingMessage.
void DrawGrid::describeWaitingMessage(bool focusArrives)
{
    if (!m_waitingMessage)
        return;
    if (canAnnounce && (m_waitingMessage->cell == NoCell || !focusArrives))
        return;
    const Message message = *std::exchange(m_waitingMessage, std::nullopt);
    if (message.cell == NoCell) {
        m_boardMessage = message.text;
    } else {
        m_cellMessages.insert(message.cell, message.text);
        m_boardMessage.clear();
    }
    if (!QAccessible::isActive())
        return;
    DrawGridAccessible *accessible = accessibleGrid();
    if (!accessible)
        return;
    if (message.cell != NoCell)
        return accessible->messageChanged(message.cell);
    QAccessibleEvent changed(accessible, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    // Orca 43 speaks the board's description only as a focus event reaches
    // the board with no cell selected, sent again here or as a new game
    // takes the selection away.
    if (!isCell(m_selection))
        announceFocusedBoard();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// An announcement is spoken wherever the focus is: where it stays put, as on
// a second click on the cell just chosen, and for the board. It follows the
// focus event, so a cell's new state is spoken before its messages.
void DrawGrid::announceWaitingMessage()
{
    if (!m_waitingMessage)
        return;
    const Message message = *std::exchange(m_waitingMessage, std::nullopt);
    if (!QAccessible::isActive())
        return;
    DrawGridAccessible *accessible = accessibleGrid();
    QAccessibleInterface *about = !accessible || message.cell == NoCell
        ? accessible
        : accessible->cellAt(message.cell.y(), message.cell.x());
    if (!about)
        return;
    QAccessibleAnnouncementEvent event(about, message.text);
    QAccessible::updateAccessibility(&event);
}
#else
// Qt 6.4 announces nothing: every message went out as a description.
void DrawGrid::announceWaitingMessage() {}
#endif

void DrawGrid::announceFocusedBoard()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

QRect DrawGrid::cellRect(int column, int row) const
{
    return QRect(column * m_columnWidth, row * m_rowHeight, m_columnWidth, m_rowHeight);
}

int DrawGrid::devicePixels(int logicalLength) const
{
    return std::max(1, qRound(logicalLength * devicePixelRatioF()));
}

// The column and row whose device pixels hold the one under a point; each
// is -1 before the first and the count after the last. Clicks, drags and
// the steps beyond the cells all find their cell from here.
QPoint DrawGrid::spansUnder(QPointF point) const
{
    const DeviceMapping device = deviceMapping(*this);
    return {
        spanHolding(device.pixelX(point.x()), m_columnCount,
                    [&](int i) { return device.x(i * m_columnWidth); }),
        spanHolding(device.pixelY(point.y()), m_rowCount, [&](int i) { return device.y(i * m_rowHeight); })};
}

QPoint DrawGrid::mouseCoord(QPointF point) const
{
    const QPoint cell = spansUnder(point);
    return isCell(cell) ? cell : NoCell;
}

QPoint DrawGrid::nearestCell(QPointF point) const
{
    if (m_columnCount < 1 || m_rowCount < 1)
        return NoCell;
    const QPoint spans = spansUnder(point);
    return {std::clamp(spans.x(), 0, m_columnCount - 1), std::clamp(spans.y(), 0, m_rowCount - 1)};
}

bool DrawGrid::isCell(QPoint cell) const
{
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < m_columnCount && cell.y() < m_rowCount;
}

int DrawGrid::cellIndex(QPoint cell) const
{
    return isCell(cell) ? cell.y() * m_columnCount + cell.x() : -1;
}

QPoint DrawGrid::cellAtIndex(int index) const
{
    if (index < 0 || index >= m_rowCount * m_columnCount)
        return NoCell;
    return {index % m_columnCount, index / m_columnCount};
}

void DrawGrid::updateCell(QPoint cell)
{
    if (isCell(cell))
        update(cellRect(cell.x(), cell.y()));
}

// The strips beyond the last column and row show the background; the cells
// cover the rest, or with no source to paint them, the background does.
void DrawGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintInDevicePixels(painter);
    const DeviceMapping device = deviceMapping(*this);
    const QBrush background = palette().brush(backgroundRole());
    const QSize grid(device.x(width()), device.y(height()));
    const QSize cells(device.x(m_columnCount * m_columnWidth), device.y(m_rowCount * m_rowHeight));
    painter.fillRect(QRect(cells.width(), 0, grid.width() - cells.width(), grid.height()), background);
    painter.fillRect(QRect(0, cells.height(), cells.width(), grid.height() - cells.height()), background);
    if (!m_cellSource) {
        painter.fillRect(QRect(QPoint(0, 0), cells), background);
        return;
    }
    for (int row = 0; row < m_rowCount; ++row) {
        for (int column = 0; column < m_columnCount; ++column) {
            const QRect rect = cellRect(column, row);
            if (!rect.isEmpty() && event->region().intersects(rect))
                m_cellSource->paintCell(painter, column, row, device.rect(rect));
        }
    }
}

// Qt 6.4 hands a widget the pointer position rounded to whole logical
// pixels, which at a fractional scale may name the device pixel next to the
// pointer's; the position in the window keeps the fraction. An event sent
// straight to the grid has its own position in both. An event the grid
// aimed at itself carries the point it was aimed at instead.
QPointF DrawGrid::pointerPosition(const QMouseEvent &event) const
{
    const QPointF origin(mapTo(window(), QPoint(0, 0)));
    if (m_aimedPointer && event.scenePosition() == m_aimedPointer->aimedAt)
        return m_aimedPointer->inWindow - origin;
    const QPointF inWindow = event.scenePosition() - origin;
    const QPointF rounding = inWindow - event.position();
    const bool fromWindow = qAbs(rounding.x()) <= 0.5 && qAbs(rounding.y()) <= 0.5;
    return fromWindow ? inWindow : event.position();
}

void DrawGrid::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    aimPointerFromWindow();
}

// The window's pointer events pass the grid before Qt picks the widget that
// gets them (aimedAtGrid).
void DrawGrid::aimPointerFromWindow()
{
    QWindow *handle = window()->windowHandle();
    if (handle == m_aimedWindow)
        return;
    if (m_aimedWindow)
        m_aimedWindow->removeEventFilter(this);
    m_aimedWindow = handle;
    if (handle)
        handle->installEventFilter(this);
}

// Qt gives a pointer event to the widget whose logical rectangle holds the
// point where the pointer's device pixel begins (Qt 6.8 as it is, Qt 6.4
// rounded to a whole logical pixel), and Qt 6.8 leaves out all but the
// first point of the last logical pixel. At a fractional scale a device
// pixel that the grid paints on its edge may then go to the widget beside
// it. Such a pointer is aimed at the nearest point of the grid instead.
// Outside the grid's device pixels, where another widget lies over the
// grid, and for the press that makes a double click (which reaches no
// widget, and so decides where the double click goes), the event goes on
// as it is.
std::optional<QPointF> DrawGrid::aimedAtGrid(const QMouseEvent &event) const
{
    if ((event.flags() & Qt::MouseEventCreatedDoubleClick) || QApplication::activePopupWidget())
        return std::nullopt;
    const QPointF inWindow = event.scenePosition();
    const QRect logical(mapTo(window(), QPoint(0, 0)), size());
    const DeviceMapping windowDevice(devicePixelRatioF(), QPoint(0, 0));
    const QPoint pixel(windowDevice.pixelX(inWindow.x()), windowDevice.pixelY(inWindow.y()));
    if (!windowDevice.rect(logical).contains(pixel))
        return std::nullopt;
    const QPointF aimed(std::clamp<qreal>(inWindow.x(), logical.left(), logical.right()),
                        std::clamp<qreal>(inWindow.y(), logical.top(), logical.bottom()));
    if (aimed == inWindow || window()->childAt(aimed.toPoint()) != this)
        return std::nullopt;
    return aimed;
}

// Qt tells a widget that the pointer entered it only when the position it
// hands over lies within the widget, so the aimed event is at the aimed
// point throughout, and the grid keeps where the pointer really is while
// the event is on its way.
bool DrawGrid::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool pointer = type == QEvent::MouseMove || type == QEvent::MouseButtonPress
        || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    if (watched != m_aimedWindow || !pointer)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    const std::optional<QPointF> aimed = aimedAtGrid(*mouse);
    if (!aimed)
        return false;
    QMouseEvent aimedEvent(type, *aimed, *aimed, mouse->globalPosition(), mouse->button(), mouse->buttons(),
                           mouse->modifiers(), mouse->pointingDevice());
    aimedEvent.setTimestamp(mouse->timestamp());
    const QScopedValueRollback<std::optional<AimedPointer>> keep(
        m_aimedPointer, AimedPointer{*aimed, mouse->scenePosition()});
    QCoreApplication::sendEvent(watched, &aimedEvent);
    mouse->setAccepted(aimedEvent.isAccepted());
    return true;
}

// The player chose a cell: the owner hears of it first, then the selection
// moves and both cells repaint, which shows what the choice did. A message
// the owner told meanwhile goes out with the focus (see tellAnnouncement).
void DrawGrid::chooseCell(QPoint cell)
{
    m_choosing = true;
    emit selectCell(cell.x(), cell.y());
    m_choosing = false;
    dropMessagesOfRowEntered(cell);
    describeWaitingMessage(cell != m_selection && hasFocus());
    moveSelection(cell);
    announceWaitingMessage();
}

void DrawGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint cell = mouseCoord(pointerPosition(*event));
    if (cell == NoCell)
        return;
    m_dragging = true;
    m_dragPointer = pointerPosition(*event);
    chooseCell(cell);
}

// The second press of a double click chooses nothing: one double click is
// one choice, not two.
void DrawGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void DrawGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = pointerPosition(*event);
    emit mouseMoved(position);
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;

    m_dragPointer = position;
    const QPoint cell = mouseCoord(position);
    if (cell == NoCell) {
        if (!m_dragStepTimer.isActive())
            m_dragStepTimer.start();
        return;
    }
    m_dragStepTimer.stop();
    if (cell != m_selection)
        chooseCell(cell);
}

void DrawGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_dragStepTimer.stop();
    }
    QWidget::mouseReleaseEvent(event);
}

// With the button held beyond the cells, the selection walks toward the
// pointer one cell at a time, stopping at the first or last column or row.
void DrawGrid::stepTowardPointer()
{
    if (m_selection == NoCell || m_columnWidth <= 0 || m_rowHeight <= 0)
        return;
    const QPoint target = nearestCell(m_dragPointer);
    const QPoint next(stepToward(m_selection.x(), target.x()), stepToward(m_selection.y(), target.y()));
    if (next != m_selection)
        chooseCell(next);
}

QPoint DrawGrid::navigationTarget(const QKeyEvent &event) const
{
    const QPoint from = m_selection == NoCell ? QPoint(0, 0) : m_selection;
    const int lastColumn = m_columnCount - 1;
    const int lastRow = m_rowCount - 1;
    const bool control = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Left:
        return {std::max(from.x() - 1, 0), from.y()};
    case Qt::Key_Right:
        return {std::min(from.x() + 1, lastColumn), from.y()};
    case Qt::Key_Up:
        return {from.x(), std::max(from.y() - 1, 0)};
    case Qt::Key_Down:
        return {from.x(), std::min(from.y() + 1, lastRow)};
    case Qt::Key_Home:
        return {0, control ? 0 : from.y()};
    case Qt::Key_End:
        return {lastColumn, control ? lastRow : from.y()};
    // Every row is in view, so a page reaches the first or last row.
    case Qt::Key_PageUp:
        return {from.x(), 0};
    case Qt::Key_PageDown:
        return {from.x(), lastRow};
    default:
        return NoCell;
    }
}

// A key leads from the selected cell. With none, as after Tab into a fresh
// board, the first key only puts the selection on the first cell: there is
// nothing to lead from, and the player aimed at no cell yet.
void DrawGrid::keyPressEvent(QKeyEvent *event)
{
    const QPoint target = navigationTarget(*event);
    if (target == NoCell || !isCell(QPoint(0, 0)))
        return QWidget::keyPressEvent(event);
    if (m_selection == NoCell)
        moveSelection(QPoint(0, 0));
    else if (isCell(target) && target != m_selection)
        chooseCell(target);
    emit navigated(m_selection.x(), m_selection.y());
}

// The focus comes from outside the board: a screen reader reads the
// selected cell's row (see dropMessagesOfRowEntered).
void DrawGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    const QPoint selected = m_selection;
    dropCellMessages([selected](QPoint kept) { return kept.y() == selected.y() && kept != selected; });
    announceFocusedCell();
}

void DrawGrid::enterEvent(QEnterEvent *event)
{
    emit mouseEntered();
    QWidget::enterEvent(event);
}

void DrawGrid::leaveEvent(QEvent *event)
{
    emit mouseLeft();
    QWidget::leaveEvent(event);
}
