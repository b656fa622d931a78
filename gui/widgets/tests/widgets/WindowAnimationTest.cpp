#include "GuiFixture.h"

#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "gui/widgets/WindowAnimation.h"
#include "gui/widgets/WindowAnimationSet.h"
#include "gui/widgets/WindowExtensions.h"

namespace {
using CEGUI::WindowAnimationSet;

class WindowAnimationTest : public GuiTest
{
protected:
    // The animation layer's factories, which its plug-in registers in the client.
    static void SetUpTestSuite() { Ogre::AnimationTracks::registerFactories(); }
    static void TearDownTestSuite() { Ogre::AnimationTracks::unregisterFactories(); }
};

TEST_F(WindowAnimationTest, OnlyDefaultPlaysAtOnce)
{
    WindowAnimationSet set;
    CEGUI::WindowAnimation* def = set.createAnimation("Default");
    CEGUI::WindowAnimation* other = set.createAnimation("Other");
    EXPECT_TRUE(def->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    set.update(0.25f);
    EXPECT_FLOAT_EQ(0.25f, def->getTimePosition());
    EXPECT_FLOAT_EQ(0.0f, other->getTimePosition());
    other->setEnabled(true);
    set.update(0.25f);
    EXPECT_FLOAT_EQ(0.25f, other->getTimePosition());
}

TEST_F(WindowAnimationTest, LoopingWrapsAndNonLoopingStops)
{
    WindowAnimationSet set;
    CEGUI::WindowAnimation* a = set.createAnimation("Default");
    set.update(-0.25f);  // a negative step wraps to the end instead of going below 0
    EXPECT_FLOAT_EQ(0.75f, a->getTimePosition());
    set.update(0.5f);
    EXPECT_FLOAT_EQ(0.25f, a->getTimePosition());
    a->setLoop(false);
    set.update(3.0f);
    EXPECT_FLOAT_EQ(1.0f, a->getTimePosition());
    EXPECT_TRUE(a->hasEnded());
}

TEST_F(WindowAnimationTest, NamesAreUnique)
{
    WindowAnimationSet set;
    set.createAnimation("A");
    try {
        set.createAnimation("A");
        FAIL() << "a taken name must throw";
    } catch (const CEGUI::AlreadyExistsException& e) {
        EXPECT_EQ("WindowAnimationSet::createAnimation - A WindowAnimation object with the name 'A' already exists "
                  "within the set.",
                  e.getMessage());
    }
    EXPECT_EQ(1u, set.getAnimations().size());
    EXPECT_THROW(set.destroyAnimation("B"), CEGUI::UnknownObjectException);
    set.destroyAnimation("A");
    EXPECT_FALSE(set.isAnimationPresent("A"));
}

TEST_F(WindowAnimationTest, SavedSetLoadsBackAndReplaces)
{
    WindowAnimationSet saved;
    saved.createAnimation("Default");
    saved.createAnimation("Blink");
    std::shared_ptr<Ogre::DataStream> data(new Ogre::DynamicMemoryDataStream(256));
    saved.saveToStream(data);
    data->seek(0);

    WindowAnimationSet loaded;
    loaded.createAnimation("Stale");
    loaded.loadFromStream(data);
    ASSERT_EQ(2u, loaded.getAnimations().size());
    EXPECT_FALSE(loaded.isAnimationPresent("Stale"));
    EXPECT_TRUE(loaded.getAnimation("Default")->isEnabled());
    EXPECT_FALSE(loaded.getAnimation("Blink")->isEnabled());
}

TEST_F(WindowAnimationTest, PropertyAnimationFile)
{
    CEGUI::Window* w = child(sheet, "W", 0, 0, 10, 10);
    EXPECT_EQ("", w->getProperty("PropertyAnimationFile"));
    EXPECT_EQ(nullptr, CEGUI::WindowExtensions::findAnimationSet(*w));  // reading creates no set
    CEGUI::WindowExtensions::getAnimationSet(*w).createAnimation("Default");
    w->setProperty("PropertyAnimationFile", "");
    EXPECT_TRUE(CEGUI::WindowExtensions::findAnimationSet(*w)->getAnimations().empty());
    EXPECT_EQ("", w->getProperty("PropertyAnimationFile"));
    // Without the engine's resource groups nothing can be opened: the name is not kept.
    EXPECT_ANY_THROW(w->setProperty("PropertyAnimationFile", "missing.anim"));
    EXPECT_EQ("", w->getProperty("PropertyAnimationFile"));
}
}  // namespace

#include "engine/animation/track/Animation.h"
#include "engine/animation/track/SimpleAnimationTrack.h"

namespace {
TEST_F(WindowAnimationTest, StepAppliesTracksToTheWindowsProperties)
{
    CEGUI::Window* w = child(sheet, "Fading", 0, 0, 10, 10);
    CEGUI::WindowAnimation* fade = CEGUI::WindowExtensions::getAnimationSet(*w).createAnimation("Default");
    auto* track = static_cast<Ogre::SimpleAnimationTrack<float>*>(
        fade->getAnimation()->createTrack(0, Ogre::TOgreName("SimpleAnimationTrack<Real>")));
    ASSERT_NE(nullptr, track);
    track->setTargetPath("Alpha");
    *track->createKey(0.0f) = 0.0f;
    *track->createKey(1.0f) = 1.0f;
    w->setAlpha(1.0f);
    CEGUI::WindowExtensions::stepAnimations(0.25f);
    EXPECT_NEAR(0.25f, w->getAlpha(), 1e-4f);
    CEGUI::WindowExtensions::stepAnimations(0.5f);
    EXPECT_NEAR(0.75f, w->getAlpha(), 1e-4f);
}
}  // namespace

#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"

#include <filesystem>

namespace {
TEST_F(WindowAnimationTest, SavedByNameIntoTheWritableFolderAndLoadedBack)
{
    WindowAnimationSet saved;
    EXPECT_ANY_THROW(saved.saveToFile("blink.anim"));  // no resource groups yet

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korv-anim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        Ogre::Ext::FileSystemArchiveFactory fileSystem;
        Ogre::Ext::ArchiveManager archives;
        archives.addArchiveFactory(&fileSystem);
        Ogre::BaseResourceGroupManager groups;
        groups.addResourceLocation(folder.string(), "FileSystem");

        saved.createAnimation("Default");
        saved.createAnimation("Blink");
        saved.saveToFile("blink.anim");
        EXPECT_TRUE(std::filesystem::exists(folder / "blink.anim"));

        WindowAnimationSet loaded;
        loaded.loadFromFile("blink.anim");
        EXPECT_TRUE(loaded.isAnimationPresent("Default"));
        EXPECT_TRUE(loaded.isAnimationPresent("Blink"));
    }
    std::filesystem::remove_all(folder);
}
}  // namespace
