#include "engine/display/capture/AdvanceScreenCapturer.h"
#include "engine/display/facade/DeviceCapabilityReport.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/facade/ProcessMonitor.h"
#include "engine/display/modelview/ModelViewDistanceOrder.h"
#include "engine/display/wrapper/IModelViewManagerWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using Ogre::DeviceCapabilities;

namespace
{
const std::uint32_t kDXT = Ogre::CAPS_TEXTURE_COMPRESSION | Ogre::CAPS_TEXTURE_COMPRESSION_DXT;
const std::uint32_t kAdvanced = Ogre::CAPS_TEXTURE_3D | Ogre::CAPS_HWOCCLUSION | Ogre::CAPS_32BIT_INDEX;

DeviceCapabilities card(unsigned units, std::uint32_t flags, const char* model)
{
    DeviceCapabilities caps;
    caps.textureUnits = units;
    caps.flags = flags;
    caps.vertexProfile = std::string("vs_") + model;
    caps.fragmentProfile = std::string("ps_") + model;
    return caps;
}
} // namespace

TEST(DeviceCapabilityReport, LevelsAndTextsFollowTheMissingFeatures)
{
    struct Case
    {
        DeviceCapabilities caps;
        int level;
        const char* text;
    } cases[] = {
        {card(3, kDXT, "1_1"), 2,
         "您的显卡不支持：、Shader Model 2.0、多于4个纹理单元同时运算等基本功能，游戏可能无法正常运行。"},
        {card(8, 0, "2_0"), 2, "您的显卡不支持：DXT纹理压缩等基本功能，游戏可能无法正常运行。"},
        {card(4, kDXT, "1_1"), 1,
         "您的显卡不支持：3D 纹理、硬件遮挡查询、32位硬件顶点索引等技术，您可以正常运行游戏，但无法体验一些新的效果。"},
        {card(4, kDXT | Ogre::CAPS_TEXTURE_3D | Ogre::CAPS_32BIT_INDEX, "1_1"), 1,
         "您的显卡不支持：硬件遮挡查询、等技术，您可以正常运行游戏，但无法体验一些新的效果。"},
        {card(4, kDXT | kAdvanced, "1_1"), 0, "您的显卡支持所有特性，可完美运行游戏。"},
        {card(8, kDXT | kAdvanced, "3_0"), 0, "您的显卡支持所有特性，可完美运行游戏。"},
    };
    for (const Case& c : cases)
    {
        std::string text;
        EXPECT_EQ(Ogre::getDeviceCapabilityReport(c.caps, text), c.level) << c.caps.textureUnits;
        EXPECT_EQ(text, c.text);
    }
}

TEST(DeviceCapabilityReport, ShortProfilesCountAsShaderModelZero)
{
    DeviceCapabilities caps = card(3, kDXT, "2_0");
    caps.vertexProfile = "glsl";
    std::string text;
    EXPECT_EQ(Ogre::getDeviceCapabilityReport(caps, text), 2);
    EXPECT_NE(text.find("、Shader Model 2.0"), std::string::npos);
}

TEST(AdvanceScreenCapturer, TheTextureBoxScalesTheViewRectangle)
{
    EXPECT_EQ(Ogre::AdvanceScreenCapturer::nextPowerOfTwo(1024), 1024u);
    EXPECT_EQ(Ogre::AdvanceScreenCapturer::nextPowerOfTwo(768), 1024u);
    EXPECT_EQ(Ogre::AdvanceScreenCapturer::nextPowerOfTwo(1025), 2048u);
    const auto box = Ogre::AdvanceScreenCapturer::sourceBox(100, 100, 200, 100, 1024, 768, 1024, 1024);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 133);
    EXPECT_EQ(box.right, 300);
    EXPECT_EQ(box.bottom, 266);
    const auto none = Ogre::AdvanceScreenCapturer::sourceBox(1, 1, 1, 1, 0, 0, 1024, 1024);
    EXPECT_EQ(none.right, 0);
}

TEST(AdvanceScreenCapturer, ACaptureWithoutBeginGivesNothing)
{
    Ogre::AdvanceScreenCapturer capturer;
    EXPECT_FALSE(capturer.isOpen());
    EXPECT_TRUE(capturer.capture(0, 0, 10, 10, "png").empty());
}

namespace
{
struct View
{
    Ogre::Vector3 position;
};
Ogre::Vector3 positionOf(const View* v)
{
    return v->position;
}
} // namespace

TEST(ModelViewDistanceOrder, TheReferenceComesFirstThenNearerViews)
{
    std::vector<View> views = {{{10, 0, 0}}, {{1, 0, 0}}, {{5, 0, 0}}, {{30, 0, 0}}};
    const View* reference = &views[3]; // the farthest from the camera
    Ogre::ModelViewDistanceOrder<View> order(reference, Ogre::Vector3::ZERO, positionOf);
    EXPECT_FALSE(order(reference, reference));
    std::vector<const View*> sorted = {&views[0], &views[1], &views[2], &views[3]};
    std::sort(sorted.begin(), sorted.end(), order);
    // Distances from the reference at x = 30.
    EXPECT_EQ(sorted[0], &views[3]);
    EXPECT_EQ(sorted[1], &views[0]);
    EXPECT_EQ(sorted[2], &views[2]);
    EXPECT_EQ(sorted[3], &views[1]);

    Ogre::ModelViewDistanceOrder<View> byCamera(nullptr, Ogre::Vector3::ZERO, positionOf);
    std::sort(sorted.begin(), sorted.end(), byCamera);
    EXPECT_EQ(sorted[0], &views[1]);
}

TEST(ModelViewDistanceOrder, FiveHundredViewsSortAsAStrictWeakOrder)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-5, 5); // many equal distances
    std::vector<View> views(500);
    for (View& v : views)
        v.position = Ogre::Vector3(coordinate(random), 0, coordinate(random));
    std::vector<const View*> sorted;
    for (const View& v : views)
        sorted.push_back(&v);
    Ogre::ModelViewDistanceOrder<View> order(&views[250], Ogre::Vector3::ZERO, positionOf);
    std::sort(sorted.begin(), sorted.end(), order);
    EXPECT_EQ(sorted.front(), &views[250]);
    for (std::size_t i = 1; i + 1 < sorted.size(); ++i)
    {
        EXPECT_FALSE(order(sorted[i + 1], sorted[i]));
        EXPECT_FALSE(order(sorted[i], sorted[i]));
    }
}

TEST(ProcessMonitor, FiguresAreReadOncePerFrame)
{
    unsigned long frame = 1;
    Ogre::ProcessMonitor monitor([&frame] { return frame; });
    EXPECT_EQ(Ogre::ProcessMonitor::getSingletonPtr(), &monitor);
    EXPECT_GT(monitor.getWorkingSet(), 0u);
    EXPECT_GE(monitor.getProcessorCount(), 1u);
    frame = 2;
    EXPECT_GT(monitor.getWorkingSetMB(), 0.0f);
    EXPECT_GE(monitor.getCpuUsage(), 0.0f);
}

TEST(DisplayLayer, HandsOutTheCharacterFactoryUntilShutdown)
{
    Ogre::DisplayLayer layer;
    Ogre::IModelViewManagerWrapper* characters = layer.getModelViewManagerWrapper();
    ASSERT_NE(characters, nullptr);
    // No scene manager yet: a character has nowhere to stand and is refused.
    EXPECT_EQ(characters->getSceneManager(), nullptr);
    EXPECT_EQ(characters->createCharacter(Ogre::TOgreName("A"), Ogre::TOgreName("hero"), 1), nullptr);
    EXPECT_EQ(characters->getModelViewCount(), 0);
    layer.shutdown();
    EXPECT_EQ(layer.getModelViewManagerWrapper(), nullptr);
}
