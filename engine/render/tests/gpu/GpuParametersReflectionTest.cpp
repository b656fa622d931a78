#include "engine/core/dynobject/DynamicObject.h"
#include "engine/core/dynobject/DynamicObjectTemplate.h"
#include "engine/render/gpu/GpuProgramParametersAdapter.h"

#include "../ReflectionTestSupport.h"

#include <OgreGpuProgramParams.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using namespace Ogre;
using Ext::GpuProgramParametersAdapter;

namespace
{
class GpuParametersReflection : public RenderTest::RenderFixture
{
protected:
    // A parameter set with the named constants a compiled program would report.
    GpuProgramParametersSharedPtr makeParameters()
    {
        GpuNamedConstantsPtr named(new GpuNamedConstants());
        std::size_t floats = 0;
        std::size_t ints = 0;
        auto add = [&](const std::string& name, GpuConstantType type, std::size_t arraySize) {
            GpuConstantDefinition definition;
            definition.constType = type;
            definition.elementSize = GpuConstantDefinition::getElementSize(type, false);
            definition.arraySize = arraySize;
            definition.logicalIndex = definition.physicalIndex = GpuConstantDefinition::isFloat(type) ? floats : ints;
            (GpuConstantDefinition::isFloat(type) ? floats : ints) += definition.elementSize * arraySize;
            named->map[name] = definition;
        };
        add("lights", GCT_FLOAT4, 4);
        // Elements share the array's storage, as a compiler reports them.
        for (std::size_t i = 0; i < 4; ++i)
        {
            GpuConstantDefinition element = named->map["lights"];
            element.arraySize = 1;
            element.physicalIndex += i * 4;
            element.logicalIndex = element.physicalIndex;
            named->map["lights[" + std::to_string(i) + "]"] = element;
        }
        add("scale", GCT_FLOAT1, 1);
        add("scale[0]", GCT_FLOAT1, 1);
        add("offset", GCT_FLOAT2, 1);
        add("count", GCT_INT1, 1);
        add("worldViewProj", GCT_FLOAT4, 1);
        add("matrix", GCT_MATRIX_4X4, 1);
        named->floatBufferSize = floats;
        named->intBufferSize = ints;
        GpuProgramParametersSharedPtr parameters(new GpuProgramParameters());
        parameters->_setNamedConstants(named);
        parameters->setNamedAutoConstant("worldViewProj", GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
        parameters->setNamedConstant("scale", Real(2.5f));
        parameters->setNamedConstant("offset", Vector2(1, 2));
        parameters->setNamedConstant("count", 7);
        parameters->setNamedConstant("lights[2]", Vector4(1, 2, 3, 4));
        return parameters;
    }

    static std::vector<std::string> keys(DynamicObject* object)
    {
        std::vector<std::string> names;
        DynamicObjectTemplate* objectTemplate = object->getTemplate();
        for (std::size_t i = 0; i < objectTemplate->getPropertyCount(); ++i)
        {
            // Names fold case in the engine's pool ("scale" may print as "Scale").
            std::string name = objectTemplate->getPropertyAt(i)->getName().toString();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(GpuParametersReflection, EditableConstantsOnly)
{
    GpuProgramParametersSharedPtr parameters = makeParameters();
    DynamicObject* object = GpuProgramParametersAdapter::of(parameters)->getDynamicObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(keys(object), (std::vector<std::string>{"count", "lights[0]", "lights[1]", "lights[2]", "lights[3]",
                                                      "offset", "scale"}));
    EXPECT_EQ(object, GpuProgramParametersAdapter::of(parameters)->getDynamicObject());
}

TEST_F(GpuParametersReflection, ValuesComeFromTheStoreOfTheirKind)
{
    GpuProgramParametersSharedPtr parameters = makeParameters();
    DynamicObject* object = GpuProgramParametersAdapter::of(parameters)->getDynamicObject();
    EXPECT_EQ(object->getProperty<float>(TOgreName("scale")), 2.5f);
    EXPECT_EQ(object->getProperty<Vector2>(TOgreName("offset")), Vector2(1, 2));
    EXPECT_EQ(object->getProperty<int>(TOgreName("count")), 7);
    EXPECT_EQ(object->getProperty<Vector4>(TOgreName("lights[2]")), Vector4(1, 2, 3, 4));
}

TEST_F(GpuParametersReflection, WritesGoBackToTheConstants)
{
    GpuProgramParametersSharedPtr parameters = makeParameters();
    DynamicObject* object = GpuProgramParametersAdapter::of(parameters)->getDynamicObject();
    ASSERT_TRUE(object->setPropertyByPath("offset", "5 6"));
    ASSERT_TRUE(object->setPropertyByPath("count", "9"));
    // "scale" shares its pooled name with the node key "Scale": the constant keeps its own.
    ASSERT_TRUE(object->setPropertyByPath("scale", "4"));
    EXPECT_EQ(*parameters->getFloatPointer(parameters->getConstantDefinition("scale").physicalIndex), 4.0f);
    const GpuConstantDefinition& offset = parameters->getConstantDefinition("offset");
    EXPECT_EQ(Vector2(parameters->getFloatPointer(offset.physicalIndex)), Vector2(5, 6));
    EXPECT_EQ(*parameters->getIntPointer(parameters->getConstantDefinition("count").physicalIndex), 9);
}

TEST_F(GpuParametersReflection, SetWithoutNamedConstantsHasNoProperties)
{
    GpuProgramParametersSharedPtr parameters(new GpuProgramParameters());
    DynamicObject* object = GpuProgramParametersAdapter::of(parameters)->getDynamicObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(keys(object).empty());
}

TEST_F(GpuParametersReflection, SetAtAFreedSetsAddressGetsItsOwnObject)
{
    GpuProgramParametersSharedPtr first = makeParameters();
    GpuProgramParameters* address = first.get();
    GpuProgramParametersAdapter::of(first)->getDynamicObject();
    first.reset();
    // Until one lands at the same address, make sets; each gets a template of its own.
    std::vector<GpuProgramParametersSharedPtr> kept;
    for (int i = 0; i < 64; ++i)
    {
        GpuProgramParametersSharedPtr next(new GpuProgramParameters());
        DynamicObject* object = GpuProgramParametersAdapter::of(next)->getDynamicObject();
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(keys(object).empty());
        const bool reused = next.get() == address;
        kept.push_back(next);
        if (reused)
            break;
    }
}
} // namespace
