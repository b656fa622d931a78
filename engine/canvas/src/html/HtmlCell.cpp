#include "engine/canvas/html/HtmlCell.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/TagA.h"

namespace Ogre
{
HtmlCell* HtmlCell::findCell(int x, int y, int mode)
{
    if (!mVisible)
        return nullptr;
    if (x >= 0 && x < mWidth && y >= 0 && y < mHeight)
        return this;
    if (mode == FIND_FIRST_AFTER && (y < 0 || (y < mHeight && x < mWidth)))
        return this;
    if (mode == FIND_LAST_BEFORE && (y >= mHeight || (y >= 0 && x >= 0)))
        return this;
    return nullptr;
}

TagA* HtmlCell::getLinkAt(int, int)
{
    return mLink;
}

void HtmlCell::draw(HtmlRenderInterface*, int, int, int, int) {}

void HtmlCell::layout(int, bool, int)
{
    mX = 0;
    mY = 0;
}

bool HtmlCell::splitToWidth(int)
{
    return false;
}

void HtmlCell::setSpritePosition(float, float) {}

HtmlCell* HtmlCell::findByLinkName(const std::u16string& href)
{
    return mLink && mLink->href == href ? this : nullptr;
}

void HtmlCell::getOffsetTo(const HtmlCell* ancestor, int& x, int& y) const
{
    x = 0;
    y = 0;
    for (const HtmlCell* cell = this; cell && cell != ancestor; cell = cell->mParent)
    {
        x += cell->mX;
        y += cell->mY;
    }
}

int HtmlCell::getDepth() const
{
    int depth = 0;
    for (const HtmlCell* cell = mParent; cell; cell = cell->mParent)
        ++depth;
    return depth;
}

HtmlCell* HtmlCell::getRoot()
{
    HtmlCell* cell = this;
    while (cell->mParent)
        cell = cell->mParent;
    return cell;
}
} // namespace Ogre
