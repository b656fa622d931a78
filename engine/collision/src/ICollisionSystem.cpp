#include "engine/collision/ICollisionSystem.h"

namespace Ogre
{
Vector3 CollisionRayHit::worldNormal() const
{
    const Matrix4 transform = object ? object->getWorldTransform() : Matrix4::IDENTITY;
    const Vector3 a = transform * corners[0];
    const Vector3 b = transform * corners[1];
    const Vector3 c = transform * corners[2];
    Vector3 normal = (b - a).crossProduct(c - a);
    const Real length = normal.length();
    return length > 1e-8f ? normal / length : Vector3::ZERO;
}
} // namespace Ogre
