#include "engine/render/reflect/RenderReflection.h"
#include "engine/render/scene/SubMeshAdapter.h"

#include "engine/core/object/ObjectFactory.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/effect/EnviromentMapEffect.h"
#include "engine/render/effect/ProjectiveTextureEffect.h"
#include "engine/render/effect/RotateEffect.h"
#include "engine/render/effect/TextureUVAnimationEffect.h"
#include "engine/render/effect/TransformEffect.h"
#include "engine/render/effect/UScrollEffect.h"
#include "engine/render/effect/UVScrollEffect.h"
#include "engine/render/effect/VScrollEffect.h"
#include "engine/render/gpu/GpuProgramAdapter.h"
#include "engine/render/gpu/GpuProgramParametersAdapter.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/render/material/TechniqueAdapter.h"
#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/render/material/MaterialFactory.h"
#include "engine/render/material/PassFactory.h"
#include "engine/render/material/TechniqueFactory.h"
#include "engine/render/material/TextureUnitStateFactory.h"
#include "engine/render/scene/CameraAdapter.h"
#include "engine/render/scene/FrustumAdapter.h"
#include "engine/render/scene/MeshAdapter.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/render/scene/NodeAdapter.h"
#include "engine/render/scene/SceneManagerAdapter.h"
#include "engine/render/scene/SceneNodeAdapter.h"
#include "engine/render/scene/ViewportAdapter.h"
#include "engine/render/gpu/HighLevelGpuProgramAdapter.h"
#include "engine/render/particle/BillboardParticleRendererAdapter.h"
#include "engine/render/particle/BillboardSetAdapter.h"
#include "engine/render/particle/ParticleSystemAdapter.h"
#include "engine/render/particle/ParticleAffectorAdapter.h"
#include "engine/render/scene/EntityAdapter.h"
#include "engine/render/scene/SubEntityAdapter.h"
#include "engine/render/skeleton/AnimationAdapter.h"
#include "engine/render/skeleton/AnimationStateAdapter.h"
#include "engine/render/skeleton/AnimationStateSetAdapter.h"
#include "engine/render/skeleton/BoneAdapter.h"
#include "engine/render/skeleton/SkeletonInstanceAdapter.h"

namespace Ogre
{
namespace Ext
{
namespace
{
template <class T>
void registerFactory()
{
    if (!OgreObject::hasFactory(T::getStaticClassInfo()->getName()))
        OgreObject::registerOgreFactory(T::getStaticClassInfo(), new TObjectFactory<T>());
}

template <class T>
void unregisterFactory()
{
    OgreObject::destroyFactory(T::getStaticClassInfo());
}
} // namespace

void RenderReflection::createPropertySets()
{
    MaterialAdapter::createPropertySet();
    TechniqueAdapter::createPropertySet();
    PassAdapter::createPropertySet();
    TextureUnitStateAdapter::createPropertySet();
    GpuProgramAdapter::createPropertySet();
    GpuProgramParametersAdapter::createPropertySet();
    NodeAdapter::createPropertySet();
    SceneNodeAdapter::createPropertySet();
    FrustumAdapter::createPropertySet();
    CameraAdapter::createPropertySet();
    ViewportAdapter::createPropertySet();
    SceneManagerAdapter::createPropertySet();
    MovableObjectAdapter::createPropertySet();
    MeshAdapter::createPropertySet();
    HighLevelGpuProgramAdapter::createPropertySet();
    EntityAdapter::createPropertySet();
    SubEntityAdapter::createPropertySet();
    SkeletonAdapter::createPropertySet();
    SkeletonInstanceAdapter::createPropertySet();
    BoneAdapter::createPropertySet();
    AnimationAdapter::createPropertySet();
    AnimationStateAdapter::createPropertySet();
    AnimationStateSetAdapter::createPropertySet();
    ParticleAffectorAdapter::createPropertySet();
    ParticleSystemRendererAdapter::createPropertySet();
    BillboardParticleRendererAdapter::createPropertySet();
    BillboardSetAdapter::createPropertySet();
    ParticleSystemAdapter::createPropertySet();
    TextureEffect::createPropertySet();
    UVEffect::createPropertySet();
    UVScrollEffect::createPropertySet();
    UScrollEffect::createPropertySet();
    VScrollEffect::createPropertySet();
    RotateEffect::createPropertySet();
    TransformEffect::createPropertySet();
    TextureUVAnimationEffect::createPropertySet();
    EnviromentMapEffect::createPropertySet();
    ProjectiveTextureEffect::createPropertySet();
    SubMeshAdapter::createPropertySet();
}

void RenderReflection::removePropertySets()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system)
        return;
    static const char* const sets[] = {
        "ParticleSystem", "BillboardSet", "BillboardParticleRenderer", "ParticleSystemRenderer", "ParticleAffector", "AnimationStateSet",
        "AnimationState", "Animation", "Bone", "SkeletonInstance", "Skeleton", "SubEntity", "Entity",
        "HighLevelGpuProgram", "ProjectiveTextureEffect", "EnviromentMapEffect", "TextureUVAnimationEffect", "TransformEffect",
        "RotateEffect", "VScrollEffect", "UScrollEffect", "UVScrollEffect", "UVEffect", "TextureEffect", "Mesh",
        "MovableObject", "SceneManager", "Viewport", "Camera", "Frustum", "SceneNode", "Node",
        "GpuProgramParameters", "GpuProgram", "TextureUnitState", "Pass", "Technique", "Material",
        "SubMesh",
    };
    for (const char* name : sets)
        system->unregisterPropertySet(TOgreName(name));
}

void RenderReflection::registerFactories()
{
    if (!OgreObject::hasFactory(MaterialAdapter::getStaticClassInfo()->getName()))
        OgreObject::registerOgreFactory(MaterialAdapter::getStaticClassInfo(), new MaterialFactory());
    if (!OgreObject::hasFactory(TechniqueAdapter::getStaticClassInfo()->getName()))
        OgreObject::registerOgreFactory(TechniqueAdapter::getStaticClassInfo(), new TechniqueFactory());
    if (!OgreObject::hasFactory(PassAdapter::getStaticClassInfo()->getName()))
        OgreObject::registerOgreFactory(PassAdapter::getStaticClassInfo(), new PassFactory());
    if (!OgreObject::hasFactory(TextureUnitStateAdapter::getStaticClassInfo()->getName()))
        OgreObject::registerOgreFactory(TextureUnitStateAdapter::getStaticClassInfo(), new TextureUnitStateFactory());
    registerFactory<TextureEffect>();
    registerFactory<UVScrollEffect>();
    registerFactory<UScrollEffect>();
    registerFactory<VScrollEffect>();
    registerFactory<RotateEffect>();
    registerFactory<TransformEffect>();
    registerFactory<TextureUVAnimationEffect>();
    registerFactory<EnviromentMapEffect>();
    registerFactory<ProjectiveTextureEffect>();
}

void RenderReflection::unregisterFactories()
{
    OgreObject::destroyFactory(MaterialAdapter::getStaticClassInfo());
    OgreObject::destroyFactory(TechniqueAdapter::getStaticClassInfo());
    OgreObject::destroyFactory(PassAdapter::getStaticClassInfo());
    OgreObject::destroyFactory(TextureUnitStateAdapter::getStaticClassInfo());
    unregisterFactory<TextureEffect>();
    unregisterFactory<UVScrollEffect>();
    unregisterFactory<UScrollEffect>();
    unregisterFactory<VScrollEffect>();
    unregisterFactory<RotateEffect>();
    unregisterFactory<TransformEffect>();
    unregisterFactory<TextureUVAnimationEffect>();
    unregisterFactory<EnviromentMapEffect>();
    unregisterFactory<ProjectiveTextureEffect>();
}
} // namespace Ext
} // namespace Ogre
