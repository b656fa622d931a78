#pragma once

namespace Ogre
{
namespace Ext
{
// Start-up and shutdown of the reflection of the rendering core's classes: the
// engine's root runs createPropertySets, then registerFactories, and at its shutdown
// unregisterFactories, then removePropertySets; tests do the same themselves.
class RenderReflection
{
public:
    // Every class's property-definition function, materials first. A second call fails
    // on the property system's duplicate check.
    static void createPropertySets();
    // Takes the sets of createPropertySets out of the property system again, so that a
    // later root can define them anew.
    static void removePropertySets();
    static void registerFactories();
    static void unregisterFactories();
};
} // namespace Ext
} // namespace Ogre
