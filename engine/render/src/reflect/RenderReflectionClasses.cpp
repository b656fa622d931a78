// The class records of the reflected rendering-core classes and the texture effects,
// registered from one table, and the binding of OGRE's types to their records.
#include "engine/core/object/ExternalClassInfo.h"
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
#include "engine/render/scene/CameraAdapter.h"
#include "engine/render/scene/FrustumAdapter.h"
#include "engine/render/scene/MeshAdapter.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/render/scene/NodeAdapter.h"
#include "engine/render/scene/SceneManagerAdapter.h"
#include "engine/render/scene/SceneNodeAdapter.h"
#include "engine/render/scene/SubMeshAdapter.h"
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

#include <OgreGpuProgram.h>
#include <OgreGpuProgramParams.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreCamera.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreBillboardSet.h>
#include <OgreParticleSystem.h>
#include <OgreParticleAffector.h>
#include <OgreParticleSystemRenderer.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(Ext::MaterialAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::TechniqueAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::PassAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::TextureUnitStateAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::GpuProgramAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::GpuProgramParametersAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::NodeAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::SceneNodeAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::MovableObjectAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::FrustumAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::CameraAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::ViewportAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::SceneManagerAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::MeshAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::SubMeshAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::EntityAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::SubEntityAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::SkeletonAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::SkeletonInstanceAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::BoneAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::AnimationAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::AnimationStateAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::AnimationStateSetAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::ParticleAffectorAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::ParticleSystemRendererAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::BillboardParticleRendererAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::BillboardSetAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::ParticleSystemAdapter);
OGRE_DEFINE_CLASS_RECORD(Ext::HighLevelGpuProgramAdapter);
OGRE_DEFINE_CLASS_RECORD(TextureEffect);
OGRE_DEFINE_CLASS_RECORD(UVEffect);
OGRE_DEFINE_CLASS_RECORD(UVScrollEffect);
OGRE_DEFINE_CLASS_RECORD(UScrollEffect);
OGRE_DEFINE_CLASS_RECORD(VScrollEffect);
OGRE_DEFINE_CLASS_RECORD(RotateEffect);
OGRE_DEFINE_CLASS_RECORD(TransformEffect);
OGRE_DEFINE_CLASS_RECORD(TextureUVAnimationEffect);
OGRE_DEFINE_CLASS_RECORD(EnviromentMapEffect);
OGRE_DEFINE_CLASS_RECORD(ProjectiveTextureEffect);

namespace
{
// The adapters of OGRE's resources are no engine resources (Ext::Resource): their
// records hang under OgreObject, while their property sets name "Resource" as base.
const ClassRegistration s_reflectionClasses[] = {
    {&Ext::MaterialAdapter::msClassInfo, "Material", &OgreObject::msClassInfo},
    {&Ext::TechniqueAdapter::msClassInfo, "Technique", &OgreObject::msClassInfo},
    {&Ext::PassAdapter::msClassInfo, "Pass", &OgreObject::msClassInfo},
    {&Ext::TextureUnitStateAdapter::msClassInfo, "TextureUnitState", &OgreObject::msClassInfo},
    {&Ext::GpuProgramAdapter::msClassInfo, "GpuProgram", &OgreObject::msClassInfo},
    {&Ext::GpuProgramParametersAdapter::msClassInfo, "GpuProgramParameters", &OgreObject::msClassInfo},
    {&Ext::NodeAdapter::msClassInfo, "Node", &OgreObject::msClassInfo},
    {&Ext::MovableObjectAdapter::msClassInfo, "MovableObject", &OgreObject::msClassInfo},
    {&Ext::ViewportAdapter::msClassInfo, "Viewport", &OgreObject::msClassInfo},
    {&Ext::SceneManagerAdapter::msClassInfo, "SceneManager", &OgreObject::msClassInfo},
    {&Ext::MeshAdapter::msClassInfo, "Mesh", &OgreObject::msClassInfo},
    {&Ext::SubMeshAdapter::msClassInfo, "SubMesh", &OgreObject::msClassInfo},
    {&Ext::SceneNodeAdapter::msClassInfo, "SceneNode", &Ext::NodeAdapter::msClassInfo},
    {&Ext::FrustumAdapter::msClassInfo, "Frustum", &Ext::MovableObjectAdapter::msClassInfo},
    {&Ext::CameraAdapter::msClassInfo, "Camera", &Ext::FrustumAdapter::msClassInfo},
    {&Ext::EntityAdapter::msClassInfo, "Entity", &Ext::MovableObjectAdapter::msClassInfo},
    {&Ext::SubEntityAdapter::msClassInfo, "SubEntity", &OgreObject::msClassInfo},
    {&Ext::SkeletonAdapter::msClassInfo, "Skeleton", &OgreObject::msClassInfo},
    {&Ext::SkeletonInstanceAdapter::msClassInfo, "SkeletonInstance", &Ext::SkeletonAdapter::msClassInfo},
    {&Ext::BoneAdapter::msClassInfo, "Bone", &Ext::NodeAdapter::msClassInfo},
    {&Ext::AnimationAdapter::msClassInfo, "OgreAnimation", &OgreObject::msClassInfo},
    {&Ext::AnimationStateAdapter::msClassInfo, "AnimationState", &OgreObject::msClassInfo},
    {&Ext::AnimationStateSetAdapter::msClassInfo, "AnimationStateSet", &OgreObject::msClassInfo},
    {&Ext::ParticleAffectorAdapter::msClassInfo, "ParticleAffector", &OgreObject::msClassInfo},
    {&Ext::ParticleSystemRendererAdapter::msClassInfo, "ParticleSystemRenderer", &OgreObject::msClassInfo},
    {&Ext::BillboardParticleRendererAdapter::msClassInfo, "BillboardParticleRenderer",
     &Ext::ParticleSystemRendererAdapter::msClassInfo},
    {&Ext::HighLevelGpuProgramAdapter::msClassInfo, "HighLevelGpuProgram", &Ext::GpuProgramAdapter::msClassInfo},
    {&Ext::BillboardSetAdapter::msClassInfo, "BillboardSet", &Ext::MovableObjectAdapter::msClassInfo},
    {&Ext::ParticleSystemAdapter::msClassInfo, "ParticleSystem", &Ext::MovableObjectAdapter::msClassInfo},
    {&TextureEffect::msClassInfo, "TextureEffect", &OgreObject::msClassInfo},
    {&UVEffect::msClassInfo, "UVEffect", &TextureEffect::msClassInfo},
    {&TransformEffect::msClassInfo, "TransformEffect", &TextureEffect::msClassInfo},
    {&TextureUVAnimationEffect::msClassInfo, "TextureUVAnimationEffect", &TextureEffect::msClassInfo},
    {&EnviromentMapEffect::msClassInfo, "EnviromentMapEffect", &TextureEffect::msClassInfo},
    {&ProjectiveTextureEffect::msClassInfo, "ProjectiveTextureEffect", &TextureEffect::msClassInfo},
    {&UVScrollEffect::msClassInfo, "UVScrollEffect", &UVEffect::msClassInfo},
    {&UScrollEffect::msClassInfo, "UScrollEffect", &UVEffect::msClassInfo},
    {&VScrollEffect::msClassInfo, "VScrollEffect", &UVEffect::msClassInfo},
    {&RotateEffect::msClassInfo, "RotateEffect", &UVEffect::msClassInfo},
};

bool registerAll()
{
    ClassInfo::registerClasses(s_reflectionClasses);
    ExternalClassInfo::bind(typeid(Material), &Ext::MaterialAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Technique), &Ext::TechniqueAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Pass), &Ext::PassAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(TextureUnitState), &Ext::TextureUnitStateAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(GpuProgram), &Ext::GpuProgramAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(GpuProgramParameters), &Ext::GpuProgramParametersAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Node), &Ext::NodeAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(SceneNode), &Ext::SceneNodeAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(MovableObject), &Ext::MovableObjectAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Frustum), &Ext::FrustumAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Camera), &Ext::CameraAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Viewport), &Ext::ViewportAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(SceneManager), &Ext::SceneManagerAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Mesh), &Ext::MeshAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(SubMesh), &Ext::SubMeshAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Entity), &Ext::EntityAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(SubEntity), &Ext::SubEntityAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Skeleton), &Ext::SkeletonAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(SkeletonInstance), &Ext::SkeletonInstanceAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Bone), &Ext::BoneAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(Animation), &Ext::AnimationAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(AnimationState), &Ext::AnimationStateAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(AnimationStateSet), &Ext::AnimationStateSetAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(ParticleAffector), &Ext::ParticleAffectorAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(ParticleSystemRenderer), &Ext::ParticleSystemRendererAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(HighLevelGpuProgram), &Ext::HighLevelGpuProgramAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(BillboardSet), &Ext::BillboardSetAdapter::msClassInfo);
    ExternalClassInfo::bind(typeid(ParticleSystem), &Ext::ParticleSystemAdapter::msClassInfo);
    return true;
}

const bool s_registered = registerAll();
} // namespace
} // namespace Ogre
