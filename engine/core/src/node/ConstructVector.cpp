#include "engine/core/node/ConstructVector.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector4Property.h"

namespace Ogre
{
ConstructVector::ConstructVector() = default;

void ConstructVector::compute(Plug*)
{
    mOut = Vector4(mIn1, mIn2, mIn3, mIn4);
}

void ConstructVector::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo);
    builder.add<Vector4Property>(&ConstructVector::mOut, "out", "", Property::PF_OUTPUT);
    builder.add<RealProperty>(&ConstructVector::mIn1, "in1", "输入的分量1");
    builder.add<RealProperty>(&ConstructVector::mIn2, "in2", "输入的分量2");
    builder.add<RealProperty>(&ConstructVector::mIn3, "in3", "输入的分量3");
    builder.add<RealProperty>(&ConstructVector::mIn4, "in4", "输入的分量4");
    builder.registerSet();
}
} // namespace Ogre
