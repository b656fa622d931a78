#include "engine/canvas/html/HtmlCellText.h"

#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/TagA.h"
#include "engine/canvas/html/TagFont.h"
#include "engine/canvas/html/TagText.h"

namespace Ogre
{
HtmlCellText::HtmlCellText(TagText* tag, TagA* link, TagFont* font, HtmlRenderInterface* renderer,
                           const std::u16string& text)
    : mTag(tag), mText(text), mFont(font), mRenderer(renderer)
{
    mLink = link;
}

TagBase* HtmlCellText::getTag() const
{
    return mTag;
}

void HtmlCellText::measure()
{
    mWidth = 0;
    mHeight = 0;
    if (mRenderer && mFont)
        mRenderer->measureText(mFont->name, mText, mWidth, mHeight);
    setSize(mWidth, mHeight);
}

void HtmlCellText::layout(int, bool, int)
{
    mX = 0;
    mY = 0;
}

void HtmlCellText::draw(HtmlRenderInterface* renderer, int x, int y, int, int)
{
    if (!mVisible || !renderer || !mFont)
        return;
    HtmlColour colour = mFont->colour;
    if (mLink)
    {
        if (mLink->isPressed())
            colour = renderer->getLinkPressedColour();
        else if (mLink->isHovered())
            colour = renderer->getLinkHoverColour();
    }
    renderer->drawText(mText, x + mX, y + mY, mWidth, mHeight, mFont->name, colour, mFont->size);
    if (mLink && !mLink->href.empty() && renderer->drawsLinkUnderline())
    {
        int textWidth = 0;
        int textHeight = 0;
        renderer->measureText(mFont->name, mText, textWidth, textHeight);
        colour.a = 0.5f;
        const int lineY = y + mY + mHeight + 1;
        renderer->drawLine(x + mX, lineY, x + mX + clampExtent(textWidth), lineY, colour);
    }
}

bool HtmlCellText::splitToWidth(int width)
{
    if (!mRenderer || !mFont || !mParent)
        return false;
    int count = 0;
    mRenderer->fitText(mFont->name, mText, width, count);
    if (count <= 0 || static_cast<std::size_t>(count) >= mText.size())
        return false;
    splitAt(count, width);
    return true;
}

void HtmlCellText::splitAt(int count, int width)
{
    auto* rest = new HtmlCellText(mTag, mLink, mFont, mRenderer, mText.substr(static_cast<std::size_t>(count)));
    rest->measure();
    rest->mDescent = mDescent;
    mText.resize(static_cast<std::size_t>(count));
    mWidth = clampExtent(width);
    mParent->insertAfter(rest, this);
}
} // namespace Ogre
