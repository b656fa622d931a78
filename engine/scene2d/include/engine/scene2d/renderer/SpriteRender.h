#pragma once
#include <OgrePrerequisites.h>

#include <cstdint>

namespace Ogre
{
class ISprite;

// One entry of the merged draw list: a pass of a 3D renderable or a 2D sprite.
struct SpriteRender
{
    Pass* pass = nullptr;
    Renderable* renderable = nullptr;
    bool transparent = false;
    bool shadow = false;
    ISprite* sprite = nullptr;
    // Screen depth: the larger key is drawn first.
    std::int32_t key = 0;
    // 3D only: the render queue group (kept to 24 bits) above the renderable's priority.
    std::uint32_t priority = 0;

    bool is3D() const { return sprite == nullptr; }
    static std::uint32_t makePriority(std::uint8_t group, std::uint16_t renderablePriority)
    {
        return ((std::uint32_t(group) << 16) & 0xFFFFFFu) | renderablePriority;
    }
};
} // namespace Ogre
