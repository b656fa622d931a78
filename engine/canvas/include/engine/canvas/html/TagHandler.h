#pragma once

namespace Ogre
{
struct HtmlBuildContext;

// Turns the context's current tag into cells; keeps no state between calls.
class TagHandler
{
public:
    virtual ~TagHandler() = default;
    virtual void startTag(HtmlBuildContext&) {}
    virtual void endTag(HtmlBuildContext&) {}
};
} // namespace Ogre
