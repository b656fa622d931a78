#pragma once
#include "engine/canvas/html/HtmlCell.h"

namespace Ogre
{
class TagInput;

// The base of a host's widget cell for an input tag; the host supplies the drawing.
class HtmlInputCell : public HtmlCell
{
public:
    explicit HtmlInputCell(TagInput* tag);
    void draw(HtmlRenderInterface* renderer, int x, int y, int clipTop, int clipBottom) override = 0;
    TagBase* getTag() const override;
    TagInput* getInputTag() const { return mTag; }

private:
    TagInput* mTag;
};
} // namespace Ogre
