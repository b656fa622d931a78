#include "engine/canvas/html/HtmlContainerCell.h"

#include "engine/canvas/html/HtmlRenderInterface.h"

#include <algorithm>

namespace Ogre
{
HtmlContainerCell::~HtmlContainerCell()
{
    HtmlCell* child = mFirstChild;
    while (child)
    {
        HtmlCell* next = child->mNext;
        delete child;
        child = next;
    }
}

void HtmlContainerCell::appendChild(HtmlCell* cell)
{
    cell->mNext = nullptr;
    cell->mParent = this;
    if (mLastChild)
        mLastChild->mNext = cell;
    else
        mFirstChild = cell;
    mLastChild = cell;
    mCachedWidth = -1;
}

void HtmlContainerCell::insertAfter(HtmlCell* cell, HtmlCell* sibling)
{
    cell->mParent = this;
    cell->mNext = sibling->mNext;
    sibling->mNext = cell;
    HtmlCell* last = cell;
    while (last->mNext)
        last = last->mNext;
    mLastChild = last;
    mCachedWidth = -1;
}

void HtmlContainerCell::removeChild(HtmlCell* cell)
{
    HtmlCell* previous = nullptr;
    for (HtmlCell* child = mFirstChild; child; previous = child, child = child->mNext)
    {
        if (child != cell)
            continue;
        if (previous)
            previous->mNext = cell->mNext;
        else
            mFirstChild = cell->mNext;
        if (mLastChild == cell)
            mLastChild = previous;
        cell->mNext = nullptr;
        return;
    }
}

HtmlCell* HtmlContainerCell::removeFirstChild()
{
    HtmlCell* child = mFirstChild;
    if (!child)
        return nullptr;
    mFirstChild = child->mNext;
    if (mLastChild == child)
        mLastChild = nullptr;
    child->mNext = nullptr;
    child->mParent = nullptr;
    return child;
}

void HtmlContainerCell::setPadding(int padding)
{
    mLeftPadding = mRightPadding = mTopPadding = mBottomPadding = clampExtent(padding);
    mCachedWidth = -1;
}

void HtmlContainerCell::setMinimumHeight(int height, int verticalAlignment)
{
    mMinimumHeight = clampExtent(height);
    mVerticalAlignment = verticalAlignment;
    mCachedWidth = -1;
}

void HtmlContainerCell::setWidthValue(int value, int unit)
{
    mWidthValue = clampExtent(value);
    mWidthUnit = unit;
    mCachedWidth = -1;
}

void HtmlContainerCell::setBorderColour(const HtmlColour& colour)
{
    mBorder = true;
    mBorderColour = colour;
}

void HtmlContainerCell::setBackgroundColour(const HtmlColour& colour)
{
    if (colour == HtmlColour::zero())
        return;
    mBackgroundKind = 1;
    mBackgroundColour = colour;
}

void HtmlContainerCell::setBackgroundImage(const std::u16string& image)
{
    if (image.empty())
        return;
    mBackgroundKind = 2;
    mBackgroundImage = image;
}

int HtmlContainerCell::getMinExtent() const
{
    int extent = 0;
    for (HtmlCell* child = mFirstChild; child; child = child->mNext)
        extent = std::min(extent, child->getMinExtent());
    return extent;
}

bool HtmlContainerCell::hasText() const
{
    for (HtmlCell* child = mFirstChild; child; child = child->mNext)
    {
        if (child->hasText())
            return true;
    }
    return false;
}

void HtmlContainerCell::setVisible(bool visible)
{
    mVisible = visible;
    for (HtmlCell* child = mFirstChild; child; child = child->mNext)
        child->setVisible(visible);
}

HtmlCell* HtmlContainerCell::findByLinkName(const std::u16string& href)
{
    for (HtmlCell* child = mFirstChild; child; child = child->mNext)
    {
        if (!child->isVisible())
            continue;
        if (HtmlCell* found = child->findByLinkName(href))
            return found;
    }
    return nullptr;
}

void HtmlContainerCell::onNotDrawn()
{
    for (HtmlCell* child = mFirstChild; child; child = child->mNext)
        child->onNotDrawn();
}

TagA* HtmlContainerCell::getLinkAt(int x, int y)
{
    HtmlCell* cell = findCell(x, y, FIND_EXACT);
    if (!cell)
        return nullptr;
    return cell == this ? mLink : cell->getLinkAt(0, 0);
}

HtmlCell* HtmlContainerCell::findCell(int x, int y, int mode)
{
    if (mode == FIND_EXACT)
    {
        for (HtmlCell* child = mFirstChild; child; child = child->mNext)
        {
            if (!child->isVisible())
                continue;
            const int cx = shifted(x, -child->mX);
            const int cy = shifted(y, -child->mY);
            if (cx >= 0 && cx < child->mWidth && cy >= 0 && cy < child->mHeight)
                return child->findCell(cx, cy, mode);
        }
        return nullptr;
    }
    if (mode == FIND_FIRST_AFTER)
    {
        for (HtmlCell* child = mFirstChild; child; child = child->mNext)
        {
            if (!child->isVisible() || !child->hasSize())
                continue;
            const bool beforeEnd =
                y < child->mY || (y < child->mY + child->mHeight && x < child->mX + child->mWidth);
            if (!beforeEnd)
                continue;
            if (HtmlCell* found = child->findCell(shifted(x, -child->mX),
                                                  shifted(y, -child->mY), mode))
                return found;
        }
        return nullptr;
    }
    if (mode == FIND_LAST_BEFORE)
    {
        HtmlCell* answer = nullptr;
        for (HtmlCell* child = mFirstChild; child; child = child->mNext)
        {
            if (!child->isVisible() || !child->hasSize())
                continue;
            const bool wholyAfter = y < child->mY + child->mHeight && (y < child->mY || x < child->mX);
            if (wholyAfter)
                break;
            if (HtmlCell* found = child->findCell(shifted(x, -child->mX),
                                                  shifted(y, -child->mY), mode))
                answer = found;
        }
        return answer;
    }
    return nullptr;
}

void HtmlContainerCell::draw(HtmlRenderInterface* renderer, int x, int y, int clipTop, int clipBottom)
{
    if (!mVisible || !renderer)
        return;
    x = shifted(x, mX);
    y = shifted(y, mY);
    if (mBackgroundKind == 1)
        renderer->fillRect(x, y, mWidth, mHeight, mBackgroundColour);
    else if (mBackgroundKind == 2)
        renderer->drawImage(mBackgroundImage, x, y, mWidth, mHeight, 0.0f, 0.0f, 1.0f, 1.0f);
    if (mBorder)
    {
        renderer->drawLine(x, y, x, y + mHeight - 1, mBorderColour);
        renderer->drawLine(x, y, x + mWidth, y, mBorderColour);
        renderer->drawLine(x + mWidth - 1, y, x + mWidth - 1, y + mHeight - 1, mBorderColour);
        renderer->drawLine(x, y + mHeight - 1, x + mWidth, y + mHeight - 1, mBorderColour);
    }
    for (HtmlCell* child = mFirstChild; child; child = child->mNext)
    {
        if (clipBottom < y + child->mY || clipTop >= y + child->mY + child->mHeight)
            child->onNotDrawn();
        else
            child->draw(renderer, x, y, clipTop, clipBottom);
    }
}

void HtmlContainerCell::placeLine(HtmlCell* first, HtmlCell* last, int contentWidth, int xCursor, int yCursor,
                                  int leftPadding, bool lastLine)
{
    HtmlCell* end = last->mNext;
    if (mHorizontalAlignment == 3 && !lastLine)
    {
        const int spare = contentWidth - xCursor;
        int sized = 0;
        for (HtmlCell* cell = first; cell != end; cell = cell->mNext)
        {
            if (cell->isVisible() && cell->hasSize())
                ++sized;
        }
        bool seenFirst = false;
        int k = 0;
        for (HtmlCell* cell = first; cell != end; cell = cell->mNext)
        {
            if (!cell->isVisible())
                continue;
            int shift = leftPadding;
            if (spare >= 1 && sized > 1)
            {
                if (seenFirst)
                {
                    if (cell->hasSize())
                        ++k;
                    shift += static_cast<int>(static_cast<long long>(k) * spare / (sized - 1));
                }
                else if (cell->hasSize())
                    seenFirst = true;
            }
            cell->mX = shifted(cell->mX, shift);
            cell->mY = shifted(cell->mY, yCursor);
        }
        return;
    }
    int offset = 0;
    if (mHorizontalAlignment == 1)
        offset = contentWidth - xCursor;
    else if (mHorizontalAlignment == 2)
        offset = (contentWidth - xCursor) / 2;
    if (offset < 0)
        offset = 0;
    for (HtmlCell* cell = first; cell != end; cell = cell->mNext)
    {
        cell->mX = shifted(cell->mX, static_cast<long long>(offset) + leftPadding);
        cell->mY = shifted(cell->mY, yCursor);
    }
}

void HtmlContainerCell::layout(int available, bool wrap, int filterMask)
{
    mX = 0;
    mY = 0;
    if (available == mCachedWidth)
        return;
    mCachedWidth = available;
    if (available < 1)
    {
        mWidth = 0;
        for (HtmlCell* child = mFirstChild; child; child = child->mNext)
            child->layout(0, false, filterMask);
        return;
    }
    long long width;
    if (mWidthUnit == 1)
        width = (mWidthValue < 0 ? (mWidthValue + 100LL) : mWidthValue) * static_cast<long long>(available) / 100;
    else
        width = mWidthValue < 0 ? static_cast<long long>(mWidthValue) + available : mWidthValue;
    mWidth = clampExtent(width);
    const int left = mLeftPadding < 0 ? static_cast<int>(mLeftPadding * static_cast<long long>(mWidth) / -100)
                                      : mLeftPadding;
    const int right = mRightPadding < 0 ? static_cast<int>(mRightPadding * static_cast<long long>(mWidth) / -100)
                                        : mRightPadding;
    const int content = mWidth - left - right;
    for (HtmlCell* child = mFirstChild; child; child = child->mNext)
        child->layout(content, wrap, filterMask);

    long long yCursor = mTopPadding;
    mPreferredWidth = 0;
    mContentWidth = 0;
    long long preferredSum = 0;
    // Wide enough for lines of many very wide cells from markup.
    long long xCursor = 0;
    int rise = 0;
    int depth = 0;
    HtmlCell* lineStart = mFirstChild;
    for (HtmlCell* cell = mFirstChild; cell;)
    {
        if (cell->isVisible())
        {
            const int h = cell->mHeight;
            const int shift = mLineAlignment == 0 ? 0 : (mLineAlignment == 1 ? -h : -(h / 2));
            cell->mY = shift + cell->mDescent;
            cell->mX = clampExtent(xCursor);
            depth = std::max(depth, h + shift + cell->mDescent);
            rise = std::max(rise, -(shift + cell->mDescent));
            if (wrap && xCursor + cell->mWidth > content)
                cell->splitToWidth(static_cast<int>(content - xCursor));
            xCursor += cell->mWidth;
            preferredSum += cell->getPreferredWidth();
        }
        HtmlCell* next = cell->mNext;
        int lookAhead = next ? next->mWidth : 0;
        if (next && wrap && xCursor + lookAhead > content && xCursor < content && !cell->endsLine() &&
            next->splitToWidth(static_cast<int>(content - xCursor)))
            lookAhead = static_cast<int>(content - xCursor);
        const bool joins =
            next && !cell->endsLine() && (xCursor + lookAhead <= content || !next->hasSize());
        if (!joins)
        {
            mContentWidth = std::max(mContentWidth, clampExtent(xCursor));
            rise = std::max(rise, 0);
            depth = std::max(depth, 0);
            yCursor += rise;
            placeLine(lineStart, cell, content, clampExtent(xCursor), clampExtent(yCursor), left, next == nullptr);
            yCursor += depth;
            xCursor = rise = depth = 0;
            lineStart = next;
        }
        cell = next;
    }
    mHeight = clampExtent(yCursor + mBottomPadding);
    if (mHeight < mMinimumHeight)
    {
        const int spare = mMinimumHeight - mHeight;
        const int shift = mVerticalAlignment == 1 ? spare : (mVerticalAlignment == 2 ? spare / 2 : 0);
        for (HtmlCell* child = mFirstChild; child; child = child->mNext)
            child->mY = shifted(child->mY, shift);
        mHeight = mMinimumHeight;
    }
    mPreferredWidth = clampExtent(preferredSum + left + right);
    mContentWidth = shifted(mContentWidth, static_cast<long long>(left) + right);
    if (mWidth < mContentWidth)
        mWidth = mContentWidth;
}
} // namespace Ogre
