#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/stream/DataStream.h"

#include <string>

namespace Ogre
{
// Opens the files the font system reads.
class IResourceProvider : public Ext::GeneralAllocatedObject
{
public:
    virtual ~IResourceProvider() = default;
    virtual Ext::DataStreamPtr openResource(const std::string& name) = 0;
};
} // namespace Ogre
