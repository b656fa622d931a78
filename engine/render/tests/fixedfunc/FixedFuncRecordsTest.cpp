#include "GeneratorTestSupport.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreHardwareVertexBuffer.h>

#include <gtest/gtest.h>

#include <set>

using namespace Ogre;
using FixedFuncTest::element;
using FixedFuncTest::layer;

TEST(FixedFuncState, EqualFieldsMakeOneKeyAndEveryFieldTells)
{
    FixedFuncState base;
    base.textureLayers = {layer(2), layer(4, 1)};
    std::set<FixedFuncState> keys{base, FixedFuncState(base)};
    EXPECT_EQ(keys.size(), 1u);

    struct Case
    {
        const char* what;
        void (*change)(FixedFuncState&);
    };
    const Case cases[] = {
        {"shade word", [](FixedFuncState& s) { s.generalState.shadeWord = 7; }},
        {"lighting", [](FixedFuncState& s) { s.generalState.lightingEnabled = false; }},
        {"spot count", [](FixedFuncState& s) { s.generalState.addLight(FixedFuncGeneralState::SPOT); }},
        {"aux word", [](FixedFuncState& s) { s.generalState.auxWord = 0; }},
        {"colour id", [](FixedFuncState& s) { s.generalState.colourIdOutput = true; }},
        {"fog", [](FixedFuncState& s) { s.generalState.fogEnabled = false; }},
        {"layer added", [](FixedFuncState& s) { s.textureLayers.push_back(FixedFuncTest::layer(2)); }},
        {"layer removed", [](FixedFuncState& s) { s.textureLayers.pop_back(); }},
        {"coordinate set", [](FixedFuncState& s) { s.textureLayers[1].texCoordSet = 0; }},
        {"colour operation", [](FixedFuncState& s) { s.textureLayers[0].colourBlend.operation = 13; }},
        {"alpha factor", [](FixedFuncState& s) { s.textureLayers[0].alphaBlend.factor = 0.5f; }},
        {"manual colour", [](FixedFuncState& s) { s.textureLayers[1].colourBlend.colourArg2[3] = 0.0f; }},
    };
    for (const Case& c : cases)
    {
        FixedFuncState changed(base);
        c.change(changed);
        EXPECT_FALSE(changed == base) << c.what;
        // Exactly one of the two orders holds: a strict order over the fields.
        EXPECT_NE(changed < base, base < changed) << c.what;
        keys.insert(changed);
    }
    EXPECT_EQ(keys.size(), 1u + sizeof(cases) / sizeof(cases[0]));
}

TEST(FixedFuncState, DefaultsAndLightCounts)
{
    FixedFuncState state;
    EXPECT_EQ(state.generalState.shadeWord, 1u);
    EXPECT_EQ(state.generalState.auxWord, 1u);
    EXPECT_TRUE(state.generalState.lightingEnabled);
    EXPECT_TRUE(state.generalState.fogEnabled);
    EXPECT_FALSE(state.generalState.colourIdOutput);
    state.generalState.addLight(FixedFuncGeneralState::POINT);
    state.generalState.addLight(FixedFuncGeneralState::POINT);
    state.generalState.addLight(FixedFuncGeneralState::SPOT);
    EXPECT_EQ(state.generalState.getTotalLightCount(), 3);
    EXPECT_EQ(state.generalState.getLightCount(FixedFuncGeneralState::POINT), 2);
    state.generalState.resetLightCounts();
    EXPECT_EQ(state.generalState.getTotalLightCount(), 0);

    const TextureLayerState fresh;
    EXPECT_EQ(fresh.colourBlend.colourArg1[0], 1.0f);
    EXPECT_EQ(fresh.alphaBlend.alphaArg2, 1.0f);
    EXPECT_EQ(fresh.alphaBlend.factor, 1.0f);
    EXPECT_EQ(fresh.colourBlend.operation, 0);
}

TEST(VertexBufferDeclaration, SetElementsReplacesTheListAndKeepsTheBlock)
{
    DefaultHardwareBufferManager buffers;
    VertexDeclaration* ogre = buffers.createVertexDeclaration();
    ogre->addElement(0, 0, VET_FLOAT3, VES_POSITION);
    ogre->addElement(0, 12, VET_UBYTE4, VES_BLEND_INDICES);
    ogre->addElement(0, 16, VET_FLOAT2, VES_TEXTURE_COORDINATES, 0);
    ogre->addElement(0, 24, VET_FLOAT2, VES_TEXTURE_COORDINATES, 2);

    VertexBufferDeclaration declaration;
    declaration.elements = {element(4, 2), element(5, 4), element(6, 4), element(8, 2), element(9, 2)};
    declaration.skinned = true;
    declaration.boneCount = 30;
    declaration.weightsPerVertex = 2;
    declaration.shadowProjection = true;
    declaration.shadowPlane[1] = 1.0f;
    declaration.shadowLight[3] = 1.0f;
    const VertexBufferDeclaration before(declaration);
    declaration.setElements(*ogre);
    buffers.destroyVertexDeclaration(ogre);

    ASSERT_EQ(declaration.elements.size(), 4u);
    EXPECT_TRUE(declaration.elements[1] == element(3, 9));
    EXPECT_TRUE(declaration.elements[3] == element(7, 1, 2));
    EXPECT_EQ(declaration.countSemantic(7), 2);
    EXPECT_EQ(declaration.countSemantic(5), 0);
    EXPECT_TRUE(declaration.skinned);
    EXPECT_EQ(declaration.boneCount, 30);
    EXPECT_EQ(declaration.weightsPerVertex, 2);
    EXPECT_TRUE(declaration.shadowProjection);
    EXPECT_EQ(declaration.shadowPlane[1], 1.0f);
    EXPECT_EQ(declaration.shadowLight[3], 1.0f);
    EXPECT_FALSE(declaration == before);
}

TEST(VertexBufferDeclaration, OrderedByTheBlockThenTheElements)
{
    VertexBufferDeclaration a;
    a.elements = {element(1, 2), element(4, 2)};
    VertexBufferDeclaration b(a);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b || b < a);

    struct Case
    {
        const char* what;
        void (*change)(VertexBufferDeclaration&);
    };
    const Case cases[] = {
        {"skinned", [](VertexBufferDeclaration& d) { d.skinned = true; }},
        {"bones", [](VertexBufferDeclaration& d) { d.boneCount = 1; }},
        {"weights", [](VertexBufferDeclaration& d) { d.weightsPerVertex = 4; }},
        {"shadow", [](VertexBufferDeclaration& d) { d.shadowProjection = true; }},
        {"plane", [](VertexBufferDeclaration& d) { d.shadowPlane[3] = 2.0f; }},
        {"negative zero light", [](VertexBufferDeclaration& d) { d.shadowLight[0] = -0.0f; }},
        {"element type", [](VertexBufferDeclaration& d) { d.elements[1].type = 3; }},
        {"element index", [](VertexBufferDeclaration& d) { d.elements[0].index = 1; }},
        {"element count", [](VertexBufferDeclaration& d) { d.elements.pop_back(); }},
    };
    std::set<VertexBufferDeclaration> keys{a};
    for (const Case& c : cases)
    {
        VertexBufferDeclaration changed(a);
        c.change(changed);
        EXPECT_FALSE(changed == a) << c.what;
        EXPECT_NE(changed < a, a < changed) << c.what;
        keys.insert(changed);
    }
    EXPECT_EQ(keys.size(), 1u + sizeof(cases) / sizeof(cases[0]));
}
