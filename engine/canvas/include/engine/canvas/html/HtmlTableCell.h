#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/HtmlContainerCell.h"

#include <vector>

namespace Ogre
{
class TagTable;
class TagTd;
class TagTr;

// A table: td containers placed in a grid of rows and columns, sized from their
// minimum and maximum widths, fixed and percentage widths.
class HtmlTableCell : public HtmlContainerCell
{
public:
    // Spans are clamped to this, and the grid never holds more slots than the limit.
    static constexpr int MAX_SPAN = 1000;
    static constexpr long long MAX_SLOTS = 1LL << 16;
    // The table's maximum width when percentages take the whole width.
    static constexpr int UNBOUNDED_WIDTH = 0xFFFFFF;

    struct Column
    {
        int width = 0;
        int unit = 0;
        int minWidth = -1;
        int maxWidth = -1;
        int left = 0;
        int pixelWidth = 0;
        bool hasText = false;
    };
    enum SlotState
    {
        SLOT_COVERED = 0,
        SLOT_CORNER = 1,
        SLOT_FREE = 2,
    };
    struct Slot
    {
        HtmlContainerCell* cell = nullptr;
        int colspan = 1;
        int rowspan = 1;
        int minHeight = 0;
        int valign = 2;
        int state = SLOT_FREE;
        bool nowrap = false;
    };

    explicit HtmlTableCell(TagTable* table);

    void layout(int width, bool wrap, int filterMask) override;
    bool endsLine() const override { return true; }

    void startRow(const TagTr& row);
    // Places a td's container in the next free slot of the current row; false (and
    // nothing placed) once the grid is full.
    bool addCell(TagTd* td, HtmlContainerCell* cell);

    int getColumnCount() const { return mColumnCount; }
    int getRowCount() const { return mRowCount; }
    const Column& getColumn(int column) const { return mColumns[static_cast<std::size_t>(column)]; }
    const Slot& getSlot(int row, int column) const
    {
        return mRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

private:
    void growRows(int rows);
    void growColumns(int columns);
    void computeMinMaxWidths();
    void computeMaxTotalWidth();
    void layoutColumns(int width, bool wrap);
    void shrinkTextColumns(int tableWidth);

    bool mCellBorder;
    int mColumnCount = 0;
    int mRowCount = 0;
    std::vector<Column> mColumns;
    std::vector<std::vector<Slot>> mRows;
    int mCellSpacing;
    int mCellPadding;
    int mCurrentColumn = -1;
    int mCurrentRow = -1;
    HtmlColour mDefaultRowColour = HtmlColour::white();
    HtmlColour mCurrentRowColour = HtmlColour::white();
    int mCurrentRowVAlign = 2;
};
} // namespace Ogre
