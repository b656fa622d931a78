#pragma once
#include "engine/canvas/html/HtmlCell.h"

namespace Ogre
{
class TagBr;

// A line break: ends its line, 10 pixels high even when the line is otherwise empty.
class HtmlBrCell : public HtmlCell
{
public:
    explicit HtmlBrCell(TagBr* tag);

    void layout(int width, bool wrap, int filterMask) override;
    // Takes a non-negative width; it never makes a rest cell, so it answers false.
    bool splitToWidth(int width) override;
    bool endsLine() const override { return true; }
    TagBase* getTag() const override;

private:
    TagBr* mTag;
};
} // namespace Ogre
