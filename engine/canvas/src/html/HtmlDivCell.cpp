#include "engine/canvas/html/HtmlDivCell.h"

#include "engine/canvas/html/TagDiv.h"

namespace Ogre
{
HtmlDivCell::HtmlDivCell(TagDiv* tag)
{
    mTag = tag;
    if (!tag)
        return;
    mHorizontalAlignment = tag->align;
    mLineAlignment = tag->valign;
    setBackgroundImage(tag->background);
    if (tag->sizeGiven)
    {
        mWidth = tag->width;
        mHeight = tag->height;
        mWidthValue = tag->width;
        mWidthUnit = tag->widthIsPercent ? 1 : 0;
        mMinimumHeight = tag->height;
        mVerticalAlignment = tag->valign;
        mCachedWidth = -1;
    }
}
} // namespace Ogre
