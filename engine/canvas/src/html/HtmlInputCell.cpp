#include "engine/canvas/html/HtmlInputCell.h"

#include "engine/canvas/html/TagInput.h"

namespace Ogre
{
HtmlInputCell::HtmlInputCell(TagInput* tag) : mTag(tag)
{
    mVisible = true;
}

TagBase* HtmlInputCell::getTag() const
{
    return mTag;
}
} // namespace Ogre
