#pragma once
#include "engine/render/gpu/GpuProgramAdapter.h"

namespace Ogre
{
namespace Ext
{
// The reflected form of an OGRE high-level GPU program ("HighLevelGpuProgram", under
// "GpuProgram"): no properties of its own, so that lookups reach its base.
class HighLevelGpuProgramAdapter : public GpuProgramAdapter
{
    OGRE_DECLARE_CLASS(HighLevelGpuProgramAdapter)

public:
    using GpuProgramAdapter::GpuProgramAdapter;
    static void createPropertySet();

    // The object's name in the stream is the program's.
    bool save(Stream& stream) override;
};
} // namespace Ext
} // namespace Ogre
