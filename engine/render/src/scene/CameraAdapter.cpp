#include "engine/render/scene/CameraAdapter.h"

#include "engine/core/proptype/EularAnglesProperty.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreCamera.h>

namespace Ogre
{
namespace Ext
{
CameraAdapter::CameraAdapter(Camera* camera) : FrustumAdapter(camera)
{
}

Camera& CameraAdapter::getCamera() const
{
    return *static_cast<Camera*>(&getFrustum());
}

CameraAdapter* CameraAdapter::of(Camera* camera)
{
    if (!camera)
        return nullptr;
    return static_cast<CameraAdapter*>(AdapterTable::obtain(static_cast<MovableObject*>(camera), nullptr,
                                                            [camera] { return new CameraAdapter(camera); }));
}

// The camera's own position and orientation are what OGRE 1.12 still offers beside the
// node's; the engine's cameras use them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void CameraAdapter::createPropertySet()
{
    using A = CameraAdapter;
    RenderPropertySetBuilder<A> b("Camera", "Frustum");
    b.value<Vector3Property, Vector3>("Direction", "Camera Direction",
                                      [](A& a) { return a.getCamera().getDirection(); },
                                      [](A& a, const Vector3& v) {
                                          if (v != Vector3::ZERO)
                                              a.getCamera().setDirection(v);
                                      });
    b.value<Vector3Property, Vector3>("Position", "Camera Position", [](A& a) { return a.getCamera().getPosition(); },
                                      [](A& a, const Vector3& v) { a.getCamera().setPosition(v); });
    b.value<EularAnglesProperty, Quaternion>("Orientation", "Camera Rotation",
                                             [](A& a) { return a.getCamera().getOrientation(); },
                                             [](A& a, const Quaternion& q) { a.getCamera().setOrientation(q); });
    b.registerSet();
}
#pragma GCC diagnostic pop
} // namespace Ext
} // namespace Ogre
