#pragma once
#include "engine/canvas/html/HtmlContainerCell.h"

namespace Ogre
{
class TagDiv;

// A division's block, or (without a tag) the block of an aligned font.
class HtmlDivCell : public HtmlContainerCell
{
public:
    // Takes the tag's alignments, background and fixed size.
    explicit HtmlDivCell(TagDiv* tag);
};
} // namespace Ogre
