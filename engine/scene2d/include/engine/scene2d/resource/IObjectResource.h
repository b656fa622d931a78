#pragma once
#include "engine/render/resource/Resource.h"

#include <cstdint>

namespace Ogre
{
class IDynamicBlock;
namespace Ext
{
class StreamSerialiser;
}

// The shared description of one kind of object a 2D scene shows (an image, a material,
// a frame sequence, a mesh, an effect); scene objects are instances made from one each.
class IObjectResource : public Ext::Resource
{
    OGRE_DECLARE_CLASS(IObjectResource)

public:
    // The layout the program writes, and reads outside an "ORBF" chunk.
    static constexpr std::uint16_t NEWEST_LAYOUT = 0;

    using Ext::Resource::Resource;

    // The object's footprint of obstacle cells on the walk grid.
    virtual IDynamicBlock* getDynamicBlock() = 0;
    virtual void saveContent(Ext::StreamSerialiser& serialiser) = 0;
    // orbfVersion: the version of the "ORBF" chunk the content is read from, or
    // NEWEST_LAYOUT. A damaged content throws the serialiser's exception.
    virtual void loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion = NEWEST_LAYOUT) = 0;
    // Copies this resource's values into the one the pointer holds (of the same class).
    virtual void copyTo(const ResourcePtr& target) = 0;
    // The record of the instance class made from this kind; null while that class is
    // not registered.
    virtual const ClassInfo* getInstanceClass() const = 0;
};
} // namespace Ogre
