#pragma once

#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

class QPainter;

/// A grid of equally sized cells whose owner paints every cell itself.
///
/// The grid keeps one selected cell (or none) and asks its owner before
/// moving the selection to a cell the player chose: by pressing the left
/// button on it, by dragging over it, by holding the button beyond the cells
/// (one step toward the pointer every 60 ms) or with the navigation keys.
/// With no cell selected, the first navigation key selects the first cell
/// without asking.
/// Cells are addressed as QPoint(column, row); NoCell stands for none.
///
/// Cells are laid out in logical pixels and painted in device pixels: each
/// edge of a cell lies on the device pixel to which Qt maps that logical
/// edge of the window, so that lines and frames can be whole device pixels
/// at any scale factor.
class DrawGrid : public QWidget
{
    Q_OBJECT

public:
    static constexpr QPoint NoCell{-1, -1};
    static constexpr int DragStepMilliseconds = 60;

    explicit DrawGrid(QWidget *parent = nullptr);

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

    /// Cells touch: there are no lines between them.
    int gridLineWidth() const { return 0; }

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
    /// The cell painted on the device pixel under a widget point, or NoCell
    /// beyond the cells.
    QPoint mouseCoord(QPointF point) const;
    /// The cell of the board nearest a widget point: the one under it, or
    /// beyond the cells the first or last column and row, as a drag beyond
    /// the cells aims at. NoCell for a grid of no cells.
    QPoint nearestCell(QPointF point) const;

    /// Has just this cell repainted soon; a cell beyond the counts paints nothing.
    void updateCell(QPoint cell);

    /// Tells assistive technology what a cell shows, as the player sees it.
    using CellDescriber = std::function<QString(int column, int row)>;
    void setCellDescriber(CellDescriber describer) { m_cellDescriber = std::move(describer); }
    QString cellDescription(QPoint cell) const;

signals:
    /// Paint the cell into rect. Both are in device pixels, counted from the
    /// grid's first: the painter is the grid's, during its paint, and rect
    /// is where the cell's logical edges land on the device.
    void drawCell(QPainter &painter, int column, int row, const QRect &rect);
    /// The player chose this cell; the selection moves there right after.
    void selectCell(int column, int row);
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

private:
    QPoint spansUnder(QPointF point) const;
    QPointF pointerPosition(const QMouseEvent &event) const;
    void chooseCell(QPoint cell);
    void moveSelection(QPoint cell);
    void announceFocusedCell();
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
    CellDescriber m_cellDescriber;
};
