#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
class Property;

namespace DataBinding
{
class SimpleDataComputer;

// A compute node that holds one value behind an input plug "in" and an output plug
// "out". Writing the value sets the nodes bound to it dirty; reading it pulls any
// pending change through its output plug.
class SimpleDataBase : public ComputeNode
{
    OGRE_DECLARE_CLASS(SimpleDataBase)

public:
    SimpleDataBase() = default;
    SimpleDataBase(const SimpleDataBase&) = delete;
    SimpleDataBase& operator=(const SimpleDataBase&) = delete;

    // Hands the plug to the computer, when one is attached.
    void compute(Plug* plug) override;

    // Made on first request; with a computer attached it becomes the plug's converter.
    virtual Plug* getInPlug() = 0;
    virtual Plug* getOutPlug() = 0;
    virtual Property* getInProperty() = 0;
    virtual Property* getOutProperty() = 0;
    // Brings the value up to date through the output plug (when it exists).
    virtual void update() = 0;

    SimpleDataComputer* getComputer() const { return mComputer; }
    // Attach before the plugs are first requested: only plugs made afterwards take it.
    void setComputer(SimpleDataComputer* computer) { mComputer = computer; }

    // Makes this value follow the source's output when the input's converter accepts
    // the pair (an earlier source stays otherwise); sets the input dirty either way.
    // Returns this value's output plug.
    Plug* bind(SimpleDataBase* source);

protected:
    SimpleDataComputer* mComputer = nullptr;
};
} // namespace DataBinding
} // namespace Ogre
