#include "engine/canvas/html/HtmlTableCell.h"

#include "engine/canvas/html/TagTable.h"
#include "engine/canvas/html/TagTd.h"
#include "engine/canvas/html/TagTr.h"
#include "engine/core/log/EngineLog.h"

#include <algorithm>

namespace Ogre
{
namespace
{
int clampSpan(int span)
{
    return std::max(1, std::min(span, HtmlTableCell::MAX_SPAN));
}
} // namespace

HtmlTableCell::HtmlTableCell(TagTable* table)
    : mCellBorder(table && table->border != 0), mCellSpacing(table ? clampExtent(table->cellspacing) : 0),
      mCellPadding(table ? clampExtent(table->cellpadding) : 0)
{
    mTag = table;
    if (!table)
        return;
    mWidthValue = clampExtent(table->width);
    mWidthUnit = table->widthIsPercent ? 1 : 0;
    mMinimumHeight = clampExtent(table->height);
    mVerticalAlignment = 0;
    setBackgroundColour(table->bgcolor);
    setBackgroundImage(table->background);
    mBorderColour = table->bordercolor;
}

void HtmlTableCell::startRow(const TagTr& row)
{
    mCurrentRowColour = row.bgcolor;
    mCurrentColumn = -1;
    mCurrentRowVAlign = row.valign;
}

void HtmlTableCell::growRows(int rows)
{
    if (rows <= mRowCount)
        return;
    mRows.resize(static_cast<std::size_t>(rows), std::vector<Slot>(static_cast<std::size_t>(mColumnCount)));
    mRowCount = rows;
}

void HtmlTableCell::growColumns(int columns)
{
    if (columns <= mColumnCount)
        return;
    for (auto& row : mRows)
        row.resize(static_cast<std::size_t>(columns));
    mColumns.resize(static_cast<std::size_t>(columns));
    mColumnCount = columns;
}

bool HtmlTableCell::addCell(TagTd* td, HtmlContainerCell* cell)
{
    if (static_cast<long long>(mRowCount) * mColumnCount >= MAX_SLOTS)
    {
        engineLog(ENGINE_LOG_ERROR, "HTML: a table is too large for another td");
        return false;
    }
    cell->setTag(td);
    if (mCurrentColumn == -1)
    {
        growRows(mCurrentRow + 2);
        ++mCurrentRow;
    }
    ++mCurrentColumn;
    while (mCurrentColumn < mColumnCount &&
           mRows[static_cast<std::size_t>(mCurrentRow)][static_cast<std::size_t>(mCurrentColumn)].state != SLOT_FREE)
        ++mCurrentColumn;
    if (mCurrentColumn >= mColumnCount)
        growColumns(mCurrentColumn + 1);

    int colspan = clampSpan(td->colspan);
    int rowspan = clampSpan(td->rowspan);
    const long long rows = std::max<long long>(mRowCount, mCurrentRow + rowspan);
    const long long columns = std::max<long long>(mColumnCount, mCurrentColumn + colspan);
    if (rows * columns > MAX_SLOTS)
    {
        engineLog(ENGINE_LOG_ERROR, "HTML: a td's colspan " + std::to_string(td->colspan) + " and rowspan " +
                                        std::to_string(td->rowspan) + " would make the table too large; taken as 1");
        colspan = rowspan = 1;
    }
    const auto row = static_cast<std::size_t>(mCurrentRow);
    const auto column = static_cast<std::size_t>(mCurrentColumn);
    if (colspan > 1 || rowspan > 1)
    {
        growRows(mCurrentRow + rowspan);
        growColumns(mCurrentColumn + colspan);
        for (int r = mCurrentRow; r < mCurrentRow + rowspan; ++r)
        {
            for (int c = mCurrentColumn; c < mCurrentColumn + colspan; ++c)
                mRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].state = SLOT_COVERED;
        }
    }
    Slot& slot = mRows[row][column];
    slot.cell = cell;
    slot.colspan = colspan;
    slot.rowspan = rowspan;
    slot.state = SLOT_CORNER;
    slot.minHeight = td->height;
    slot.valign = td->valign;
    slot.nowrap = td->nowrap;
    mColumns[column].width = td->width;
    mColumns[column].unit = td->widthIsPercent ? 1 : 0;

    cell->setBackgroundColour(td->bgcolor);
    cell->setBackgroundImage(td->background);
    if (mCellBorder)
        cell->setBorderColour(td->bordercolor);
    cell->setPadding(mCellPadding);
    cell->setHorizontalAlignment(td->align);
    cell->setLineAlignment(td->valign);
    return true;
}

void HtmlTableCell::computeMinMaxWidths()
{
    const int spacing = mCellSpacing;
    for (int c = 0; c < mColumnCount; ++c)
    {
        for (int r = 0; r < mRowCount; ++r)
        {
            const Slot& slot = mRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (slot.state != SLOT_CORNER || !slot.cell)
                continue;
            slot.cell->invalidateLayout();
            slot.cell->layout(2 * mCellPadding + 1, false, -1);
            long long maxWidth = slot.cell->getPreferredWidth();
            long long minWidth = slot.nowrap ? maxWidth : slot.cell->getWidth();
            maxWidth = (maxWidth - (slot.colspan - 1LL) * spacing) / slot.colspan;
            minWidth = (minWidth - (slot.colspan - 1LL) * spacing) / slot.colspan;
            for (int k = c; k < c + slot.colspan && k < mColumnCount; ++k)
            {
                Column& column = mColumns[static_cast<std::size_t>(k)];
                column.minWidth = std::max(column.minWidth, clampExtent(minWidth));
                column.maxWidth = std::max(column.maxWidth, clampExtent(maxWidth));
            }
            mColumns[static_cast<std::size_t>(c)].hasText = slot.cell->hasText();
        }
    }
    computeMaxTotalWidth();
}

void HtmlTableCell::computeMaxTotalWidth()
{
    long long sum = 0;
    long long percent = 0;
    for (const Column& column : mColumns)
    {
        if (column.unit == 0)
            sum += std::max(column.width, column.minWidth);
        else if (column.width != 0)
            percent += column.width;
        else
            sum += column.maxWidth;
    }
    const long long spacing = (mColumnCount + 1LL) * mCellSpacing;
    if (percent >= 100)
        mPreferredWidth = clampExtent(UNBOUNDED_WIDTH + spacing);
    else
        mPreferredWidth = clampExtent(sum * 100 / (100 - percent) + spacing);
}

void HtmlTableCell::layout(int width, bool wrap, int)
{
    if (mColumnCount > 0 && mColumns[0].minWidth == -1)
        computeMinMaxWidths();
    mX = 0;
    mY = 0;
    long long tableWidth;
    if (mWidthUnit == 1 && mWidthValue < 0)
    {
        mWidthValue = std::max(mWidthValue, -100);
        tableWidth = static_cast<long long>(width) * (mWidthValue + 100) / 100;
    }
    else if (mWidthUnit == 1)
    {
        mWidthValue = std::min(mWidthValue, 100);
        tableWidth = static_cast<long long>(width) * mWidthValue / 100;
    }
    else if (mWidthValue < 0)
        tableWidth = static_cast<long long>(width) + mWidthValue;
    else
        tableWidth = mWidthValue;
    mWidth = clampExtent(tableWidth);
    layoutColumns(width, wrap);
}

void HtmlTableCell::layoutColumns(int layoutWidth, bool wrap)
{
    const long long spacing = mCellSpacing;
    const long long spacings = (mColumnCount + 1LL) * spacing;
    long long tableWidth = mWidth;
    long long available = tableWidth - spacings;

    for (Column& column : mColumns)
    {
        if (column.unit == 0)
        {
            column.pixelWidth = std::max(column.width, column.minWidth);
            available -= column.pixelWidth;
        }
    }
    long long maxSum = 0;
    for (const Column& column : mColumns)
    {
        if (column.width == 0)
            maxSum += column.maxWidth;
    }
    if (mWidthValue == 0)
    {
        long long natural = tableWidth - available + maxSum;
        long long percent = 0;
        for (const Column& column : mColumns)
        {
            if (column.unit == 1)
                percent += column.width;
        }
        if (percent < 100)
            natural = natural * 100 / (100 - percent);
        else
            natural = layoutWidth;
        natural = std::min(natural, static_cast<long long>(layoutWidth) - spacings);
        available -= tableWidth - natural;
        tableWidth = natural;
    }

    long long remainder = available;
    for (int c = 0; c < mColumnCount; ++c)
    {
        Column& column = mColumns[static_cast<std::size_t>(c)];
        if (column.unit != 1 || column.width == 0)
            continue;
        long long pixels = std::min(column.width, 100) * available / 100;
        long long required = 0;
        for (int k = c + 1; k < mColumnCount; ++k)
        {
            const Column& later = mColumns[static_cast<std::size_t>(k)];
            if (later.unit == 1 || later.width == 0)
                required += later.minWidth;
        }
        pixels = std::max(std::min(remainder - required, pixels), static_cast<long long>(column.minWidth));
        column.pixelWidth = clampExtent(pixels);
        remainder -= pixels;
    }
    available = std::max(remainder, 0LL);

    int flexible = 0;
    for (const Column& column : mColumns)
    {
        if (column.width == 0)
            ++flexible;
    }
    for (int c = 0; c < mColumnCount; ++c)
    {
        Column& column = mColumns[static_cast<std::size_t>(c)];
        if (column.width != 0)
            continue;
        const double share =
            maxSum != 0 ? static_cast<double>(available) * column.maxWidth / static_cast<double>(maxSum) + 0.5 : 0.0;
        long long pixels = maxSum != 0 ? static_cast<long long>(share) : available / flexible;
        long long required = 0;
        for (int k = c + 1; k < mColumnCount; ++k)
        {
            if (mColumns[static_cast<std::size_t>(k)].width == 0)
                required += mColumns[static_cast<std::size_t>(k)].minWidth;
        }
        pixels = std::max(std::min(available - required, pixels), static_cast<long long>(column.minWidth));
        column.pixelWidth = clampExtent(pixels);
        if (maxSum != 0)
        {
            if (share < static_cast<double>(pixels))
                maxSum += static_cast<long long>(static_cast<double>(pixels) - share) - column.maxWidth;
            else
                maxSum -= column.maxWidth;
        }
        available -= pixels;
    }

    shrinkTextColumns(clampExtent(tableWidth));
    computeMaxTotalWidth();

    long long x = spacing;
    for (Column& column : mColumns)
    {
        column.left = clampExtent(x);
        x += column.pixelWidth + spacing;
    }
    if (mColumnCount > 0 && x < tableWidth)
        mColumns.back().pixelWidth = clampExtent(mColumns.back().pixelWidth + tableWidth - x);

    std::vector<long long> ypos(static_cast<std::size_t>(mRowCount) + 1, -1);
    ypos[0] = spacing;
    auto fullWidth = [&](int column, const Slot& slot) {
        long long sum = (slot.colspan - 1LL) * spacing;
        for (int k = column; k < column + slot.colspan && k < mColumnCount; ++k)
            sum += mColumns[static_cast<std::size_t>(k)].pixelWidth;
        return clampExtent(sum);
    };
    for (int r = 0; r < mRowCount; ++r)
    {
        if (ypos[static_cast<std::size_t>(r)] == -1)
            ypos[static_cast<std::size_t>(r)] = ypos[static_cast<std::size_t>(r) - 1];
        for (int c = 0; c < mColumnCount; ++c)
        {
            const Slot& slot = mRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (slot.state != SLOT_CORNER || !slot.cell)
                continue;
            slot.cell->setMinimumHeight(slot.minHeight, slot.valign);
            slot.cell->invalidateLayout();
            slot.cell->layout(fullWidth(c, slot), wrap, -1);
            const auto bottom = static_cast<std::size_t>(std::min(r + slot.rowspan, mRowCount));
            ypos[bottom] = std::max(ypos[bottom], ypos[static_cast<std::size_t>(r)] + slot.cell->getHeight() +
                                                      slot.rowspan * spacing);
        }
    }
    for (int r = 0; r < mRowCount; ++r)
    {
        for (int c = 0; c < mColumnCount; ++c)
        {
            const Slot& slot = mRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (slot.state != SLOT_CORNER || !slot.cell)
                continue;
            const auto bottom = static_cast<std::size_t>(std::min(r + slot.rowspan, mRowCount));
            slot.cell->setMinimumHeight(
                clampExtent(ypos[bottom] - ypos[static_cast<std::size_t>(r)] - spacing), slot.valign);
            slot.cell->invalidateLayout();
            slot.cell->layout(fullWidth(c, slot), wrap, -1);
            slot.cell->setPosition(mColumns[static_cast<std::size_t>(c)].left,
                                   clampExtent(ypos[static_cast<std::size_t>(r)]));
        }
    }
    mHeight = clampExtent(ypos[static_cast<std::size_t>(mRowCount)]);
    mWidth = clampExtent(tableWidth);
    if (mColumnCount > 0)
    {
        const Column& last = mColumns.back();
        mWidth = std::max(mWidth, clampExtent(static_cast<long long>(last.left) + last.pixelWidth + spacing));
    }
}

void HtmlTableCell::shrinkTextColumns(int tableWidth)
{
    if (mPreferredWidth <= tableWidth || mPreferredWidth >= UNBOUNDED_WIDTH)
        return;
    long long excess = static_cast<long long>(mPreferredWidth) - tableWidth;
    for (int c = mColumnCount - 1; c >= 0 && excess >= 1; --c)
    {
        Column& column = mColumns[static_cast<std::size_t>(c)];
        if (!column.hasText)
            continue;
        int floor = 0;
        for (int r = 0; r < mRowCount; ++r)
        {
            const Slot& slot = mRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (slot.state != SLOT_CORNER || !slot.cell)
                continue;
            floor = std::max(floor, slot.nowrap ? slot.cell->getPreferredWidth() : slot.cell->getMinExtent());
        }
        if (floor < column.pixelWidth)
        {
            const long long take = std::min(excess, static_cast<long long>(column.pixelWidth) - floor);
            column.pixelWidth = clampExtent(column.pixelWidth - take);
            excess -= take;
        }
    }
}
} // namespace Ogre
