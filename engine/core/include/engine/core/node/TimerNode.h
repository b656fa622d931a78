#pragma once
#include "engine/core/node/ComputeNode.h"

namespace Ogre
{
// out = the base root timer in seconds; its output stays dirty, so it and every node it feeds
// are computed on every update.
class TimerNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(TimerNode)

public:
    TimerNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    float mOut = 0.0f;
};
} // namespace Ogre
