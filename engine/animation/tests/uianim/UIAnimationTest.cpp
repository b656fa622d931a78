#include "../AnimationTestSupport.h"

#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/animation/uianim/UIAnimation.h"
#include "engine/animation/uianim/UIAnimationArchive.h"
#include "engine/animation/uianim/UIAnimationRegistry.h"
#include "engine/animation/uianim/XMLAnimationSerializer.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"

#include <OgreKeyFrame.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <gtest/gtest.h>

using namespace Ogre;

namespace
{
struct UIAnimationFixture : ::testing::Test
{
    void SetUp() override
    {
        AnimationTracks::registerFactories();
        scene = Root::getSingleton().createSceneManager();
    }
    void TearDown() override
    {
        Root::getSingleton().destroySceneManager(scene);
        AnimationTracks::unregisterFactories();
    }

    std::size_t import(const std::string& xml)
    {
        // The stream reads the text in place.
        text = xml;
        Ext::DataStreamPtr stream(new Ext::MemoryDataStream(TOgreName("test.uiAnimXml"), &text[0], text.size(), false, true));
        return XMLAnimationSerializer().importAnimations(stream, scene);
    }
    UIAnimation* animation(const std::string& name)
    {
        return dynamic_cast<UIAnimation*>(UIAnimationRegistry::getSingleton().getAnimation(scene, name));
    }
    static TransformKeyFrame* key(UIAnimation* animation, std::uint16_t index)
    {
        auto* track = dynamic_cast<Ext::NodeAnimationTrack*>(animation->getTrack(0));
        return track ? track->getNodeKeyFrame(index) : nullptr;
    }

    SceneManager* scene = nullptr;
    std::string text;
};

const char* const kOrigin = "<OriginFrame Index=\"0\" X=\"10\" Y=\"20\" Width=\"100\" Height=\"50\" Alpha=\"0.5\"/>";
} // namespace

TEST_F(UIAnimationFixture, KeysAreRelativeToTheOriginFrame)
{
    ASSERT_EQ(2u, import(std::string("<Root><UIAnimation Name=\"pop\" FrameNum=\"48\" Delay=\"0.25\">") + kOrigin +
                         "<KeyFrame Index=\"12\" X=\"10\" Y=\"20\" Width=\"100\" Height=\"50\" Alpha=\"0.5\"/>"
                         "<KeyFrame Index=\"24\" X=\"15\" Y=\"10\" Width=\"200\" Height=\"25\" Alpha=\"0.25\"/>"
                         "</UIAnimation><UIAnimation Name=\"still\" FrameNum=\"x\" Delay=\"0\">" +
                         kOrigin + "</UIAnimation></Root>"));
    UIAnimation* pop = animation("pop");
    ASSERT_NE(nullptr, pop);
    EXPECT_EQ(2.0f, pop->getLength());
    EXPECT_EQ(0.25f, pop->getDelay());
    ASSERT_NE(nullptr, key(pop, 2));
    EXPECT_EQ(0.0f, key(pop, 0)->getTime());
    EXPECT_EQ(Vector3::ZERO, key(pop, 0)->getTranslate());
    EXPECT_EQ(Vector3::UNIT_SCALE, key(pop, 0)->getScale());
    // Equal to the origin: no offset, full alpha and size factors, scale z 0.
    EXPECT_EQ(0.5f, key(pop, 1)->getTime());
    EXPECT_EQ(Vector3(0, 0, 1), key(pop, 1)->getTranslate());
    EXPECT_EQ(Vector3(1, 1, 0), key(pop, 1)->getScale());
    EXPECT_EQ(1.0f, key(pop, 2)->getTime());
    EXPECT_EQ(Vector3(5, -10, 0.5f), key(pop, 2)->getTranslate());
    EXPECT_EQ(Vector3(2, 0.5f, 0), key(pop, 2)->getScale());

    // Text that is no number reads as 0; no key frames leave the default key alone.
    UIAnimation* still = animation("still");
    ASSERT_NE(nullptr, still);
    EXPECT_EQ(0.0f, still->getLength());
    EXPECT_NE(nullptr, key(still, 0));
    EXPECT_EQ(nullptr, key(still, 1));

    // A second import replaces what it names.
    Ext::Animation* before = UIAnimationRegistry::getSingleton().getAnimation(scene, "pop");
    EXPECT_EQ(2u, import(text));
    EXPECT_EQ(2u, UIAnimationRegistry::getSingleton().getNumAnimations(scene));
    EXPECT_NE(before, UIAnimationRegistry::getSingleton().getAnimation(scene, "pop"));
}

TEST_F(UIAnimationFixture, DamagedAnimationsAreSkippedAlone)
{
    const std::string longName(1024, 'n');
    struct Case
    {
        std::string element;
        const char* name;
    };
    const Case cases[] = {
        {std::string("<UIAnimation Name=\"noFrames\" Delay=\"0\">") + kOrigin + "</UIAnimation>", "noFrames"},
        {"<UIAnimation Name=\"noOrigin\" FrameNum=\"1\" Delay=\"0\"/>", "noOrigin"},
        {"<UIAnimation Name=\"clear\" FrameNum=\"1\" Delay=\"0\"><OriginFrame Index=\"0\" X=\"0\" Y=\"0\" "
         "Width=\"1\" Height=\"1\" Alpha=\"0\"/></UIAnimation>",
         "clear"},
        {"<UIAnimation Name=\"flat\" FrameNum=\"1\" Delay=\"0\"><OriginFrame Index=\"0\" X=\"0\" Y=\"0\" "
         "Width=\"1\" Height=\"0\" Alpha=\"1\"/></UIAnimation>",
         "flat"},
        {std::string("<UIAnimation Name=\"keyless\" FrameNum=\"1\" Delay=\"0\">") + kOrigin +
             "<KeyFrame Index=\"1\" X=\"0\" Y=\"0\" Width=\"1\" Height=\"1\"/></UIAnimation>",
         "keyless"},
        {"<UIAnimation Name=\"" + longName + "\" FrameNum=\"1\" Delay=\"0\">" + kOrigin + "</UIAnimation>",
         nullptr},
    };
    for (const Case& c : cases)
    {
        const std::string good = std::string("<UIAnimation Name=\"good\" FrameNum=\"24\" Delay=\"0\">") + kOrigin +
                                 "</UIAnimation>";
        EXPECT_EQ(1u, import("<Root>" + c.element + good + "</Root>")) << c.element;
        if (c.name)
            EXPECT_FALSE(UIAnimationRegistry::getSingleton().hasAnimation(scene, c.name));
        EXPECT_TRUE(UIAnimationRegistry::getSingleton().hasAnimation(scene, "good"));
    }
    EXPECT_EQ(0u, import("<NotRoot/>"));
    EXPECT_EQ(0u, import("<Root><UIAnimation"));
}

TEST_F(UIAnimationFixture, NamesAreStoredInTheClientCodePage)
{
    // "跳" in UTF-8 in the file; the engine keeps narrow text in GBK.
    ASSERT_EQ(1u, import(std::string("<Root><UIAnimation Name=\"\xE8\xB7\xB3\" FrameNum=\"24\" Delay=\"0\">") +
                         kOrigin + "</UIAnimation></Root>"));
    EXPECT_NE(nullptr, animation("跳"));
}

TEST_F(UIAnimationFixture, ArchiveBringsAnimationsWithTheirTracks)
{
    {
        UIAnimation first(TOgreName("first"), 2.0f), second(TOgreName("second"), 1.0f);
        first.setDelay(0.5f);
        first.createNodeTrack(0)->createNodeKeyFrame(1.0f)->setTranslate(Vector3(3, 4, 1));
        second.createNodeTrack(0)->createNodeKeyFrame(0.0f);
        Ext::DataStreamPtr data(new DynamicMemoryDataStream(1024));
        {
            Stream writer(data);
            first.addToStream(writer, 1);
            second.addToStream(writer, 1);
            ASSERT_TRUE(writer.save());
        }
        data->seek(0);
        EXPECT_EQ(2u, UIAnimationArchive::load(data, scene));
    }
    UIAnimation* first = animation("first");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0.5f, first->getDelay());
    EXPECT_EQ(2.0f, first->getLength());
    ASSERT_NE(nullptr, key(first, 0));
    EXPECT_EQ(Vector3(3, 4, 1), key(first, 0)->getTranslate());
    EXPECT_NE(nullptr, animation("second"));

    // Bytes that are no object stream load nothing.
    std::string junk = "not a stream";
    Ext::DataStreamPtr bad(new Ext::MemoryDataStream(TOgreName("all.uiani"), &junk[0], junk.size(), false, true));
    EXPECT_EQ(0u, UIAnimationArchive::load(bad, scene));

    // The scene manager going takes its animations.
    Root::getSingleton().destroySceneManager(scene);
    EXPECT_EQ(0u, UIAnimationRegistry::getSingleton().getNumAnimations(scene));
    scene = Root::getSingleton().createSceneManager();
}
