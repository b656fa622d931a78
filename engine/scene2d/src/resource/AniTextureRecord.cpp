#include "engine/scene2d/resource/AniTextureRecord.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/Vector2Property.h"

#include <OgreException.h>

namespace Ogre
{
AniTextureRecord::AniTextureRecord() : textureName("Default.dds") {}

void AniTextureRecord::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("AniTextureRecord")))
        return;
    using B = NodePropertySetBuilder;
    using R = AniTextureRecord;
    const TOgreName group("AniTextureRecord");
    auto* set = new PropertySet(TOgreName("AniTextureRecord"), TOgreName("OgreObject"));
    set->addProperty(
        new NameProperty(B::offsetOf(&R::textureName), sizeof(TOgreName), 0, TOgreName("TextureName"), "纹理名称", group));
    set->addProperty(
        new Vector2Property(B::offsetOf(&R::leftTop), sizeof(Vector2), 0, TOgreName("LeftTop"), "左上", group));
    set->addProperty(new Vector2Property(B::offsetOf(&R::rightBottom), sizeof(Vector2), 0, TOgreName("RightBottom"),
                                         "右下", group));
    system->registerPropertySet(set);
}

OgreObject* AniTextureRecordFactory::createInstance(const TOgreName&)
{
    return new AniTextureRecord();
}

OgreObject* AniTextureRecordFactory::createAndLoad(Stream&)
{
    ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED, "", "");
}
} // namespace Ogre
