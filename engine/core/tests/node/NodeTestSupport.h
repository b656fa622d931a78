#pragma once
// The node classes registered once for a test program, and plug helpers.
#include "engine/core/node/ComputeNode.h"
#include "engine/core/node/ComputeNodeRegistration.h"
#include "engine/core/node/NodeGraphRegistry.h"
#include "engine/core/node/NodeTimer.h"
#include "engine/core/node/Plug.h"
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace NodeTest
{
class NodeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_properties.reset(new Ogre::PropertySystem);
        m_graphs.reset(new Ogre::NodeGraphRegistry);
        Ogre::registerComputeNodes();
    }
    void TearDown() override
    {
        Ogre::unregisterComputeNodes();
        m_graphs.reset();
        m_properties.reset();
    }

private:
    std::unique_ptr<Ogre::PropertySystem> m_properties;
    std::unique_ptr<Ogre::NodeGraphRegistry> m_graphs;
};

// A node made by its class's factory, destroyed with the holder.
struct NodeDeleter
{
    void operator()(Ogre::OgreObject* node) const
    {
        if (node)
            Ogre::OgreObject::destroyObject(node);
    }
};
using NodePtr = std::unique_ptr<Ogre::ComputeNode, NodeDeleter>;

inline NodePtr makeNode(const char* className, const char* name = "node")
{
    return NodePtr(Ogre::ComputeNode::castFrom(Ogre::OgreObject::createObject(Ogre::TOgreName(className),
                                                                              Ogre::TOgreName(name))));
}

inline Ogre::Property* property(Ogre::ComputeNode* node, const char* name)
{
    Ogre::PropertySet* set = node->getPropertySet();
    return set ? set->findOwnProperty(Ogre::TOgreName(name)) : nullptr;
}

inline Ogre::Plug* plug(Ogre::ComputeNode* node, const char* name)
{
    Ogre::Property* found = property(node, name);
    EXPECT_NE(found, nullptr) << name;
    return found ? node->createPlug(found) : nullptr;
}

// Reads an output: updates its plug, then gives the value's text.
inline std::string read(Ogre::ComputeNode* node, const char* name = "out")
{
    Ogre::Plug* out = plug(node, name);
    out->update();
    return out->getValueAsString();
}

inline float readReal(Ogre::ComputeNode* node, const char* name = "out")
{
    Ogre::Plug* out = plug(node, name);
    out->update();
    return out->getValueAsReal();
}

// A clock the time-driven nodes read, set by the test.
class ManualClock
{
public:
    ManualClock()
    {
        Ogre::NodeTimer::setSource([this] { return m_milliseconds; });
    }
    ~ManualClock() { Ogre::NodeTimer::setSource(nullptr); }
    void setSeconds(double seconds) { m_milliseconds = static_cast<std::uint32_t>(seconds * 1000.0 + 0.5); }

private:
    std::uint32_t m_milliseconds = 0;
};
} // namespace NodeTest
