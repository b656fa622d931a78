#pragma once
#include <string>

namespace Ogre
{
class XMLAttributes;

// Receives the events of the expat parser. Names and text are UTF-16; every event has
// an empty default, so a handler overrides only what it needs.
class XMLHandler
{
public:
    virtual ~XMLHandler() = default;
    // The attributes live only during the call; copy what is kept.
    virtual void elementStart(const std::u16string& element, const XMLAttributes& attributes);
    virtual void elementEnd(const std::u16string& element);
    // One run of character data; a text may arrive in several runs.
    virtual void text(const std::u16string& text);
};
} // namespace Ogre
