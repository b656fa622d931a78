#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ogre
{
class OgreObject;

// The load record of one object read from an object-graph stream: the keys of the
// objects it refers to, appended by its load and taken back in the same order by its
// postLoad.
class Linker : public Ext::GeneralAllocatedObject
{
public:
    explicit Linker(OgreObject* object) : mObject(object) {}

    OgreObject* getObject() const { return mObject; }
    void addReference(std::uint32_t key) { mReferences.push_back(key); }
    // The first key on the first call, the following keys on later calls, 0 once the
    // list is exhausted.
    std::uint32_t nextReference();

    const std::vector<std::uint32_t, STLAllocator<std::uint32_t>>& getReferences() const { return mReferences; }

private:
    OgreObject* mObject;
    std::vector<std::uint32_t, STLAllocator<std::uint32_t>> mReferences;
    bool mRestart = true;
    std::size_t mCursor = 0;
};
} // namespace Ogre
