#include "engine/canvas/html/HtmlBrCell.h"

#include "engine/canvas/html/TagBr.h"

namespace Ogre
{
HtmlBrCell::HtmlBrCell(TagBr* tag) : mTag(tag)
{
    mWidth = 0;
    mHeight = 10;
}

void HtmlBrCell::layout(int, bool, int)
{
    mX = 0;
    mY = 0;
}

bool HtmlBrCell::splitToWidth(int width)
{
    // A break placed past the line's end would otherwise take a negative width.
    mWidth = width > 0 ? width : 0;
    return false;
}

TagBase* HtmlBrCell::getTag() const
{
    return mTag;
}
} // namespace Ogre
