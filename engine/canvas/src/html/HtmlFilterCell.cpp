#include "engine/canvas/html/HtmlFilterCell.h"

#include "engine/canvas/html/TagFilter.h"

namespace Ogre
{
HtmlFilterCell::HtmlFilterCell(TagFilter* tag)
{
    mTag = tag;
}

void HtmlFilterCell::layout(int width, bool wrap, int filterMask)
{
    const auto* filter = static_cast<const TagFilter*>(mTag);
    const int mask = filter ? filter->mask : -1;
    if ((mask & filterMask) != 0)
    {
        setVisible(true);
        HtmlContainerCell::layout(width, wrap, filterMask);
    }
    else
        setVisible(false);
}
} // namespace Ogre
