#include "engine/render/gpu/HighLevelGpuProgramAdapter.h"

#include "engine/render/reflect/RenderPropertySetBuilder.h"

namespace Ogre
{
namespace Ext
{
void HighLevelGpuProgramAdapter::createPropertySet()
{
    RenderPropertySetBuilder<HighLevelGpuProgramAdapter> b("HighLevelGpuProgram", "GpuProgram");
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
