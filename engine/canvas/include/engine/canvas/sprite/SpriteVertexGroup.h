#pragma once
#include "engine/canvas/sprite/SpriteVertex.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <cstdint>
#include <list>
#include <vector>

namespace Ogre
{
class ISprite;

// One draw call's worth of sprite geometry with its render state. Numbers are OGRE's:
// operation type (1 point list ... 6 triangle fan), polygon mode (1 points, 2 wireframe,
// 3 solid) and scene blend factors.
struct SpriteVertexGroup
{
    // The sprite whose transform applies; stamped after every rebuild.
    ISprite* owner = nullptr;
    std::int32_t operationType = 4;
    std::int32_t polygonMode = 3;
    std::int32_t sourceFactor = 7;
    std::int32_t destFactor = 9;
    bool depthCheck = false;
    TexturePtr texture;
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint16_t> indices;
};

using SpriteVertexGroupList = std::list<SpriteVertexGroup>;
} // namespace Ogre
