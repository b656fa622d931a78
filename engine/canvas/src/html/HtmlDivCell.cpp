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
        setSize(tag->width, tag->height);
        mWidthValue = mWidth;
        mWidthUnit = tag->widthIsPercent ? 1 : 0;
        mMinimumHeight = mHeight;
        mVerticalAlignment = tag->valign;
        mCachedWidth = -1;
    }
}
} // namespace Ogre
