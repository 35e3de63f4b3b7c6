// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class DrawGridAccessible;
class QPainter;
class QWindow;

/// A grid of equally sized cells whose owner paints every cell itself.
///
/// The owner answers the grid's questions about its cells through one
/// CellSource (how a cell looks, what it shows in words) and hears what
/// the player does through the signals.
///
/// The grid keeps one selected cell (or none) and asks its owner before
/// moving the selection to a cell the player chose: by pressing the left
/// button on it, by dragging over it, by holding the button beyond the cells
/// (one step toward the pointer every 60 ms) or with the navigation keys.
/// With no cell selected, the first navigation key selects the first cell
/// without asking.
///
/// Assistive technology sees the grid as a table of cells named by what the
/// source tells of them; the owner says when that changes (cellsChanged,
/// allCellsChanged) and may tell a message about a cell (announce).
/// Cells are addressed as QPoint(column, row); NoCell stands for none.
///
/// Cells touch: the grid draws no lines between them; any lines are the
/// source's to paint.
///
/// Cells are laid out in logical pixels and painted in device pixels: each
/// edge of a cell lies on the device pixel to which Qt maps that logical
/// edge of the window, so that lines and frames can be whole device pixels
/// at any scale factor. The pointer reaches the grid on every device pixel
/// the grid paints, also one that Qt would give to the widget beside it.
/// Beyond the last column and row the grid shows its background role, the
/// palette's Base colour.
class DrawGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr QPoint NoCell{-1, -1};
    static constexpr int DragStepMilliseconds = 60;

    /// What the grid asks of its owner about the cells, set with
    /// setCellSource(). The grid keeps the counts, the sizes and the
    /// selection; the source knows what each cell shows. The owner keeps
    /// the source, often itself, alive as long as the grid may ask, or takes
    /// it back with setCellSource(nullptr): the grid never deletes it.
    class CellSource
    {
    public:
        /// Paints the cell over all of rect: the grid paints nothing under
        /// it. Asked during the grid's paint event only, for the cells in the
        /// region being repainted. Painter and rect are in device pixels
        /// counted from the grid's first: the painter is the grid's, set up
        /// for device pixels and valid for this call alone, and rect is where
        /// the cell's logical edges land on the device.
        virtual void paintCell(QPainter &painter, int column, int row, const QRect &rect) = 0;
        /// What the cell shows, in words, as the player sees it, for
        /// assistive technology; empty for nothing to tell.
        virtual QString describeCell(int column, int row) const = 0;

    protected:
        ~CellSource() = default;
    };

    explicit DrawGrid(QWidget *parent = nullptr);

    /// With no source, the cells show the background.
    void setCellSource(CellSource *source);
    CellSource *cellSource() const { return m_cellSource; }

    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_rowCount; }
    /// Lowering a count below the selected cell moves the selection into the
    /// new last column or row without asking the owner.
    void setColumnCount(int count);
    void setRowCount(int count);

    int defaultColumnWidth() const { return m_columnWidth; }
    int defaultRowHeight() const { return m_rowHeight; }
    void setDefaultColumnWidth(int width);
    void setDefaultRowHeight(int height);

    QPoint selection() const { return m_selection; }
    /// Moves the selection without asking the owner; a cell beyond the
    /// counts is taken into the last column or row, and NoCell clears it.
    void setSelection(QPoint cell);

    /// The cell's rectangle in widget pixels; empty for a cell of no size.
    QRect cellRect(int column, int row) const;
    /// A length in whole device pixels, never less than one.
    int devicePixels(int logicalLength) const;
    /// Whether the cell lies within the present counts.
    bool isCell(QPoint cell) const;
    /// The cell's place among the cells counted row by row, as assistive
    /// technology knows it: the table's child index. -1 beyond the cells.
    int cellIndex(QPoint cell) const;
    /// The cell at that place, or NoCell beyond the cells.
    QPoint cellAtIndex(int index) const;
    /// The cell painted on the device pixel under a widget point, or NoCell
    /// beyond the cells.
    QPoint mouseCoord(QPointF point) const;
    /// The cell of the board nearest a widget point: the one under it, or
    /// beyond the cells the first or last column and row, as a drag beyond
    /// the cells aims at. NoCell for a grid of no cells.
    QPoint nearestCell(QPointF point) const;

    /// Has just this cell repainted soon; a cell beyond the counts paints nothing.
    void updateCell(QPoint cell);

    /// What the cell shows, in the source's words; empty with no source.
    QString cellDescription(QPoint cell) const;

    /// Repaints these cells and tells assistive technology that what they
    /// show changed, so that a client that keeps cell names reads them anew.
    void cellsChanged(const QList<QPoint> &cells);
    /// The same for every cell, as after a new game; it also drops the
    /// messages kept on cells.
    void allCellsChanged();
    /// Tells assistive technology a message about the cell, such as what a
    /// choice of it did, or with NoCell about the whole board, such as a new
    /// game. Told while the owner answers selectCell for a cell the focus
    /// then moves to, a message about that cell is kept on it, sent before
    /// the focus event and spoken with the cell, also by a screen reader that
    /// presents the cell after the player moved on: from Qt 6.8 on at the end
    /// of its name, before as its description. It stays until the next
    /// message about the cell, a change of every cell, or the focus entering
    /// the cell's row from elsewhere. Else, from Qt 6.8 on, it goes out as an
    /// announcement, after any focus event, which a screen reader speaks
    /// wherever the focus is; before, it becomes the cell's or the board's
    /// description, and a screen reader speaks it with the focus on that cell
    /// or on the board with no cell selected.
    void announce(QPoint cell, const QString &message);
    /// The message kept on the cell, or with NoCell on the board (before Qt
    /// 6.8: from Qt 6.8 on, messages about the board are announced); empty
    /// for none.
    QString cellAnnouncement(QPoint cell) const;

signals:
    /// The player chose this cell; the selection moves there right after.
    void selectCell(int column, int row);
    /// A navigation key acted on the selection, which is now this cell: also
    /// the first key, which only selects, and a key at the board's edge.
    void navigated(int column, int row);
    void mouseEntered();
    void mouseLeft();
    void mouseMoved(QPointF position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint spansUnder(QPointF point) const;
    QPointF pointerPosition(const QMouseEvent &event) const;
    void aimPointerFromWindow();
    std::optional<QPointF> aimedAtGrid(const QMouseEvent &event) const;
    void chooseCell(QPoint cell);
    void moveSelection(QPoint cell);
    void announceFocusedCell();
    void announceFocusedBoard();
    void tableResized();
    void dropCellMessages(const std::function<bool(QPoint)> &drops);
    void dropMessagesOfRowEntered(QPoint cell);
    void describeWaitingMessage(bool focusArrives);
    void announceWaitingMessage();
    DrawGridAccessible *accessibleGrid();
    void stepTowardPointer();
    QPoint navigationTarget(const QKeyEvent &event) const;

    int m_columnCount = 10;
    int m_rowCount = 10;
    int m_columnWidth = 64;
    int m_rowHeight = 24;
    QPoint m_selection = NoCell;
    bool m_dragging = false;
    QPointF m_dragPointer;
    QTimer m_dragStepTimer;
    CellSource *m_cellSource = nullptr;
    /// The window whose pointer events the grid aims at itself (aimedAtGrid).
    QPointer<QWindow> m_aimedWindow;
    /// A pointer event on its way to the grid from the point it was aimed at.
    struct AimedPointer {
        QPointF aimedAt;  ///< in the window
        QPointF inWindow; ///< where the pointer is
    };
    std::optional<AimedPointer> m_aimedPointer;
    /// The message kept on each cell (see announce).
    QHash<QPoint, QString> m_cellMessages;
    /// The board's description, until a message is kept on a cell.
    QString m_boardMessage;
    struct Message {
        QPoint cell;
        QString text;
    };
    /// The message told last, until it goes out. While the owner answers a
    /// choice, it waits to go out with the focus event for the chosen cell.
    std::optional<Message> m_waitingMessage;
    bool m_choosing = false;
};
