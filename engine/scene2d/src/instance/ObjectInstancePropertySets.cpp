#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/PropertyNotifier.h"
#include "engine/core/proptype/QuaternionProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/instance/ThreeDObjectInstanceKinds.h"

namespace Ogre
{
namespace
{
// Instance classes and their bases, in registration order.
const char* const INSTANCE_CLASSES[][2] = {
    {"IObjectInstance", nullptr},
    {"ObjectInstance", "IObjectInstance"},
    {"ImageObjectInstance", "ObjectInstance"},
    {"ThreeDObjectInstance", "ObjectInstance"},
    {"StaticImageObjectInstance", "ImageObjectInstance"},
    {"MaterialObjectInstance", "ImageObjectInstance"},
    {"SequenceImageObjectInstance", "ImageObjectInstance"},
    {"MeshObjectInstance", "ThreeDObjectInstance"},
    {"EffectObjectInstance", "ThreeDObjectInstance"},
};
} // namespace

class ObjectInstancePropertySets
{
public:
    static void define(PropertySystem& system)
    {
        using B = NodePropertySetBuilder;
        const TOgreName group;
        for (const auto& entry : INSTANCE_CLASSES)
        {
            const TOgreName className(entry[0]);
            if (system.getPropertySet(className))
                continue;
            auto* set = new PropertySet(className, entry[1] ? TOgreName(entry[1]) : TOgreName());
            const std::string name = entry[0];
            if (name == "ObjectInstance")
            {
                set->addProperty(new Vector2Property(
                    B::offsetOf(&ObjectInstance::mPixelProperty), sizeof(Vector2), 0, TOgreName("PixelPosition"),
                    "当前物件的像素坐标，设置这个坐标，会自动设置逻辑坐标，是关联的", group,
                    PropertyNotifier<ObjectInstance>::create(&ObjectInstance::applyPixelProperty)));
            }
            else if (name == "ImageObjectInstance")
            {
                set->addProperty(new Vector3Property(B::offsetOf(&ImageObjectInstance::mScale), sizeof(Vector3), 0,
                                                     TOgreName("Scale"), "放缩", group));
            }
            else if (name == "ThreeDObjectInstance")
            {
                auto dirty = [] {
                    return PropertyNotifier<ThreeDObjectInstance>::create(&ThreeDObjectInstance::markTransformDirty);
                };
                set->addProperty(new Vector3Property(B::offsetOf(&ThreeDObjectInstance::mScale), sizeof(Vector3), 0,
                                                     TOgreName("Scale"), "放缩", group, dirty()));
                set->addProperty(new QuaternionProperty(B::offsetOf(&ThreeDObjectInstance::mOrientation),
                                                        sizeof(Quaternion), 0, TOgreName("Quaternion"), "旋转", group,
                                                        dirty()));
            }
            system.registerPropertySet(set);
        }
    }
};

void ObjectInstance::definePropertySets()
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        ObjectInstancePropertySets::define(*system);
}

void ObjectInstance::undefinePropertySets()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return;
    for (const auto& entry : INSTANCE_CLASSES)
        system->unregisterPropertySet(TOgreName(entry[0]));
}
} // namespace Ogre
