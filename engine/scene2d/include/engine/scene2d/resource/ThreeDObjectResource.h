#pragma once
#include "engine/scene2d/resource/ObjectResource.h"

#include <OgreVector.h>

namespace Ogre
{
// 3D content placed by an anchor.
class ThreeDObjectResource : public ObjectResource
{
    OGRE_DECLARE_CLASS(ThreeDObjectResource)

public:
    // The anchor files of the first three "ORBF" versions stand for: none stored.
    static const Vector2 UNSTORED_ANCHOR;

    using ObjectResource::ObjectResource;

    bool copyValues(ObjectResource& other) const override;

    const Vector2& getAnchor() const { return mAnchor; }
    void setAnchor(const Vector2& anchor) { mAnchor = anchor; }

protected:
    // The anchor of a content read from an "ORBF" chunk of that version.
    void readAnchor(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion);

    Vector2 mAnchor{0, 0};
};
} // namespace Ogre
