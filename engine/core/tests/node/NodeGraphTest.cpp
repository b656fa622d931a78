#include "NodeTestSupport.h"

#include "../EngineTestSupport.h"
#include "engine/core/node/AbsNode.h"
#include "engine/core/node/NodeGraph.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"

#include <OgreException.h>

#include <cstdint>
#include <cstring>
#include <string>

using namespace Ogre;
using namespace NodeTest;

namespace
{
std::string saveGraph(NodeGraph* graph)
{
    Ogre::DataStreamPtr data(new DynamicMemoryDataStream(1024));
    {
        Stream saving(data);
        graph->addToStream(saving, 1);
        EXPECT_TRUE(saving.saveSharedObjects());
        EXPECT_TRUE(saving.saveObjects());
    }
    data->seek(0);
    return data->getAsString();
}

// The graph of a saved stream (the caller owns it unless the registry took it).
NodeGraph* loadGraph(const std::string& bytes, bool forRegistry = false)
{
    auto* memory = new DynamicMemoryDataStream(bytes.size());
    memory->write(bytes.data(), bytes.size());
    memory->seek(0);
    Ogre::DataStreamPtr data(memory);
    Stream loading(data);
    static int marker = 1;
    if (forRegistry)
        loading.setUserObject(TOgreName("ComputeNodeManager"), &marker);
    EXPECT_TRUE(loading.loadAll());
    for (const ObjectBag& entry : loading.getBag())
        if (NodeGraph* graph = NodeGraph::castFrom(entry.object))
            return graph;
    return nullptr;
}

TEST(NodeGraph, ConnectionToALaterNodeSavesAndLoadsBackEqual)
{
    NodeGraph graph(TOgreName("graph"));
    ComputeNode* first = graph.createNode(TOgreName("AddNode"), TOgreName("first"));
    ComputeNode* second = graph.createNode(TOgreName("MultiplyNode"), TOgreName("second"));
    ASSERT_TRUE(first && second);
    plug(first, "input1")->setSource(plug(second, "out"));
    plug(first, "input2")->setValue(1.5f);
    plug(second, "input1")->setValue(2.0f);
    plug(second, "input2")->setValue(3.0f);
    graph.addOutputNode(first);
    plug(first, "out");

    const std::string saved = saveGraph(&graph);
    NodeGraph* loaded = loadGraph(saved);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getName(), TOgreName("graph"));
    ASSERT_EQ(loaded->getNodes().size(), 2u);
    ComputeNode* loadedFirst = loaded->getNode(TOgreName("first"));
    ComputeNode* loadedSecond = loaded->getNode(TOgreName("second"));
    ASSERT_TRUE(loadedFirst && loadedSecond);
    ASSERT_EQ(loaded->getOutputNodes().size(), 1u);
    EXPECT_EQ(loaded->getOutputNodes()[0], loadedFirst);
    EXPECT_TRUE(ComputeNode::isConnected(loadedFirst, "input1", "out", loadedSecond));
    EXPECT_EQ(saveGraph(loaded), saved);
    // The output plug exists again, so the graph's update computes it.
    EXPECT_EQ(loadedFirst->getOutputPlugCount(), 1u);
    loaded->update();
    EXPECT_FLOAT_EQ(plug(loadedFirst, "out")->getValueAsReal(), 7.5f);
    delete loaded;
}

TEST(NodeGraph, EmptyGraphSavesItsHeaderAndLoadsBackEmpty)
{
    NodeGraph graph(TOgreName("empty"));
    Ogre::DataStreamPtr data(new DynamicMemoryDataStream(64));
    {
        Ext::StreamSerialiser serialiser(data, Ext::StreamSerialiser::ENDIAN_LITTLE, false);
        Stream stream(serialiser);
        ASSERT_TRUE(graph.save(stream));
    }
    const std::string bytes = (data->seek(0), data->getAsString());
    ASSERT_GE(bytes.size(), 8u);
    std::uint32_t header = 0;
    std::uint32_t outputs = 1;
    std::memcpy(&header, bytes.data() + bytes.size() - 8, 4);
    std::memcpy(&outputs, bytes.data() + bytes.size() - 4, 4);
    EXPECT_EQ(header, 65536u);
    EXPECT_EQ(outputs, 0u);

    NodeGraph* loaded = loadGraph(saveGraph(&graph));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->getNodes().empty());
    EXPECT_TRUE(loaded->getOutputNodes().empty());
    delete loaded;
}

TEST(NodeGraph, NodesBeyondWhatTheCountCanHoldAreRefused)
{
    NodeGraph graph(TOgreName("full"));
    for (std::size_t i = 0; i < NodeGraph::MAX_NODES; ++i)
        ASSERT_TRUE(graph.addNode(new AbsNode()));
    AbsNode* extra = new AbsNode();
    EXPECT_FALSE(graph.addNode(extra));
    EXPECT_EQ(graph.createNode(TOgreName("AbsNode"), TOgreName("more")), nullptr);
    EXPECT_EQ(graph.getNodes().size(), NodeGraph::MAX_NODES);
    delete extra;
}

TEST(NodeGraph, RemovedNodeLeavesNoOutputLinkBehind)
{
    NodeGraph graph(TOgreName("g"));
    ComputeNode* node = graph.createNode(TOgreName("TimerNode"), TOgreName("timer"));
    graph.addOutputNode(node);
    plug(node, "out");
    EXPECT_FALSE(graph.addNode(node));
    EXPECT_TRUE(graph.removeNode(TOgreName("timer")));
    EXPECT_TRUE(graph.getOutputNodes().empty());
    OgreObject::destroyObject(node);
    graph.update(); // nothing left to touch
    EXPECT_FALSE(graph.removeNode(TOgreName("timer")));
}

TEST(NodeGraph, CreateAndDestroyNodesByName)
{
    NodeGraph graph(TOgreName("g"));
    EXPECT_EQ(graph.createNode(TOgreName("NodeGraph"), TOgreName("notANode")), nullptr);
    EXPECT_TRUE(graph.getNodes().empty());
    EXPECT_THROW(graph.createNode(TOgreName("NoSuchClass"), TOgreName("x")), Ogre::ItemIdentityException);

    ComputeNode* a = graph.createNode(TOgreName("AbsNode"), TOgreName("a"));
    graph.addOutputNode(a);
    EXPECT_TRUE(graph.hasNode(TOgreName("a")));
    EXPECT_TRUE(graph.containsNode(a));
    EXPECT_TRUE(graph.destroyNode(TOgreName("a")));
    EXPECT_FALSE(graph.destroyNode(TOgreName("a")));
    EXPECT_TRUE(graph.getOutputNodes().empty());
}

TEST(NodeGraph, DisabledGraphLeavesPlugsAlone)
{
    NodeGraph graph(TOgreName("g"));
    ComputeNode* add = graph.createNode(TOgreName("AddNode"), TOgreName("add"));
    graph.addOutputNode(add);
    Plug* out = plug(add, "out");
    graph.setEnabled(false);
    graph.update();
    EXPECT_EQ(out->getState(), Plug::DIRTY);
    graph.setEnabled(true);
    graph.update();
    EXPECT_EQ(out->getState(), Plug::CLEAN);
}

TEST(NodeGraphRegistry, GraphsByName)
{
    NodeGraphRegistry* registry = NodeGraphRegistry::getSingletonPtr();
    ASSERT_NE(registry, nullptr);
    NodeGraph* g = registry->createGraph(TOgreName("regA"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(registry->createGraph(TOgreName("regA")), nullptr);
    EXPECT_EQ(registry->findGraph(TOgreName("regA")), g);
    NodeGraph* other = registry->createGraph(TOgreName("regB"));
    EXPECT_FALSE(registry->renameGraph(TOgreName("regA"), TOgreName("regA")));
    EXPECT_FALSE(registry->renameGraph(TOgreName("regA"), TOgreName("regB")));
    EXPECT_TRUE(registry->renameGraph(TOgreName("regA"), TOgreName("regC")));
    EXPECT_EQ(g->getName(), TOgreName("regC"));
    EXPECT_EQ(registry->findGraph(TOgreName("regA")), nullptr);

    ComputeNode* timer = g->createNode(TOgreName("TimerNode"), TOgreName("t"));
    g->addOutputNode(timer);
    plug(timer, "out");
    registry->updateAll();
    EXPECT_EQ(plug(timer, "out")->getState(), Plug::DIRTY); // a timer stays dirty

    EXPECT_TRUE(registry->destroyGraph(g));
    EXPECT_TRUE(registry->destroyGraph(other));
    EXPECT_FALSE(registry->destroyGraph(nullptr));
    EXPECT_TRUE(registry->getGraphs().empty());
}

TEST(NodeGraphRegistry, LoadedGraphWithATakenNameStaysOut)
{
    EngineTest::CapturedEngineLog log;
    NodeGraphRegistry* registry = NodeGraphRegistry::getSingletonPtr();
    NodeGraph* registered = registry->createGraph(TOgreName("taken"));
    NodeGraph original(TOgreName("taken"));
    NodeGraph* loaded = loadGraph(saveGraph(&original), true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, registered);
    EXPECT_EQ(registry->findGraph(TOgreName("taken")), registered);
    bool logged = false;
    for (const auto& line : log.lines())
        logged = logged || line.text.find("NodeGraph [taken] 已经存在!") != std::string::npos;
    EXPECT_TRUE(logged);
    delete loaded;

    NodeGraph fresh(TOgreName("fresh"));
    NodeGraph* adopted = loadGraph(saveGraph(&fresh), true);
    EXPECT_EQ(registry->findGraph(TOgreName("fresh")), adopted);
    registry->destroyAllGraphs();
}
} // namespace
