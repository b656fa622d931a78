#include "engine/scene2d/resource/ThreeDObjectResource.h"

#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
const Vector2 ThreeDObjectResource::UNSTORED_ANCHOR(0, -65535);

bool ThreeDObjectResource::copyValues(ObjectResource& other) const
{
    if (!ObjectResource::copyValues(other))
        return false;
    static_cast<ThreeDObjectResource&>(other).mAnchor = mAnchor;
    return true;
}

void ThreeDObjectResource::readAnchor(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion)
{
    if (orbfVersion != NEWEST_LAYOUT && orbfVersion <= 3)
        mAnchor = UNSTORED_ANCHOR;
    else
        serialiser.read(&mAnchor);
}
} // namespace Ogre
