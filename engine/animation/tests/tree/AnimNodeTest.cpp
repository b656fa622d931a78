#include "../AnimationTestSupport.h"

#include "engine/animation/tree/AnimNodeBlendBase.h"
#include "engine/animation/tree/AnimNodeNull.h"
#include "engine/animation/tree/AnimNodeSingleInput.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/object/TObjectFactory.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace AnimTest;
using Ogre::AnimNode;
using Ogre::BoneAtom;
using Ogre::BoneAtomList;
using Ogre::TOgreName;

namespace
{
TEST(AnimNodeUpdate, ActivationAtTheThresholdFlipsTheState)
{
    auto root = makeNode("AnimNodeBlendBase", "Root");
    TestSkeleton s;
    ClipLeaf leaf(s.run, 0.0f);
    root->addInput(&leaf);

    leaf.setWeight(AnimNode::MIN_WEIGHT);
    root->update(0.1f, 1.0f);
    EXPECT_TRUE(leaf.isActive());
    EXPECT_EQ(leaf.activations, 1);
    EXPECT_FLOAT_EQ(leaf.advanced, 0.1f);

    root->update(0.1f, 1.0f); // the same weight now switches it off, without a step
    EXPECT_FALSE(leaf.isActive());
    EXPECT_EQ(leaf.deactivations, 1);
    EXPECT_FLOAT_EQ(leaf.advanced, 0.1f);

    leaf.setWeight(0.0f);
    root->update(0.1f, 1.0f);
    EXPECT_FALSE(leaf.isActive());
    EXPECT_EQ(leaf.activations, 1);
    root->clearInputs();
}

TEST(AnimNodeUpdate, SpeedScalesTheSubtreeAndDirtReachesTheRoot)
{
    auto root = makeNode("AnimNodeBlendBase", "Root");
    auto middle = makeNode("AnimNodeSingleInput", "Middle");
    TestSkeleton s;
    ClipLeaf leaf(s.run, 0.0f);
    root->addInput(middle.get());
    middle->addInput(&leaf);
    middle->setSpeed(2.0f);
    leaf.setSpeed(0.5f);
    root->setDirty(false);
    middle->setDirty(false);

    root->update(0.016f, 1.0f);
    EXPECT_FLOAT_EQ(leaf.advanced, 0.016f);
    EXPECT_TRUE(root->isDirty());

    root->setDirty(false);
    leaf.setDirty(true);
    EXPECT_TRUE(middle->isDirty());
    EXPECT_TRUE(root->isDirty());
    leaf.setDirty(false); // false stays where it is set
    EXPECT_TRUE(root->isDirty());
    middle->clearInputs();
    root->clearInputs();
}

TEST(AnimNodePose, WeightsMultiplyAndFaintSubtreesAddNothing)
{
    TestSkeleton s;
    auto root = makeNode("AnimNodeBlendBase", "Root");
    auto faint = makeNode("AnimNodeBlendBase", "Faint");
    auto fainter = makeNode("AnimNodeSingleInput", "Fainter");
    ClipLeaf strong(s.run, 2.0f);
    ClipLeaf weak(s.run, 2.0f);
    root->addInput(&strong);
    root->addInput(faint.get());
    faint->addInput(fainter.get());
    fainter->addInput(&weak);
    strong.setWeight(0.5f);
    faint->setWeight(0.003f);
    fainter->setWeight(0.003f); // each above the threshold, the product below it

    BoneAtomList atoms(6);
    root->getBontAtomList(atoms, 1.0f);
    EXPECT_EQ(weak.calls, 0);
    EXPECT_EQ(strong.calls, 1);
    EXPECT_NEAR(atoms[1].position.y, 1.0f, 1e-5f); // half of the 2 units of "Run"

    auto null = makeNode("AnimNodeNull", "Null");
    BoneAtomList untouched(6);
    null->getBontAtomList(untouched, 1.0f);
    EXPECT_EQ(untouched[1].position, Ogre::Vector3::ZERO);
    fainter->clearInputs();
    faint->clearInputs();
    root->clearInputs();
}

TEST(AnimNodeEditing, LinksFollowTheOperations)
{
    auto a = makeNode("AnimNodeBlendBase", "A");
    auto b = makeNode("AnimNodeBlendBase", "B");
    auto c = makeNode("AnimNodeNull", "C");
    auto d = makeNode("AnimNodeNull", "D");
    auto e = makeNode("AnimNodeNull", "Target");

    a->addInput(c.get());
    a->addInput(d.get());
    a->addInput(c.get()); // re-adding moves it to the end
    ASSERT_EQ(a->getInputCount(), 2u);
    EXPECT_EQ(a->getInput(0), d.get());
    EXPECT_EQ(a->getInput(1), c.get());
    EXPECT_EQ(a->getInput(7), nullptr);

    b->addInput(c.get()); // taken from its old parent
    EXPECT_EQ(a->indexOfInput(c.get()), -1);
    EXPECT_EQ(c->getParent(), b.get());

    e->setParent(a.get()); // a parent link only
    EXPECT_EQ(e->getParent(), a.get());
    EXPECT_EQ(a->indexOfInput(e.get()), -1);
    e->setParent(nullptr);

    a->addInput(b.get());
    b->addInput(e.get());
    EXPECT_EQ(a->findInput(TOgreName("Target"), false), nullptr);
    EXPECT_EQ(a->findInput(TOgreName("Target"), true), e.get());
    EXPECT_EQ(a->findInputByClass(TOgreName("AnimNodeNull"), true), d.get());

    a->removeInputAt(0);
    EXPECT_EQ(d->getParent(), nullptr);
    a->removeInputAt(9);
    EXPECT_EQ(a->getInputCount(), 1u);

    EXPECT_EQ(b->getPropertyText(TOgreName("Weight")), "1");
    b->setPropertyText(TOgreName("Weight"), "0.5");
    EXPECT_FLOAT_EQ(b->getWeight(), 0.5f);
    EXPECT_EQ(b->getPropertyText(TOgreName("NoSuch")), "");

    b.reset(); // destroying a node unlinks it both ways
    EXPECT_EQ(a->getInputCount(), 0u);
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(e->getParent(), nullptr);
}

TEST(AnimNodeEditing, DestroyInputRecursiveTakesTheSubtree)
{
    auto a = makeNode("AnimNodeBlendBase", "A");
    AnimNode* b = makeNode("AnimNodeBlendBase", "B").release();
    b->addInput(makeNode("AnimNodeNull", "C").release());
    b->addInput(makeNode("AnimNodeNull", "D").release());
    a->addInput(b);
    a->destroyInput(b, true); // the sanitizer tree catches a leak or a double free
    EXPECT_EQ(a->getInputCount(), 0u);
}

Ogre::Ext::DataStreamPtr memoryStream()
{
    Ogre::Ext::DataStreamPtr stream(new Ogre::DynamicMemoryDataStream(256));
    stream->setName(TOgreName("tree.bin"));
    return stream;
}

TEST(AnimNodeStream, SubtreeRoundTripsWithPropertiesAndLinks)
{
    auto root = makeNode("AnimNodeBlendBase", "Root");
    auto mid = makeNode("AnimNodeSingleInput", "Mid");
    auto leaf = makeNode("AnimNodeNull", "Leaf");
    root->addInput(mid.get());
    mid->addInput(leaf.get());
    mid->setWeight(0.25f);
    root->setPropertyText(TOgreName("m_drawPosX"), "40");

    auto data = memoryStream();
    {
        Ogre::Stream stream(data);
        EXPECT_TRUE(root->addToStream(stream, 1));
        EXPECT_EQ(stream.getBag().size(), 3u);
        EXPECT_TRUE(stream.save());
    }
    data->seek(0);
    Ogre::Stream loading(data);
    ASSERT_TRUE(loading.loadAll());
    ASSERT_EQ(loading.getBag().size(), 3u);
    NodePtr<> root2(AnimNode::castFrom(loading.getBagObject(0)));
    NodePtr<> mid2(AnimNode::castFrom(loading.getBagObject(1)));
    NodePtr<> leaf2(AnimNode::castFrom(loading.getBagObject(2)));
    ASSERT_TRUE(root2 && mid2 && leaf2);
    EXPECT_EQ(root2->getClassInfo()->getName().toString(), "AnimNodeBlendBase");
    EXPECT_EQ(mid2->getName().toString(), "Mid");
    EXPECT_FLOAT_EQ(mid2->getWeight(), 0.25f);
    EXPECT_EQ(root2->getPropertyText(TOgreName("m_drawPosX")), "40");
    EXPECT_EQ(root2->getInput(0), mid2.get());
    EXPECT_EQ(mid2->getInput(0), leaf2.get());
    EXPECT_EQ(leaf2->getParent(), mid2.get());
    mid->clearInputs();
    root->clearInputs();
}

// Saves as a blend node whose input keys are given by the test.
struct HandWrittenNode : Ogre::AnimNodeBlendBase
{
    using AnimNodeBlendBase::AnimNodeBlendBase;
    std::vector<std::uint32_t> keys;
    bool save(Ogre::Stream& stream) override
    {
        OgreObject::save(stream);
        saveProperties(stream.getSerialiser());
        const std::uint32_t count = static_cast<std::uint32_t>(keys.size());
        stream.getSerialiser().write(&count);
        for (std::uint32_t key : keys)
            stream.getSerialiser().write(&key);
        return true;
    }
};

TEST(AnimNodeStream, BadReferencesAddNoInput)
{
    Ogre::OgreObject::registerOgreFactory(TOgreName("AnyValueSet"), new Ogre::TObjectFactory<Ogre::AnyValueSet>);
    HandWrittenNode root(TOgreName("Root"));
    HandWrittenNode child(TOgreName("Child"));
    Ogre::AnyValueSet foreign(TOgreName("foreign"));
    // Keys: 1 the root, 2 the child, 3 a value set. 0, a foreign object, an unknown key
    // and the node itself add nothing; the child naming its parent would close a loop.
    root.keys = {0, 3, 99, 1, 2};
    child.keys = {1, 2};
    auto data = memoryStream();
    {
        Ogre::Stream stream(data);
        stream.addObject(&root, false, 1);
        stream.addObject(&child, false, 0);
        stream.addObject(&foreign, false, 0);
        ASSERT_TRUE(stream.save());
    }
    data->seek(0);
    Ogre::Stream loading(data);
    ASSERT_TRUE(loading.loadAll());
    ASSERT_EQ(loading.getBag().size(), 3u);
    NodePtr<> root2(AnimNode::castFrom(loading.getBagObject(0)));
    NodePtr<> child2(AnimNode::castFrom(loading.getBagObject(1)));
    std::unique_ptr<Ogre::OgreObject> foreign2(loading.getBagObject(2));
    ASSERT_TRUE(root2 && child2);
    ASSERT_EQ(root2->getInputCount(), 1u);
    EXPECT_EQ(root2->getInput(0), child2.get());
    EXPECT_EQ(child2->getInputCount(), 0u);
    EXPECT_EQ(root2->getParent(), nullptr);
    Ogre::OgreObject::destroyFactory(TOgreName("AnyValueSet"));
}
} // namespace
