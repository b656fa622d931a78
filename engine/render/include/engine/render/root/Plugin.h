#pragma once
#include <OgrePlugin.h>

namespace Ogre
{
namespace Ext
{
// OGRE's plug-in with the engine's message channel: the root offers named text messages
// to every installed plug-in until one accepts.
class Plugin : public Ogre::Plugin
{
public:
    ~Plugin() override = default;

    // True when the plug-in handled the message; it may append a reply to result,
    // which is null when the caller wants none.
    virtual bool handleMessage(const String& name, const String& value, String* result);
};
} // namespace Ext
} // namespace Ogre
