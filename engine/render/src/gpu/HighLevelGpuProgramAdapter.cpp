#include "engine/render/gpu/HighLevelGpuProgramAdapter.h"

#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreGpuProgram.h>

namespace Ogre
{
namespace Ext
{
bool HighLevelGpuProgramAdapter::save(Stream& stream)
{
    mName = toName(getProgram().getName());
    return GpuProgramAdapter::save(stream);
}

void HighLevelGpuProgramAdapter::createPropertySet()
{
    RenderPropertySetBuilder<HighLevelGpuProgramAdapter> b("HighLevelGpuProgram", "GpuProgram");
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
