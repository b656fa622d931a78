#pragma once
#include "engine/canvas/html/HtmlColour.h"
#include "engine/canvas/html/TagBase.h"

#include <string>

namespace Ogre
{
// A media clip; the host's render interface makes its cell.
class TagMedia : public TagBase
{
    OGRE_DECLARE_CLASS(TagMedia)
public:
    void readAttributes(const XMLAttributes& attributes, HtmlBuildContext& context) override;

    std::u16string src;
    int width = 0;
    int height = 0;
    bool loop = false;
    int volume = 0;
};
} // namespace Ogre
