#include "engine/animation/reflect/NodeAnimationTrackKey.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/Vector3Property.h"

#include <memory>

namespace Ogre
{
void NodeAnimationTrackKey::createPropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return;
    using K = NodeAnimationTrackKey;
    const TOgreName className("NodeAnimationTrackKey");
    std::unique_ptr<PropertySet> set(new PropertySet(className, TOgreName()));
    set->addProperty(new Vector3Property(NodePropertySetBuilder::offsetOf(&K::translation), sizeof(Vector3), 0,
                                         TOgreName("位置"), "位置", className, nullptr));
    set->addProperty(new Vector3Property(NodePropertySetBuilder::offsetOf(&K::scale), sizeof(Vector3), 0,
                                         TOgreName("缩放"), "缩放", className, nullptr));
    set->addProperty(new QuaternionProperty(NodePropertySetBuilder::offsetOf(&K::rotation), sizeof(Quaternion), 0,
                                            TOgreName("旋转"), "旋转", className, nullptr));
    system->registerPropertySet(set.get());
    set.release();
}
} // namespace Ogre
