// The scene music against a sound manager that records what it is asked.
#include "mocks/LineRecorder.h"
#include "mocks/MockedRegistry.h"
#include "client/scenesystems/scene/SceneSound.h"
#include "engine/display/sound/ISoundManagerWrapper.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
struct FakeSound : Ogre::ISoundWrapper
{
    void setVolume(float v) override { volumes.push_back(v); }
    std::vector<float> volumes;
};

// Makes a sound for every name but "none" and keeps what was played and destroyed.
struct FakeSoundManager : Ogre::ISoundManagerWrapper
{
    Ogre::ISoundWrapper* play2D(const char* name, bool a, bool b, bool c, void*) override
    {
        played.push_back(name);
        EXPECT_TRUE(a && b && c);
        if (std::string(name) == "none")
            return nullptr;
        sounds.push_back(std::make_unique<FakeSound>());
        return sounds.back().get();
    }
    void destroySound(Ogre::ISoundWrapper* sound) override { destroyed.push_back(sound); }

    FakeSound& last() { return *sounds.back(); }
    std::vector<std::string> played;
    std::vector<std::unique_ptr<FakeSound>> sounds;
    std::vector<Ogre::ISoundWrapper*> destroyed;
};

struct SceneSoundTest : ::testing::Test
{
    SceneSoundTest()
    {
        MapInfo town;
        town.sceneMusic = "TownMusic";
        r.maps.maps[1001] = town;
    }
    MockedRegistry r;
    FakeSoundManager manager;
    SceneSound sound{r.provider, [this] { return &manager; }};
};
} // namespace

TEST_F(SceneSoundTest, PlayReplacesTheMusicAndANullNameOnlyStops)
{
    sound.play("first");
    Ogre::ISoundWrapper* first = manager.sounds.back().get();
    sound.play("second");
    ASSERT_EQ(1u, manager.destroyed.size());
    EXPECT_EQ(first, manager.destroyed[0]);
    sound.play(nullptr);
    EXPECT_EQ(2u, manager.destroyed.size());
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), manager.played);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(sound.stop());
    EXPECT_EQ(2u, manager.destroyed.size());
}

TEST_F(SceneSoundTest, TheVolumeOutlivesTheMusic)
{
    sound.setVolume(0.25f);
    EXPECT_TRUE(manager.played.empty());
    sound.play("a");
    EXPECT_EQ((std::vector<float>{0.25f}), manager.last().volumes);
    sound.setVolume(0.5f);
    EXPECT_EQ((std::vector<float>{0.25f, 0.5f}), manager.last().volumes);
    sound.stop();
    sound.play("b");
    EXPECT_EQ((std::vector<float>{0.5f}), manager.last().volumes);
    // A name the manager makes nothing of leaves the scene silent.
    sound.play("none");
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(SceneSoundTest, MapMusicByTheMapTable)
{
    sound.playForMap(1001);
    EXPECT_EQ((std::vector<std::string>{"TownMusic"}), manager.played);
    sound.playForMap(4242);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_EQ(1u, manager.destroyed.size());
    EXPECT_EQ(1u, manager.played.size());
}

TEST(SceneSoundSilent, WithoutASoundManagerItSaysSoOnce)
{
    MockedRegistry r;
    LineRecorder log;
    SceneSound sound(r.provider, [] { return static_cast<Ogre::ISoundManagerWrapper*>(nullptr); });
    sound.play("a");
    sound.play("b");
    int lines = 0;
    for (const std::string& line : log.lines)
        lines += line.find("SceneSound::play no sound manager") != std::string::npos;
    EXPECT_EQ(1, lines);
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_TRUE(sound.stop());
}
