#pragma once
// Reflected classes for the container tests (records in ContainerTestTypes.cpp).
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/Stream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ContainerTestTypes
{
// Objects that note their destruction.
struct Part : Ogre::OgreObject
{
    OGRE_DECLARE_CLASS(Part)
    using OgreObject::OgreObject;
    static std::vector<std::string> destroyed;
    ~Part() override { destroyed.push_back(getName().toString()); }
};

// A class no Part container may hold.
struct Other : Ogre::OgreObject
{
    OGRE_DECLARE_CLASS(Other)
    using OgreObject::OgreObject;
    ~Other() override { Part::destroyed.push_back("other " + getName().toString()); }
};

// Held by value in reference containers.
struct Record : Ogre::OgreObject
{
    OGRE_DECLARE_CLASS(Record)
    using OgreObject::OgreObject;
    std::int32_t weight = 0;

    bool save(Ogre::Stream& stream) override
    {
        OgreObject::save(stream);
        stream.getSerialiser().write(&weight);
        return true;
    }
    bool load(Ogre::Stream& stream, Ogre::Linker* linker) override
    {
        OgreObject::load(stream, linker);
        stream.getSerialiser().read(&weight);
        return true;
    }
};

// Registers the factories of Part and Other for the life of the object.
struct ScopedFactories
{
    ScopedFactories();
    ~ScopedFactories();
};
} // namespace ContainerTestTypes
