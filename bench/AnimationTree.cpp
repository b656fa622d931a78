// An animation tree on a skeleton beside OGRE's own animation states: 200 entities of
// 60 bones, each with a 15-node tree (two cross-fading switches over four playing
// leaves of the 4 s clips "Idle" and "Run", four faded-out leaves), per frame the update
// pass, the pose pass and the bone writes; the peer plays the same two clips at half
// weight through an AnimationStateSet and Skeleton::setAnimationState. Counters: µs per
// entity and heap allocations per frame.
#include "engine/animation/entity/AnimEntity.h"
#include "engine/animation/plugin/AnimNodeSystemPlugin.h"
#include "engine/animation/plugin/AnimationRootRegistration.h"
#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/animation/tree/AnimNodeSkeleton.h"
#include "engine/animation/tree/AnimNodeSwitchBlend.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreAnimation.h>
#include <OgreAnimationState.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreKeyFrame.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSkeleton.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "AllocationCounter.h"

namespace
{
const int kEntities = 200;
const int kBones = 60;
const float kFrame = 1.0f / 60.0f;

struct Setup
{
    Setup()
    {
        log.createLog("bench.log", true, false, true);
        log.setLogDetail(Ogre::LL_LOW);
        root.reset(new Ogre::Root("", "", ""));
        properties.reset(new Ogre::PropertySystem);
        Ogre::Ext::startAnimationRootRegistration();
        plugin.initialise();
    }
    Ogre::LogManager log;
    std::unique_ptr<Ogre::Root> root;
    std::unique_ptr<Ogre::PropertySystem> properties;
    Ogre::AnimNodeSystemPlugin plugin;
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

// Six chains of ten bones under one root bone (60 bones), clips "Idle" and "Run" with a
// track on every bone and a key a second.
std::unique_ptr<Ogre::Skeleton> makeSkeleton(int index)
{
    std::unique_ptr<Ogre::Skeleton> skeleton(
        new Ogre::Skeleton(nullptr, "bench" + std::to_string(index), index + 1, "General", true));
    Ogre::Bone* root = skeleton->createBone("B0", 0);
    unsigned short handle = 1;
    for (int chain = 0; chain < 6 && handle < kBones; ++chain)
    {
        Ogre::Bone* parent = root;
        for (int depth = 0; depth < 10 && handle < kBones; ++depth)
        {
            Ogre::Bone* bone = skeleton->createBone("B" + std::to_string(handle), handle);
            ++handle;
            parent->addChild(bone);
            bone->setPosition(0, 1, 0);
            parent = bone;
        }
    }
    skeleton->setBindingPose();
    for (const char* name : {"Idle", "Run"})
    {
        Ogre::Animation* clip = skeleton->createAnimation(name, 4.0f);
        for (unsigned short b = 0; b < skeleton->getNumBones(); ++b)
        {
            Ogre::NodeAnimationTrack* track = clip->createNodeTrack(b, skeleton->getBone(b));
            for (int k = 0; k <= 4; ++k)
            {
                Ogre::TransformKeyFrame* key = track->createNodeKeyFrame(float(k));
                key->setTranslate(Ogre::Vector3(0.01f * k, 0, 0));
                key->setRotation(Ogre::Quaternion(Ogre::Degree(5.0f * k), Ogre::Vector3::UNIT_Z));
            }
        }
    }
    return skeleton;
}

template <class T = Ogre::AnimNode> T* make(const char* className, std::vector<Ogre::AnimNode*>& owned)
{
    T* node = T::castFrom(Ogre::OgreObject::createObject(Ogre::TOgreName(className), Ogre::TOgreName("n")));
    owned.push_back(node);
    return node;
}

struct TreeEntity
{
    std::unique_ptr<Ogre::Skeleton> skeleton;
    Ogre::Ext::SkeletonInstance instance;
    Ogre::AnimEntity entity;
    std::vector<Ogre::AnimNode*> nodes;
    std::vector<Ogre::AnimNodeSwitchBlend*> switches;

    explicit TreeEntity(int index) : skeleton(makeSkeleton(index))
    {
        instance.setSkeleton(skeleton.get());
        entity.setAnimState(std::make_shared<Ogre::AnyValueSet>());
        Ogre::AnimNode* root = make("AnimNodeBlendBase", nodes);
        for (int s = 0; s < 2; ++s)
        {
            auto* sw = make<Ogre::AnimNodeSwitchBlend>("AnimNodeSwitchBlend", nodes);
            switches.push_back(sw);
            root->addInput(sw);
            for (const char* clip : {"Idle", "Run"})
            {
                Ogre::AnimNode* single = make("AnimNodeSingleInput", nodes);
                auto* leaf = make<Ogre::AnimNodeSkeleton>("AnimNodeSkeleton", nodes);
                leaf->setAnimName(Ogre::TOgreName(clip));
                single->addInput(leaf);
                sw->addInput(single);
            }
        }
        for (int i = 0; i < 4; ++i)
        {
            auto* idle = make<Ogre::AnimNodeSkeleton>("AnimNodeSkeleton", nodes);
            idle->setAnimName(Ogre::TOgreName("Idle"));
            idle->setWeight(0.0f);
            root->addInput(idle);
        }
        instance.setTreeRoot(root);
        // Bound as the entity binds it: the instance first, then attach from the root.
        entity.setSkeletonInstance(&instance);
        root->attach(&entity);
        for (Ogre::AnimNode* node : nodes)
            node->play();
        for (Ogre::AnimNodeSwitchBlend* sw : switches)
            sw->setActiveInput(1, 1000.0f); // a long cross-fade keeps both leaves visible
    }
    ~TreeEntity()
    {
        for (Ogre::AnimNode* node : nodes)
            node->clearInputs();
        for (Ogre::AnimNode* node : nodes)
            Ogre::OgreObject::destroyObject(node);
    }
};

void TreeOnSkeleton(benchmark::State& state)
{
    setup();
    std::vector<std::unique_ptr<TreeEntity>> entities;
    for (int i = 0; i < kEntities; ++i)
        entities.emplace_back(new TreeEntity(i));
    unsigned long frame = 0;
    long allocations = 0;
    for (auto _ : state)
    {
        ++frame;
        const long before = g_allocations.load();
        for (auto& e : entities)
        {
            static_cast<Ogre::AnimNode*>(e->instance.getTreeRoot())->update(kFrame, 1.0f);
            e->instance.applyTree(frame);
        }
        allocations += g_allocations.load() - before;
    }
    state.counters["us_per_entity"] =
        benchmark::Counter(double(state.iterations()) * kEntities,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(TreeOnSkeleton)->Unit(benchmark::kMillisecond);

struct StateEntity
{
    std::unique_ptr<Ogre::Skeleton> skeleton;
    Ogre::AnimationStateSet states;
    explicit StateEntity(int index) : skeleton(makeSkeleton(index))
    {
        skeleton->_initAnimationState(&states);
        for (const char* clip : {"Idle", "Run"})
        {
            Ogre::AnimationState* s = states.getAnimationState(clip);
            s->setEnabled(true);
            s->setWeight(0.5f);
            s->setLoop(true);
        }
    }
};

void OgreAnimationStates(benchmark::State& state)
{
    setup();
    std::vector<std::unique_ptr<StateEntity>> entities;
    for (int i = 0; i < kEntities; ++i)
        entities.emplace_back(new StateEntity(i));
    long allocations = 0;
    for (auto _ : state)
    {
        const long before = g_allocations.load();
        for (auto& e : entities)
        {
            for (const char* clip : {"Idle", "Run"})
                e->states.getAnimationState(clip)->addTime(kFrame);
            e->skeleton->setAnimationState(e->states);
            e->skeleton->_updateTransforms();
        }
        allocations += g_allocations.load() - before;
    }
    state.counters["us_per_entity"] =
        benchmark::Counter(double(state.iterations()) * kEntities,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(OgreAnimationStates)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
