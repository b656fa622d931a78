#include "engine/scene2d/quadtree/TQuadTreeSceneManager.h"

#include <gtest/gtest.h>

#include <OgreException.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
using Ogre::AxisAlignedBox2D;
using Ogre::Vector2;

struct Item
{
    AxisAlignedBox2D bounds;
    const AxisAlignedBox2D& getBounds() const { return bounds; }
};

using Manager = Ogre::QT::TQuadTreeSceneManager<Item>;

// An object whose box is read while the graph updates and that updates the graph again.
struct Reentrant
{
    Ogre::QT::TQuadTreeSceneManager<Reentrant>* manager = nullptr;
    AxisAlignedBox2D box{0, 0, 1, 1};
    const AxisAlignedBox2D& getBounds() const;
};

const AxisAlignedBox2D& Reentrant::getBounds() const
{
    manager->_updateSceneGraph();
    return box;
}
using Node = Ogre::QT::TQuadTreeNode<Item>;

TEST(AxisAlignedBox2DTest, NullFiniteAndInfiniteBoxes)
{
    AxisAlignedBox2D box;
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(box.getHalfSize(), Vector2::ZERO);
    box.setMinimum(-2, -2);
    EXPECT_TRUE(box.isFinite());
    EXPECT_EQ(box.getMaximum(), Vector2(0.5f, 0.5f));
    box.setInfinite();
    EXPECT_TRUE(std::isinf(box.getHalfSize().x) && std::isinf(box.getHalfSize().y));
}

TEST(AxisAlignedBox2DTest, IntersectsCountsSharedEdges)
{
    const AxisAlignedBox2D a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersects(AxisAlignedBox2D(10, 0, 20, 10)));
    EXPECT_FALSE(a.intersects(AxisAlignedBox2D(10.5f, 0, 20, 10)));
    EXPECT_FALSE(a.intersects(AxisAlignedBox2D()));
    AxisAlignedBox2D infinite;
    infinite.setInfinite();
    EXPECT_TRUE(a.intersects(infinite));
}

TEST(AxisAlignedBox2DTest, MergeRules)
{
    AxisAlignedBox2D box;
    box.merge(AxisAlignedBox2D(1, 2, 3, 4));
    EXPECT_TRUE(box.isFinite());
    EXPECT_EQ(box.getMinimum(), Vector2(1, 2));
    EXPECT_EQ(box.getMaximum(), Vector2(3, 4));
    box.merge(AxisAlignedBox2D(-1, 3, 2, 9));
    EXPECT_EQ(box.getMinimum(), Vector2(-1, 2));
    EXPECT_EQ(box.getMaximum(), Vector2(3, 9));
    box.merge(AxisAlignedBox2D());
    EXPECT_EQ(box.getMaximum(), Vector2(3, 9));
    AxisAlignedBox2D infinite;
    infinite.setInfinite();
    box.merge(infinite);
    EXPECT_TRUE(box.isInfinite());
    box.merge(AxisAlignedBox2D(0, 0, 1, 1));
    EXPECT_TRUE(box.isInfinite());
}

class QuadTreeTest : public ::testing::Test
{
protected:
    void SetUp() override { manager.init(AxisAlignedBox2D(0, 0, 1024, 1024), 8); }
    void TearDown() override
    {
        for (Node* node : nodes)
            manager.destroySceneNode(node);
    }

    Node* add(const AxisAlignedBox2D& box)
    {
        items.push_back(std::make_unique<Item>());
        items.back()->bounds = box;
        nodes.push_back(manager.createSceneNode(items.back().get()));
        return nodes.back();
    }

    std::vector<Node*> find(const AxisAlignedBox2D& box)
    {
        Manager::NodeList found;
        manager.findNodes(box, found);
        return std::vector<Node*>(found.begin(), found.end());
    }

    static int depthOf(const Node* node)
    {
        int depth = 0;
        for (auto* cell = node->quadrant; cell && cell->parent; cell = cell->parent)
            ++depth;
        return depth;
    }

    Manager manager;
    std::vector<std::unique_ptr<Item>> items;
    std::vector<Node*> nodes;
};

TEST_F(QuadTreeTest, NodeNeverUpdatedIsNotFound)
{
    Node* node = add(AxisAlignedBox2D(10, 10, 20, 20));
    EXPECT_EQ(node->quadrant, nullptr);
    EXPECT_TRUE(find(AxisAlignedBox2D(0, 0, 1024, 1024)).empty());
    manager._updateSceneGraph();
    EXPECT_EQ(find(AxisAlignedBox2D(0, 0, 1024, 1024)), std::vector<Node*>{node});
}

TEST_F(QuadTreeTest, PlacementByCentreAndSize)
{
    Node* outside = add(AxisAlignedBox2D(2000, 2000, 2010, 2010));
    Node* asLarge = add(AxisAlignedBox2D(0, 0, 1024, 1024));
    Node* tiny = add(AxisAlignedBox2D(100, 100, 100.001f, 100.001f));
    Node* quarter = add(AxisAlignedBox2D(600, 600, 700, 700));
    manager._updateSceneGraph();
    EXPECT_EQ(outside->quadrant, manager.getRoot());
    EXPECT_EQ(asLarge->quadrant, manager.getRoot());
    EXPECT_EQ(depthOf(tiny), 8);
    // 100 wide still sinks into a cell of half 128, not below: the cell 640..768 holds its centre.
    EXPECT_EQ(depthOf(quarter), 3);
    EXPECT_EQ(quarter->quadrant->parent->children[1][1], quarter->quadrant);
    EXPECT_EQ(quarter->quadrant->box.getMinimum(), Vector2(640, 640));
    EXPECT_EQ(quarter->quadrant->box.getMaximum(), Vector2(768, 768));
    EXPECT_EQ(manager.getRoot()->numNodes, 4);
}

TEST_F(QuadTreeTest, GrownNodeMovesUpAndPendingOnce)
{
    Node* node = add(AxisAlignedBox2D(10, 10, 20, 20));
    manager._updateSceneGraph();
    const int before = depthOf(node);
    items[0]->bounds = AxisAlignedBox2D(10, 10, 400, 400);
    node->requestUpdate();
    node->requestUpdate();
    EXPECT_TRUE(manager.isPending(node));
    manager._updateSceneGraph();
    EXPECT_FALSE(manager.isPending(node));
    EXPECT_LT(depthOf(node), before);
    EXPECT_EQ(manager.getRoot()->numNodes, 1);
}

TEST_F(QuadTreeTest, FindReturnsIntersectingNodesInPreOrder)
{
    Node* a = add(AxisAlignedBox2D(10, 10, 20, 20));
    Node* b = add(AxisAlignedBox2D(900, 900, 910, 910));
    Node* outside = add(AxisAlignedBox2D(-500, -500, -490, -490));
    manager._updateSceneGraph();
    EXPECT_EQ(find(AxisAlignedBox2D(0, 0, 30, 30)), std::vector<Node*>{a});
    EXPECT_EQ(find(AxisAlignedBox2D(20, 20, 900, 900)), (std::vector<Node*>{a, b}));
    // A query holding the root's loose bounds takes every node, those outside the world too.
    const auto all = find(AxisAlignedBox2D(-1e6f, -1e6f, 1e6f, 1e6f));
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front(), outside);
}

TEST_F(QuadTreeTest, RefusesNullObjectAndReentry)
{
    EXPECT_THROW(manager.createSceneNode(nullptr), Ogre::InvalidParametersException);
    Ogre::QT::TQuadTreeSceneManager<Reentrant> reentrant;
    reentrant.init(AxisAlignedBox2D(0, 0, 10, 10), 8);
    Reentrant item;
    item.manager = &reentrant;
    auto* node = reentrant.createSceneNode(&item);
    try
    {
        reentrant._updateSceneGraph();
        FAIL() << "recursive update accepted";
    }
    catch (const Ogre::Exception& error)
    {
        EXPECT_NE(error.getDescription().find("场景图正在更新，不能递归调用"), std::string::npos);
    }
    EXPECT_FALSE(reentrant.isUpdating());
    reentrant.destroySceneNode(node);
}

TEST_F(QuadTreeTest, ClearSceneKeepsBoxAndDepth)
{
    Node* node = add(AxisAlignedBox2D(10, 10, 20, 20));
    manager.destroySceneNode(node);
    nodes.clear();
    manager.clearScene();
    EXPECT_EQ(manager.getRoot()->box.getMaximum(), Vector2(1024, 1024));
    EXPECT_EQ(manager.getMaxDepth(), 8);
    EXPECT_EQ(manager.getRoot()->numNodes, 0);
}
} // namespace
