#pragma once
#include "engine/core/object/OgreObject.h"

#include <string>

namespace Ogre
{
// Rides on a hit-test line sprite so that picking knows whose line it hit.
class ISprite;

class ImageObjectHitTestUserData : public OgreObject
{
    OGRE_DECLARE_CLASS(ImageObjectHitTestUserData)

public:
    ImageObjectHitTestUserData(OgreObject* owner, const std::string& part, std::int32_t index)
        : owner(owner), part(part), index(index)
    {
    }

    // Frees the record a line sprite carries, then the sprite through its canvas.
    static void destroyLine(ISprite* line);

    OgreObject* owner = nullptr;
    std::string typeName = "ImageObjectCollisionUserData";
    std::int32_t reserved = 0;
    std::string part;
    std::string reservedText;
    std::int32_t index = 0;
    std::int32_t kind = 5;
};
} // namespace Ogre
