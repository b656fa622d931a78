#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstddef>

namespace Ogre
{
class Stream;

namespace Ext
{
class StreamSerialiser;

// The head of an object's entry in an object-graph stream (its key and name), read
// before the object exists: OGRE makes scene nodes, movable objects and programs only
// with their names, an entity only with its mesh. What a class writes after the name
// can be read through getSerialiser. The stream goes back to the entry's start when the
// head goes, so that the object's own load reads the whole entry.
class EntryHead
{
public:
    explicit EntryHead(Stream& stream);
    ~EntryHead();

    EntryHead(const EntryHead&) = delete;
    EntryHead& operator=(const EntryHead&) = delete;

    const TOgreName& getName() const { return mName; }
    StreamSerialiser& getSerialiser() { return mSerialiser; }

private:
    StreamSerialiser& mSerialiser;
    std::size_t mStart;
    TOgreName mName;
};
} // namespace Ext
} // namespace Ogre
