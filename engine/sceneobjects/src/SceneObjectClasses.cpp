// The class records of the scene-object system, registered from one table.
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/sceneobjects/EBodyLayer.h"
#include "engine/sceneobjects/EBodyObject.h"
#include "engine/sceneobjects/EContainerObject.h"
#include "engine/sceneobjects/EEffectLayer.h"
#include "engine/sceneobjects/EEffectObject.h"
#include "engine/sceneobjects/ESelectorObject.h"
#include "engine/sceneobjects/SelectorResultObject.h"
#include "engine/sceneobjects/EEntityObject.h"
#include "engine/sceneobjects/EObject.h"
#include "engine/sceneobjects/EObjectResource.h"
#include "engine/sceneobjects/OffsetInfo.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(EObject);
OGRE_DEFINE_CLASS_RECORD(IEEntityObject);
OGRE_DEFINE_CLASS_RECORD(EEntityObject);
OGRE_DEFINE_CLASS_RECORD(OffsetInfo);
OGRE_DEFINE_CLASS_RECORD(EObjectResource);
OGRE_DEFINE_CLASS_RECORD(EBodyLayer);
OGRE_DEFINE_CLASS_RECORD(EBodyComposerObject);
OGRE_DEFINE_CLASS_RECORD(EBodyObject);
OGRE_DEFINE_CLASS_RECORD(EContainerObject);
OGRE_DEFINE_CLASS_RECORD(ESelectorObject);
OGRE_DEFINE_CLASS_RECORD(EEffectLayer);
OGRE_DEFINE_CLASS_RECORD(EEffectObject);
OGRE_DEFINE_CLASS_RECORD(SelectorResultObject);

namespace
{
const ClassRegistration s_sceneObjectClasses[] = {
    {&EObject::msClassInfo, "EObject", &OgreObject::msClassInfo},
    {&IEEntityObject::msClassInfo, "IEEntityObject", &EObject::msClassInfo},
    {&EEntityObject::msClassInfo, "EEntityObject", &IEEntityObject::msClassInfo},
    {&OffsetInfo::msClassInfo, "OffsetInfo", &OgreObject::msClassInfo},
    {&EObjectResource::msClassInfo, "EObjectResource", &Ext::Resource::msClassInfo},
    {&EBodyLayer::msClassInfo, "EBodyLayer", &OgreObject::msClassInfo},
    {&EBodyComposerObject::msClassInfo, "EBodyComposerObject", &EObject::msClassInfo},
    {&EBodyObject::msClassInfo, "EBodyObject", &EObject::msClassInfo},
    {&EContainerObject::msClassInfo, "EContainerObject", &IEEntityObject::msClassInfo},
    {&ESelectorObject::msClassInfo, "ESelectorObject", &EObject::msClassInfo},
    {&EEffectLayer::msClassInfo, "EEffectLayer", &OgreObject::msClassInfo},
    {&EEffectObject::msClassInfo, "EEffectObject", &EObject::msClassInfo},
    {&SelectorResultObject::msClassInfo, "SelectorResultObject", &OgreObject::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_sceneObjectClasses), true);
} // namespace
} // namespace Ogre
