#include "engine/sceneobjects/SelectorObjectSeter.h"

#include "engine/effect/GeneralEffect.h"
#include "engine/render/pick/SelectorBinding.h"
#include "engine/sceneobjects/EEffectObject.h"
#include "engine/sceneobjects/EEntityObject.h"

#include <OgreEntity.h>

namespace Ogre
{
bool SelectorObjectSeter::visit(EObject* object, int)
{
    if (EEntityObject* entityObject = EEntityObject::castFrom(object))
    {
        if (Entity* entity = entityObject->getEntity())
            Ext::setSelectorObject(*entity, mSelector);
    }
    else if (EEffectObject* effectObject = EEffectObject::castFrom(object))
    {
        if (GeneralEffect* effect = effectObject->getEffect())
            Ext::setSelectorObject(*effect, mSelector);
    }
    return true;
}
} // namespace Ogre
