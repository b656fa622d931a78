#include "engine/canvas/html/HtmlImgCell.h"

#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/TagImg.h"

namespace Ogre
{
HtmlImgCell::HtmlImgCell(TagImg* tag) : mTag(tag) {}

TagBase* HtmlImgCell::getTag() const
{
    return mTag;
}

void HtmlImgCell::draw(HtmlRenderInterface* renderer, int x, int y, int, int)
{
    // A refused or absent name is never looked up.
    if (!mVisible || !renderer || !mTag || mTag->src.empty())
        return;
    renderer->drawImage(mTag->src, x + mX, y + mY, mWidth, mHeight, 0.0f, 0.0f, 1.0f, 1.0f);
}
} // namespace Ogre
