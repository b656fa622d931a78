#include "../AnimationTestSupport.h"

#include "engine/animation/helper/ColorBlending.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/animation/tree/AnimNodeSkeleton.h"

#include <gtest/gtest.h>

using namespace AnimTest;
using Ogre::AnimNode;
using Ogre::AnimTreeResource;
using Ogre::AnimTreeResourceManager;
using Ogre::TOgreName;

namespace
{
AnimNode* addNode(AnimTreeResource& tree, const char* className, const char* name)
{
    AnimNode* node = makeNode(className, name).release();
    tree.addNode(node);
    return node;
}

TEST(AnimTreeResourceManager, FileRegistersEveryTreeWithTheFileAsOrigin)
{
    AnimTreeResourceManager& manager = *AnimTreeResourceManager::getSingletonPtr();
    AnimTreeResource walk(TOgreName("FileWalk"));
    AnimNode* root = addNode(walk, "AnimNodeBlendBase", "Root");
    root->addInput(addNode(walk, "AnimNodeSkeleton", "Leaf"));
    walk.setRoot(root);
    AnimTreeResource idle(TOgreName("FileIdle"));
    addNode(idle, "AnimNodeNull", "Root");

    EXPECT_EQ(manager.parseTreeFile(treeFile({&walk, &idle}), TOgreName("chars.animtree")), 2u);
    auto walk2 = manager.getTree(TOgreName("FileWalk"));
    auto idle2 = manager.getTree(TOgreName("FileIdle"));
    ASSERT_TRUE(walk2 && idle2);
    EXPECT_EQ(walk2->getOriginName().toString(), "chars.animtree");
    EXPECT_EQ(idle2->getOriginName().toString(), "chars.animtree");
    ASSERT_EQ(walk2->getNodeCount(), 2u);
    ASSERT_NE(walk2->getRoot(), nullptr);
    EXPECT_EQ(walk2->getRoot()->getName().toString(), "Root");
    EXPECT_EQ(walk2->getRoot()->getInput(0), walk2->findNode(TOgreName("Leaf")));
    EXPECT_FALSE(manager.getTree(TOgreName("Nothing")));

    // The same names again are refused with a log line; the first trees stay.
    EXPECT_EQ(manager.parseTreeFile(treeFile({&walk}), TOgreName("again.animtree")), 0u);
    EXPECT_EQ(manager.getTree(TOgreName("FileWalk")), walk2);
    manager.remove(TOgreName("FileWalk"));
    manager.remove(TOgreName("FileIdle"));
}

TEST(AnimTreeResourceManager, DamagedFilesRegisterNothing)
{
    AnimTreeResourceManager& manager = *AnimTreeResourceManager::getSingletonPtr();
    AnimTreeResource walk(TOgreName("Damaged"));
    addNode(walk, "AnimNodeBlendBase", "Root");
    const std::string bytes = treeFile({&walk});
    const std::size_t before = manager.getResourceCount();
    for (std::size_t cut : {std::size_t(0), std::size_t(5), bytes.size() / 2, bytes.size() - 3})
        EXPECT_EQ(manager.parseTreeFile(bytes.substr(0, cut), TOgreName("cut.animtree")), 0u) << cut;
    std::string flipped = bytes;
    flipped[flipped.size() / 2] ^= 0x5A;
    manager.parseTreeFile(flipped, TOgreName("flipped.animtree"));
    manager.remove(TOgreName("Damaged"));
    EXPECT_EQ(manager.getResourceCount(), before);
}

// A class that can be made but is neither a tree nor a node refuses the whole file.
TEST(AnimTreeResourceManager, FileNamingAnotherClassRegistersNothing)
{
    AnimTreeResourceManager& manager = *AnimTreeResourceManager::getSingletonPtr();
    ASSERT_TRUE(Ogre::OgreObject::hasFactory(Ogre::ColorBlending::getStaticClassInfo()->getName()));
    AnimTreeResource walk(TOgreName("Stranger"));
    addNode(walk, "AnimNodeNull", "Root");
    Ogre::ColorBlending stranger;
    Ogre::Ext::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Ogre::Stream stream(data);
        walk.addToStream(stream, 1);
        stranger.addToStream(stream, 1);
        EXPECT_TRUE(stream.save());
    }
    const std::string bytes(reinterpret_cast<const char*>(data->getMemoryPtr()), data->size());
    EXPECT_EQ(manager.parseTreeFile(bytes, TOgreName("stranger.animtree")), 0u);
    EXPECT_FALSE(manager.getTree(TOgreName("Stranger")));
}

// A damaged file can hand one node to two trees, by listing or by an input link: the
// first tree keeps it, the other loses the listing and the link, and nothing is freed twice.
TEST(AnimTreeResourceManager, NodeSharedBetweenTreesStaysWithTheFirst)
{
    AnimTreeResourceManager& manager = *AnimTreeResourceManager::getSingletonPtr();
    AnimTreeResource walk(TOgreName("SharedWalk"));
    AnimNode* root = addNode(walk, "AnimNodeBlendBase", "Root");
    AnimNode* leaf = addNode(walk, "AnimNodeSkeleton", "Leaf");
    walk.setRoot(root);
    AnimTreeResource idle(TOgreName("SharedIdle"));
    AnimNode* state = addNode(idle, "AnimNodeBlendBase", "State");
    state->addInput(leaf);
    idle.addNode(root);
    idle.setRoot(root);

    EXPECT_EQ(manager.parseTreeFile(treeFile({&walk, &idle}), TOgreName("shared.animtree")), 2u);
    idle.detachNode(root);
    auto walk2 = manager.getTree(TOgreName("SharedWalk"));
    auto idle2 = manager.getTree(TOgreName("SharedIdle"));
    ASSERT_TRUE(walk2 && idle2);
    EXPECT_EQ(walk2->getNodeCount(), 2u);
    ASSERT_EQ(idle2->getNodeCount(), 1u);
    EXPECT_EQ(idle2->getRoot(), nullptr);
    EXPECT_EQ(idle2->getNode(0)->getInputCount(), 0u);
    EXPECT_EQ(walk2->findNode(TOgreName("Leaf"))->getParent(), nullptr);
    manager.remove(TOgreName("SharedWalk"));
    manager.remove(TOgreName("SharedIdle"));
}

TEST(AnimTreeResource, CloneCopiesNodesLinksAndRoot)
{
    AnimTreeResource tree(TOgreName("Clone"));
    AnimNode* root = addNode(tree, "AnimNodeBlendBase", "Root");
    AnimNode* leaf = addNode(tree, "AnimNodeSkeleton", "Leaf");
    root->addInput(leaf);
    leaf->setWeight(0.5f);
    tree.setRoot(root);

    auto copy = tree.clone();
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->getNodeCount(), 2u);
    ASSERT_NE(copy->getRoot(), nullptr);
    EXPECT_NE(copy->getRoot(), root);
    AnimNode* leaf2 = copy->findNode(TOgreName("Leaf"));
    ASSERT_NE(leaf2, nullptr);
    EXPECT_EQ(leaf2->getParent(), copy->getRoot());
    EXPECT_FLOAT_EQ(leaf2->getWeight(), 0.5f);

    auto empty = AnimTreeResource(TOgreName("Empty")).clone();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getNodeCount(), 0u);
    EXPECT_EQ(empty->getRoot(), nullptr);
}

TEST(AnimTreeResource, RootOutsideTheStreamSavesAsNone)
{
    AnimTreeResource tree(TOgreName("Outside"));
    addNode(tree, "AnimNodeNull", "Listed");
    auto outside = makeNode("AnimNodeNull", "Root");
    tree.setRoot(outside.get());
    auto copy = tree.clone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getNodeCount(), 1u);
    EXPECT_EQ(copy->getRoot(), nullptr);
    tree.setRoot(nullptr);
}

TEST(AnimTreeResource, RemoveAndDetachTreatTheRootApart)
{
    AnimTreeResource tree(TOgreName("Edit"));
    AnimNode* root = addNode(tree, "AnimNodeNull", "Root");
    AnimNode* other = addNode(tree, "AnimNodeNull", "Other");
    tree.setRoot(other);
    tree.detachNode(other);
    EXPECT_EQ(tree.getRoot(), other);
    EXPECT_EQ(tree.indexOfNode(other), -1);
    NodePtr<> owned(other); // detached: ours now
    tree.setRoot(root);
    tree.removeNode(root);
    EXPECT_EQ(tree.getRoot(), nullptr);
    EXPECT_EQ(tree.getNodeCount(), 0u);
    tree.removeNodeAt(4);
}
} // namespace
