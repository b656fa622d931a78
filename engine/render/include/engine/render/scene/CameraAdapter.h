#pragma once
#include "engine/render/scene/FrustumAdapter.h"

namespace Ogre
{
class Camera;

namespace Ext
{
// The reflected form of an OGRE camera ("Camera", under "Frustum").
class CameraAdapter : public FrustumAdapter
{
    OGRE_DECLARE_CLASS(CameraAdapter)

public:
    explicit CameraAdapter(Camera* camera);

    static CameraAdapter* of(Camera* camera);
    static void createPropertySet();

    Camera& getCamera() const;
};
} // namespace Ext
} // namespace Ogre
