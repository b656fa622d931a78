#include "engine/render/scene/FrustumAdapter.h"

#include "engine/core/proptype/RadianProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/reflect/SizeProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"
#include "engine/render/scene/CameraAdapter.h"

#include <OgreCamera.h>
#include <OgreFrustum.h>

namespace Ogre
{
namespace Ext
{
FrustumAdapter::FrustumAdapter(Frustum* frustum) : MovableObjectAdapter(frustum)
{
}

Frustum& FrustumAdapter::getFrustum() const
{
    return *static_cast<Frustum*>(static_cast<MovableObject*>(mTarget));
}

FrustumAdapter* FrustumAdapter::of(Frustum* frustum)
{
    if (!frustum)
        return nullptr;
    if (auto* camera = dynamic_cast<Camera*>(frustum))
        return CameraAdapter::of(camera);
    return static_cast<FrustumAdapter*>(
        AdapterTable::obtain(static_cast<MovableObject*>(frustum), nullptr, [frustum] { return new FrustumAdapter(frustum); }));
}

void FrustumAdapter::createPropertySet()
{
    using A = FrustumAdapter;
    // OGRE's setters invalidate the frustum themselves.
    RenderPropertySetBuilder<A> b("Frustum", "MovableObject");
    b.table("ProjectType", "投影模式", {{"PT_ORTHOGRAPHIC", 0}, {"PT_PERSPECTIVE", 1}},
            [](A& a) { return std::int32_t(a.getFrustum().getProjectionType()); },
            [](A& a, const std::int32_t& v) { a.getFrustum().setProjectionType(ProjectionType(v)); });
    b.value<RadianProperty, Radian>("Fovy", " Y-方向 视锥夹角", [](A& a) { return a.getFrustum().getFOVy(); },
                                    [](A& a, const Radian& v) { a.getFrustum().setFOVy(v); });
    b.value<RealProperty, float>("NearClip", " 近裁减距离", [](A& a) { return a.getFrustum().getNearClipDistance(); },
                                 [](A& a, const float& v) { a.getFrustum().setNearClipDistance(v); });
    b.value<RealProperty, float>("FarClip", " 远裁减距离", [](A& a) { return a.getFrustum().getFarClipDistance(); },
                                 [](A& a, const float& v) { a.getFrustum().setFarClipDistance(v); });
    b.value<RealProperty, float>("FocalLength", " 焦距,for stereo rendering",
                                 [](A& a) { return a.getFrustum().getFocalLength(); },
                                 [](A& a, const float& v) { a.getFrustum().setFocalLength(v); });
    b.value<RealProperty, float>("Aspect", " 宽高比", [](A& a) { return a.getFrustum().getAspectRatio(); },
                                 [](A& a, const float& v) { a.getFrustum().setAspectRatio(v); }, Property::PF_OUTPUT);
    b.value<SizeProperty, Vector2>(
        "OrthoSize", "平行投影视口宽高",
        [](A& a) { return Vector2(a.getFrustum().getOrthoWindowWidth(), a.getFrustum().getOrthoWindowHeight()); },
        [](A& a, const Vector2& v) {
            if (v.y != 0)
                a.getFrustum().setOrthoWindow(v.x, v.y);
        });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
