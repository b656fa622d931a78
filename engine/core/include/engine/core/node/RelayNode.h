#pragma once
#include "engine/core/node/ComputeNode.h"

#include <cstdint>

namespace Ogre
{
// A switch driven by buttons: type 0 toggles on each change of OnButton to a non-zero
// value; types 1 and 2 switch on with OnButton and off with OffButton (off wins).
class RelayNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(RelayNode)

public:
    RelayNode();

    void compute(Plug* plug) override;

    // Builds and registers the class's property set.
    static void registerProperties();

private:
    std::int32_t mOut = 0;
    std::int32_t mOnButton = 0;
    std::int32_t mOffButton = 1;
    std::int32_t mSwitchType = 0;
    std::int32_t mLastOn = 0;
};
} // namespace Ogre
