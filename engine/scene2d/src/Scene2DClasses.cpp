// The class records of the 2D scene system, registered from one table.
#include "engine/scene2d/instance/IObjectInstance.h"
#include "engine/scene2d/instance/ImageObjectHitTestUserData.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/instance/ThreeDObjectInstanceKinds.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/scene/Scene2DResource.h"
#include "engine/scene2d/resource/AniTextureRecord.h"
#include "engine/scene2d/resource/EffectObjectResource.h"
#include "engine/scene2d/resource/MaterialObjectResource.h"
#include "engine/scene2d/resource/MeshObjectResource.h"
#include "engine/scene2d/resource/SequenceImageObjectResource.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(IScene2D);
OGRE_DEFINE_CLASS_RECORD(Scene2DResource);
OGRE_DEFINE_CLASS_RECORD(Scene2D);
OGRE_DEFINE_CLASS_RECORD(IObjectInstance);
OGRE_DEFINE_CLASS_RECORD(ObjectInstance);
OGRE_DEFINE_CLASS_RECORD(ImageObjectInstance);
OGRE_DEFINE_CLASS_RECORD(ThreeDObjectInstance);
OGRE_DEFINE_CLASS_RECORD(StaticImageObjectInstance);
OGRE_DEFINE_CLASS_RECORD(MaterialObjectInstance);
OGRE_DEFINE_CLASS_RECORD(SequenceImageObjectInstance);
OGRE_DEFINE_CLASS_RECORD(MeshObjectInstance);
OGRE_DEFINE_CLASS_RECORD(EffectObjectInstance);
OGRE_DEFINE_CLASS_RECORD(ImageObjectHitTestUserData);
OGRE_DEFINE_CLASS_RECORD(IObjectResource);
OGRE_DEFINE_CLASS_RECORD(ObjectResource);
OGRE_DEFINE_CLASS_RECORD(ImageObjectResource);
OGRE_DEFINE_CLASS_RECORD(StaticImageObjectResource);
OGRE_DEFINE_CLASS_RECORD(MaterialObjectResource);
OGRE_DEFINE_CLASS_RECORD(SequenceImageObjectResource);
OGRE_DEFINE_CLASS_RECORD(ThreeDObjectResource);
OGRE_DEFINE_CLASS_RECORD(MeshObjectResource);
OGRE_DEFINE_CLASS_RECORD(EffectObjectResource);
OGRE_DEFINE_CLASS_RECORD(AniTextureRecord);

namespace
{
const ClassRegistration s_scene2DClasses[] = {
    {&IScene2D::msClassInfo, "IScene2D", &OgreObject::msClassInfo},
    {&Scene2DResource::msClassInfo, "Scene2DResource", &Ext::Resource::msClassInfo},
    {&Scene2D::msClassInfo, "Scene2D", &IScene2D::msClassInfo},
    {&IObjectInstance::msClassInfo, "IObjectInstance", &OgreObject::msClassInfo},
    {&ObjectInstance::msClassInfo, "ObjectInstance", &IObjectInstance::msClassInfo},
    {&ImageObjectInstance::msClassInfo, "ImageObjectInstance", &ObjectInstance::msClassInfo},
    {&ThreeDObjectInstance::msClassInfo, "ThreeDObjectInstance", &ObjectInstance::msClassInfo},
    {&StaticImageObjectInstance::msClassInfo, "StaticImageObjectInstance", &ImageObjectInstance::msClassInfo},
    {&MaterialObjectInstance::msClassInfo, "MaterialObjectInstance", &ImageObjectInstance::msClassInfo},
    {&SequenceImageObjectInstance::msClassInfo, "SequenceImageObjectInstance", &ImageObjectInstance::msClassInfo},
    {&MeshObjectInstance::msClassInfo, "MeshObjectInstance", &ThreeDObjectInstance::msClassInfo},
    {&EffectObjectInstance::msClassInfo, "EffectObjectInstance", &ThreeDObjectInstance::msClassInfo},
    {&ImageObjectHitTestUserData::msClassInfo, "ImageObjectHitTestUserData", &OgreObject::msClassInfo},
    {&IObjectResource::msClassInfo, "IObjectResource", &Ext::Resource::msClassInfo},
    {&ObjectResource::msClassInfo, "ObjectResource", &IObjectResource::msClassInfo},
    {&ImageObjectResource::msClassInfo, "ImageObjectResource", &ObjectResource::msClassInfo},
    {&StaticImageObjectResource::msClassInfo, "StaticImageObjectResource", &ImageObjectResource::msClassInfo},
    {&MaterialObjectResource::msClassInfo, "MaterialObjectResource", &ImageObjectResource::msClassInfo},
    {&SequenceImageObjectResource::msClassInfo, "SequenceImageObjectResource", &ImageObjectResource::msClassInfo},
    {&ThreeDObjectResource::msClassInfo, "ThreeDObjectResource", &ObjectResource::msClassInfo},
    {&MeshObjectResource::msClassInfo, "MeshObjectResource", &ThreeDObjectResource::msClassInfo},
    {&EffectObjectResource::msClassInfo, "EffectObjectResource", &ThreeDObjectResource::msClassInfo},
    {&AniTextureRecord::msClassInfo, "AniTextureRecord", &OgreObject::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_scene2DClasses), true);
} // namespace
} // namespace Ogre
