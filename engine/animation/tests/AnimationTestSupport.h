#pragma once
// The animation classes registered once for a test program, and a small test skeleton.
#include "engine/animation/plugin/AnimNodeSystemPlugin.h"
#include "engine/animation/resource/AnimTreeResource.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/animation/tree/AnimNodeSkeleton.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/animation/plugin/AnimationRootRegistration.h"
#include "engine/animation/skeleton/ApplyToBoneAtoms.h"
#include "engine/animation/tree/AnimNode.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/property/PropertySystem.h"
#include "EngineTestSupport.h"

#include <OgreControllerManager.h>
#include <OgreRoot.h>

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreKeyFrame.h>
#include <OgreSkeleton.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace AnimTest
{
// The captured engine log of the program (lines of the engine log "3D" and the default).
inline EngineTest::CapturedEngineLog*& capturedLog()
{
    static EngineTest::CapturedEngineLog* log = nullptr;
    return log;
}

// True when some captured line has exactly this text.
inline bool logged(const std::string& text)
{
    for (const EngineTest::LoggedLine& line : capturedLog()->lines())
        if (line.text == text)
            return true;
    return false;
}

// The plug-in the environment initialised.
inline Ogre::AnimNodeSystemPlugin*& environmentPlugin()
{
    static Ogre::AnimNodeSystemPlugin* plugin = nullptr;
    return plugin;
}

// OGRE's root without a render system (its resource group and controller managers), the
// property system, the animation root registrations and one initialised node plug-in.
class AnimationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_log.reset(new EngineTest::CapturedEngineLog);
        capturedLog() = m_log.get();
        m_root.reset(new Ogre::Root("", "", ""));
        startRoot();
        // OGRE's root makes its controller manager only with a render system.
        if (!Ogre::ControllerManager::getSingletonPtr())
            m_controllers.reset(new Ogre::ControllerManager);
        m_properties.reset(new Ogre::PropertySystem);
        Ogre::Ext::startAnimationRootRegistration();
        m_plugin.reset(new Ogre::AnimNodeSystemPlugin);
        m_plugin->initialise();
        environmentPlugin() = m_plugin.get();
    }
    void TearDown() override
    {
        environmentPlugin() = nullptr;
        m_plugin.reset();
        Ogre::Ext::stopAnimationRootRegistration();
        m_properties.reset();
        m_controllers.reset();
        m_root.reset();
        capturedLog() = nullptr;
        m_log.reset();
    }

protected:
    // What a program adds to OGRE's root before the animation classes start.
    virtual void startRoot() {}
    Ogre::Root& root() { return *m_root; }

private:
    std::unique_ptr<EngineTest::CapturedEngineLog> m_log;
    std::unique_ptr<Ogre::Root> m_root;
    std::unique_ptr<Ogre::ControllerManager> m_controllers;
    std::unique_ptr<Ogre::PropertySystem> m_properties;
    std::unique_ptr<Ogre::AnimNodeSystemPlugin> m_plugin;
};

struct NodeDeleter
{
    void operator()(Ogre::OgreObject* node) const
    {
        if (node)
            Ogre::OgreObject::destroyObject(node);
    }
};
template <class T = Ogre::AnimNode>
using NodePtr = std::unique_ptr<T, NodeDeleter>;

template <class T = Ogre::AnimNode>
NodePtr<T> makeNode(const char* className, const char* name = "node")
{
    Ogre::OgreObject* object = Ogre::OgreObject::createObject(Ogre::TOgreName(className), Ogre::TOgreName(name));
    return NodePtr<T>(T::castFrom(object));
}

// A leaf for the pose pass: adds one clip of a skeleton at its own time, weighted.
class ClipLeaf : public Ogre::AnimNode
{
public:
    ClipLeaf(const Ogre::Animation* clip, float time) : m_clip(clip), m_time(time) {}
    void getBontAtomList(Ogre::BoneAtomList& atoms, float weight) override
    {
        ++calls;
        Ogre::applyToBoneAtoms(*m_clip, atoms, m_time, weight * getWeight(), 1.0f);
    }
    void update(float timeStep, float weight) override
    {
        advanced += timeStep;
        AnimNode::update(timeStep, weight);
    }
    void onActivate() override { ++activations; }
    void onDeactivate() override { ++deactivations; }

    int calls = 0;
    int activations = 0;
    int deactivations = 0;
    float advanced = 0.0f;

private:
    const Ogre::Animation* m_clip;
    float m_time;
};

// A hand-built skeleton is never loaded, so OGRE's unload would not free its bones and
// clips: this one frees them itself.
class HandBuiltSkeleton : public Ogre::Skeleton
{
public:
    using Ogre::Skeleton::Skeleton;
    ~HandBuiltSkeleton() override { unloadImpl(); }
};

// Root, Spine, Spine1, Spine2, Arm1, Arm1Twist (a chain with the arm on Spine2) and two
// 4 s clips: "Idle" moves nothing, "Run" lifts Spine by (0, 2, 0) at 2 s and turns Arm1
// by 90 degrees about Z at 2 s.
class TestSkeleton
{
public:
    TestSkeleton() : skeleton(nullptr, "test.skeleton", 1, "General", true)
    {
        Ogre::Bone* root = skeleton.createBone("Root", 0);
        Ogre::Bone* spine = skeleton.createBone("Spine", 1);
        Ogre::Bone* spine1 = skeleton.createBone("Spine1", 2);
        Ogre::Bone* spine2 = skeleton.createBone("Spine2", 3);
        Ogre::Bone* arm = skeleton.createBone("Arm1", 4);
        Ogre::Bone* twist = skeleton.createBone("Arm1Twist", 5);
        root->addChild(spine);
        spine->addChild(spine1);
        spine1->addChild(spine2);
        spine2->addChild(arm);
        arm->addChild(twist);
        spine->setPosition(0, 1, 0);
        spine1->setPosition(0, 1, 0);
        spine2->setPosition(0, 1, 0);
        arm->setPosition(1, 0, 0);
        twist->setPosition(1, 0, 0);
        skeleton.setBindingPose();

        idle = skeleton.createAnimation("Idle", 4.0f);
        idle->createNodeTrack(0)->createNodeKeyFrame(0.0f);
        run = skeleton.createAnimation("Run", 4.0f);
        Ogre::NodeAnimationTrack* spineTrack = run->createNodeTrack(1);
        spineTrack->createNodeKeyFrame(0.0f);
        spineTrack->createNodeKeyFrame(2.0f)->setTranslate(Ogre::Vector3(0, 2, 0));
        spineTrack->createNodeKeyFrame(4.0f);
        Ogre::NodeAnimationTrack* armTrack = run->createNodeTrack(4);
        armTrack->createNodeKeyFrame(0.0f);
        armTrack->createNodeKeyFrame(2.0f)->setRotation(
            Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z));
        armTrack->createNodeKeyFrame(4.0f);
    }

    HandBuiltSkeleton skeleton;
    Ogre::Animation* idle;
    Ogre::Animation* run;
};

// The bytes of a tree file holding these trees (each a shared object with its nodes).
inline std::string treeFile(std::initializer_list<Ogre::AnimTreeResource*> trees)
{
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Stream stream(data);
        for (Ogre::AnimTreeResource* tree : trees)
            tree->addToStream(stream, 1);
        EXPECT_TRUE(stream.save());
    }
    return std::string(reinterpret_cast<const char*>(data->getMemoryPtr()), data->size());
}

// Registers a tree "name": a blend node (named "Root" unless asked otherwise) over a
// skeleton leaf playing "Run".
inline void registerRunTree(const char* name, bool rootNamedRoot = true)
{
    Ogre::AnimTreeResource tree{Ogre::TOgreName(name)};
    Ogre::AnimNode* root = makeNode("AnimNodeBlendBase", rootNamedRoot ? "Root" : "Top").release();
    auto* leaf = makeNode<Ogre::AnimNodeSkeleton>("AnimNodeSkeleton", "Leaf").release();
    leaf->setAnimName(Ogre::TOgreName("Run"));
    tree.addNode(root);
    tree.addNode(leaf);
    root->addInput(leaf);
    tree.setRoot(leaf); // the node named "Root" wins over the stored root
    Ogre::AnimTreeResourceManager::getSingletonPtr()->parseTreeFile(treeFile({&tree}), Ogre::TOgreName("t.animtree"));
}
} // namespace AnimTest
