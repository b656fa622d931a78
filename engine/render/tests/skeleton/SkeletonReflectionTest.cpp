#include "engine/render/gpu/HighLevelGpuProgramAdapter.h"
#include "engine/render/particle/ParticleAffectorAdapter.h"
#include "engine/render/scene/EntityAdapter.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/scene/SubEntityAdapter.h"
#include "engine/render/skeleton/AnimationAdapter.h"
#include "engine/render/skeleton/AnimationStateAdapter.h"
#include "engine/render/skeleton/AnimationStateSetAdapter.h"
#include "engine/render/skeleton/BoneAdapter.h"
#include "engine/render/skeleton/SkeletonInstanceAdapter.h"

#include "../ReflectionTestSupport.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreController.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreKeyFrame.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSkeletonInstance.h>
#include <OgreSkeletonManager.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <vector>

using namespace Ogre;

namespace
{
class SkeletonReflection : public RenderTest::RenderFixture
{
protected:
    SkeletonReflection()
    {
        skeleton = SkeletonManager::getSingleton().create("hero.skeleton", RGN_DEFAULT, true);
        Bone* root = skeleton->createBone("root", 0);
        root->createChild(1)->setPosition(0, 1, 0);
        skeleton->setBindingPose();
        // OGRE frees the bones of a loaded skeleton only.
        skeleton->load();
    }
    ~SkeletonReflection() override
    {
        Ext::AdapterTable::clear();
        manager.reset();
        MeshManager::getSingleton().removeAll();
        SkeletonManager::getSingleton().remove(skeleton);
        skeleton.reset();
    }

    // Key frames at the given times on the root bone, translated by their index.
    Animation* animate(float length, const std::vector<float>& times)
    {
        Animation* animation = skeleton->createAnimation("walk" + std::to_string(skeleton->getNumAnimations()), length);
        NodeAnimationTrack* track = animation->createNodeTrack(0, skeleton->getBone(0));
        for (std::size_t i = 0; i < times.size(); ++i)
            track->createNodeKeyFrame(times[i])->setTranslate(Vector3(float(i), 0, 0));
        return animation;
    }
    static std::vector<float> keyTimes(Animation* animation)
    {
        std::vector<float> times;
        NodeAnimationTrack* track = animation->getNodeTrack(0);
        for (unsigned short i = 0; i < track->getNumKeyFrames(); ++i)
        {
            times.push_back(track->getKeyFrame(i)->getTime());
            EXPECT_EQ(track->getNodeKeyFrame(i)->getTranslate().x, float(i)) << "key " << i;
        }
        return times;
    }

    Entity* makeEntity()
    {
        MeshPtr mesh = MeshManager::getSingleton().createManual("hero.mesh", RGN_DEFAULT);
        SubMesh* body = mesh->createSubMesh("body");
        body->useSharedVertices = false;
        body->vertexData = new VertexData();
        body->vertexData->vertexCount = 3;
        body->vertexData->vertexDeclaration->addElement(0, 0, VET_FLOAT3, VES_POSITION);
        body->vertexData->vertexBufferBinding->setBinding(
            0, HardwareBufferManager::getSingleton().createVertexBuffer(12, 3, HardwareBuffer::HBU_STATIC));
        mesh->_setBounds(AxisAlignedBox(-1, -1, -1, 1, 1, 1));
        mesh->setSkeletonName("hero.skeleton");
        mesh->load();
        return manager->createEntity("hero", mesh);
    }

    SkeletonPtr skeleton;
    std::unique_ptr<Ext::SceneManager> manager{new Ext::SceneManager("skeletons")};
};

TEST_F(SkeletonReflection, AnimationLengthRescalesKeyFrames)
{
    struct Case
    {
        float length;
        std::vector<float> keys;
        float newLength;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {1, {0, 0.5f, 1}, 2, {0, 1, 2}},
        {2, {0, 1, 2}, 1, {0, 0.5f, 1}},
        {1, {0, 0.5f, 1}, 1, {0, 0.5f, 1}},
        {0, {0, 0.5f}, 3, {0, 0.5f}}, // a length of 0 cannot scale: keys stay
    };
    for (const Case& c : cases)
    {
        Animation* animation = animate(c.length, c.keys);
        Ext::AnimationAdapter* adapter = Ext::AnimationAdapter::of(animation);
        set(adapter, "AnimationLength", std::to_string(c.newLength));
        EXPECT_FLOAT_EQ(animation->getLength(), c.newLength);
        EXPECT_EQ(keyTimes(animation), c.expected) << c.length << " -> " << c.newLength;
    }
    // There and back again.
    Animation* animation = animate(1, {0, 0.5f, 1});
    Ext::AnimationAdapter* adapter = Ext::AnimationAdapter::of(animation);
    set(adapter, "AnimationLength", "2");
    set(adapter, "AnimationLength", "1");
    EXPECT_EQ(keyTimes(animation), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(get(adapter, "AnimationName"), animation->getName());
}

TEST_F(SkeletonReflection, AutoUpdateKeepsOneControllerDrivenBySpeed)
{
    AnimationStateSet states;
    AnimationState* walk = states.createAnimationState("walk", 0, 10);
    walk->setEnabled(true);
    Ext::AnimationStateSetAdapter* adapter = Ext::AnimationStateSetAdapter::of(&states);
    EXPECT_EQ(get(adapter, "AutoUpdateAnimation"), "false");
    set(adapter, "AutoUpdateSpeed", "2");
    set(adapter, "AutoUpdateAnimation", "true");
    Controller<float>* controller = adapter->getController();
    ASSERT_NE(controller, nullptr);
    set(adapter, "AutoUpdateAnimation", "true");
    EXPECT_EQ(adapter->getController(), controller);
    EXPECT_EQ(get(adapter, "AutoUpdateAnimation"), "true");
    // The controller moves the enabled states by speed x frame time.
    controller->getDestination()->setValue(0.5f);
    EXPECT_FLOAT_EQ(walk->getTimePosition(), 1.0f);
    set(adapter, "AutoUpdateAnimation", "false");
    EXPECT_EQ(adapter->getController(), nullptr);
    EXPECT_EQ(get(adapter, "AutoUpdateAnimation"), "false");
    EXPECT_NE(adapter->mStates.count(TOgreName("walk")), 0u);
    Ext::AnimationStateSetAdapter::forget(&states);
}

TEST_F(SkeletonReflection, StatePropertiesGoThroughOgresSetters)
{
    AnimationStateSet states;
    AnimationState* walk = states.createAnimationState("walk", 0, 4);
    Ext::AnimationStateAdapter* adapter = Ext::AnimationStateAdapter::of(walk);
    const unsigned long clean = states.getDirtyFrameNumber();
    set(adapter, "Weight", "0.5");
    EXPECT_FLOAT_EQ(walk->getWeight(), 0.5f);
    EXPECT_EQ(states.getDirtyFrameNumber(), clean); // disabled: the set stays clean
    set(adapter, "Enabled", "true");
    const unsigned long enabled = states.getDirtyFrameNumber();
    EXPECT_NE(enabled, clean);
    set(adapter, "Weight", "0.25");
    EXPECT_NE(states.getDirtyFrameNumber(), enabled);
    // The position wraps when looping and clamps when not.
    set(adapter, "TimePos", "5");
    EXPECT_FLOAT_EQ(walk->getTimePosition(), 1.0f);
    set(adapter, "Loop", "false");
    set(adapter, "TimePos", "5");
    EXPECT_FLOAT_EQ(walk->getTimePosition(), 4.0f);
    EXPECT_EQ(get(adapter, "Length"), "4");
    EXPECT_EQ(get(adapter, "AnimationName"), "walk");
    Ext::AnimationStateSetAdapter::forget(&states);
}

TEST_F(SkeletonReflection, EntityReachesSubEntitiesSkeletonAndStates)
{
    animate(2, {0, 1});
    Entity* entity = makeEntity();
    ASSERT_TRUE(entity->hasSkeleton());
    Ext::EntityAdapter* adapter = Ext::EntityAdapter::of(entity);
    ASSERT_EQ(adapter->mSubEntities.size(), 1u);
    auto* body = Ext::SubEntityAdapter::castFrom(adapter->mSubEntities[0]);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(get(body, "Name"), "body");
    makeMaterial("skin");
    set(body, "MaterialName", "skin");
    EXPECT_EQ(entity->getSubEntity(0)->getMaterialName(), "skin");
    set(body, "Visible", "false");
    EXPECT_FALSE(entity->getSubEntity(0)->isVisible());
    EXPECT_EQ(get(adapter, "MeshLodIndex"), "0");
    EXPECT_EQ(get(adapter, "VertexProgramInUse"), "false");

    EXPECT_EQ(get(adapter, "SkeletonInstance").rfind("SkeletonInstance", 0), 0u);
    auto* instance = Ext::SkeletonInstanceAdapter::castFrom(Ext::AdapterTable::find(
        static_cast<Skeleton*>(entity->getSkeleton())));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->getMaster(), skeleton.get());
    EXPECT_EQ(instance->mBones.size(), 2u);
    EXPECT_EQ(instance->mRootBones.size(), 1u);
    EXPECT_EQ(instance->mAnimations.size(), 1u);
    EXPECT_EQ(get(instance, "RootAnimNode"), "");
    EXPECT_EQ(get(adapter, "DisplaySkeletonSetting"), "");
    EXPECT_EQ(get(adapter, "EntityHelper"), "");
    EXPECT_EQ(find(adapter, "EntityHelper")->getFlags() & Ext::EntityAdapter::PF_FLAG_32, 32u);

    // A bone reads its binding pose and, through its base, the node's properties.
    auto* bone = Ext::BoneAdapter::castFrom(instance->mBones[1]);
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(get(bone, "BindDerivedInversePosition"), "0 -1 0");
    EXPECT_EQ(get(bone, "Position"), "0 1 0");

    // An object on a bone is listed as the instance's tag point.
    Entity* sword = manager->createEntity("sword", entity->getMesh());
    entity->attachObjectToBone("root", sword);
    instance->refreshChildren();
    EXPECT_EQ(instance->mTagPoints.size(), 1u);

    EXPECT_EQ(get(adapter, "AnimationState").rfind("AnimationStateSet", 0), 0u);
    auto* states = Ext::AnimationStateSetAdapter::castFrom(Ext::AdapterTable::find(entity->getAllAnimationStates()));
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states->mStates.size(), 1u);

    const std::size_t before = Ext::AdapterTable::size();
    Ext::EntityAdapter::forget(entity);
    EXPECT_LT(Ext::AdapterTable::size(), before);
    EXPECT_EQ(Ext::AdapterTable::find(entity->getSubEntity(0)), nullptr);
    EXPECT_EQ(Ext::AdapterTable::find(entity->getAllAnimationStates()), nullptr);
    entity->detachAllObjectsFromBone();
}

TEST_F(SkeletonReflection, SetsHangUnderTheirBases)
{
    struct Case
    {
        const char* className;
        const char* baseName;
        std::size_t size;
    };
    const Case cases[] = {
        {"HighLevelGpuProgram", "GpuProgram", 0}, {"Entity", "MovableObject", 10},
        {"SubEntity", "OgreObject", 4},           {"Skeleton", "Resource", 3},
        {"SkeletonInstance", "Skeleton", 3},      {"Bone", "Node", 3},
        {"Animation", "OgreObject", 2},           {"AnimationState", "OgreObject", 6},
        {"AnimationStateSet", "OgreObject", 3},   {"ParticleAffector", "OgreObject", 1},
        {"ParticleSystemRenderer", "OgreObject", 0}, {"BillboardParticleRenderer", "ParticleSystemRenderer", 1},
    };
    for (const Case& c : cases)
    {
        PropertySet* set = mProperties.getPropertySet(TOgreName(c.className));
        ASSERT_NE(set, nullptr) << c.className;
        EXPECT_EQ(set->getBaseClassName().toString(), c.baseName) << c.className;
        EXPECT_EQ(set->size(), c.size) << c.className;
        // "Animation" names the engine's own animation class; OGRE's goes by "OgreAnimation".
        const char* record = std::string(c.className) == "Animation" ? "OgreAnimation" : c.className;
        EXPECT_NE(ClassInfo::findByName(TOgreName(record)), nullptr) << c.className;
    }
    // A later root defines them anew.
    Ext::RenderReflection::removePropertySets();
    for (const Case& c : cases)
        EXPECT_EQ(mProperties.getPropertySet(TOgreName(c.className)), nullptr) << c.className;
    Ext::RenderReflection::createPropertySets();
    for (const Case& c : cases)
        EXPECT_NE(mProperties.getPropertySet(TOgreName(c.className)), nullptr) << c.className;

    Ext::ParticleAffectorAdapter affector(nullptr);
    EXPECT_EQ(get(&affector, "Activate"), "true");
    set(&affector, "Activate", "false");
    EXPECT_FALSE(affector.mActivate);
}
} // namespace
