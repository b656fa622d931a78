#pragma once
#include "engine/canvas/html/HtmlContainerCell.h"

namespace Ogre
{
class TagFilter;

// Content shown only while the layout's filter mask shares a bit with its tag's mask.
class HtmlFilterCell : public HtmlContainerCell
{
public:
    explicit HtmlFilterCell(TagFilter* tag);
    void layout(int width, bool wrap, int filterMask) override;
};
} // namespace Ogre
