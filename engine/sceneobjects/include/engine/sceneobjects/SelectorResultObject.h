#pragma once
#include "engine/core/object/OgreObject.h"

#include <cstddef>
#include <memory>

namespace Ogre
{
// The string a hit on a selected part hands back to the game: its name. Equal names
// share one object through a process-wide registry.
class SelectorResultObject : public OgreObject
{
    OGRE_DECLARE_CLASS(SelectorResultObject)

public:
    explicit SelectorResultObject(const TOgreName& name) : OgreObject(name) {}
};

using SelectorResultObjectPtr = std::shared_ptr<SelectorResultObject>;

// The registered result of that name, made and registered when none is (any thread).
SelectorResultObjectPtr acquireSelectorResult(const TOgreName& name);
// Drops the holder's reference; the last holder besides the registry takes the entry.
void releaseSelectorResult(SelectorResultObjectPtr& holder);
std::size_t getSelectorResultCount();
} // namespace Ogre
