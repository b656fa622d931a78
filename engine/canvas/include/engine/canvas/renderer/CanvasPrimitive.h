#pragma once
#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <cstdint>

namespace Ogre
{
class ISprite;

// One batch of the canvas renderer: a run of vertices that share their render state.
struct CanvasPrimitive
{
    ISprite* owner = nullptr;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::int32_t operationType = 4;
    std::int32_t polygonMode = 3;
    std::int32_t sourceFactor = 0;
    std::int32_t destFactor = 1;
    bool depthCheck = true;
    TexturePtr texture;
};
} // namespace Ogre
