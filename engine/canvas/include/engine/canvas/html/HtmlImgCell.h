#pragma once
#include "engine/canvas/html/HtmlCell.h"

namespace Ogre
{
class TagImg;

// An image drawn whole at its cell's size; never split.
class HtmlImgCell : public HtmlCell
{
public:
    explicit HtmlImgCell(TagImg* tag);
    void draw(HtmlRenderInterface* renderer, int x, int y, int clipTop, int clipBottom) override;
    TagBase* getTag() const override;

private:
    TagImg* mTag;
};
} // namespace Ogre
