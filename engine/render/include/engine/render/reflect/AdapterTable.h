#pragma once
#include <functional>

namespace Ogre
{
namespace Ext
{
class RenderObjectAdapter;

// The side table from OGRE objects to their adapters. An adapter is made on first use
// and dropped with its object: objects with a destruction hook drop theirs there; the
// techniques, passes and units of a material are filed under the material (their
// group) and go with it or with the engine's removal calls, so a reused address never
// meets a stale adapter. Main thread only, like the scene and the materials.
class AdapterTable
{
public:
    using Maker = std::function<RenderObjectAdapter*()>;

    // The adapter of target, made by make (and filed under group) when there is none.
    static RenderObjectAdapter* find(const void* target);
    static RenderObjectAdapter* obtain(const void* target, const void* group, const Maker& make);
    // Deletes the adapter of target; nothing when it has none.
    static void drop(const void* target);
    // Deletes every adapter filed under group, the group's own included.
    static void dropGroup(const void* group);
    // Refiles an adapter under another object (a copy that replaced its object).
    static void move(const void* from, const void* to, const void* group);
    static std::size_t size();
    // Deletes every adapter (shutdown, tests).
    static void clear();
};
} // namespace Ext
} // namespace Ogre
