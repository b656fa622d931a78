#pragma once
#include "engine/render/scene/MovableObjectAdapter.h"

namespace Ogre
{
class Frustum;

namespace Ext
{
// The reflected form of an OGRE frustum ("Frustum", under "MovableObject"); cameras
// derive from it.
class FrustumAdapter : public MovableObjectAdapter
{
    OGRE_DECLARE_CLASS(FrustumAdapter)

public:
    explicit FrustumAdapter(Frustum* frustum);

    // A camera gets a CameraAdapter.
    static FrustumAdapter* of(Frustum* frustum);
    static void createPropertySet();

    Frustum& getFrustum() const;
};
} // namespace Ext
} // namespace Ogre
