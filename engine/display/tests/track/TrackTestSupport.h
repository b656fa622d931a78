#pragma once
// Path players over a scene manager of OGRE's root without a render system.
#include "../modelview/ModelViewTestSupport.h"
#include "TriangleWorld.h"

#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/display/track/AnimationTrackController.h"

#include <memory>
#include <string>
#include <vector>

namespace TrackTest
{
using Ogre::Vector3;

// One notification of a path player's callback, tagged with the callback's name.
struct Event
{
    std::string who;
    char kind; // 's' start, 'm' move, 'e' end
    Vector3 position;
    float distance;
    bool keyReached;
    bool keyFlag;
};

// Writes every notification into a log the test owns, so it outlives the callback.
struct Recorder : Ogre::AnimationTrackController::MoveCallback
{
    Recorder(std::vector<Event>& log, std::string name) : log(log), name(std::move(name)) {}
    void onStart(const Vector3& p) override { log.push_back({name, 's', p, 0.0f, false, false}); }
    void onEnd(const Vector3& p) override { log.push_back({name, 'e', p, 0.0f, false, false}); }
    void onMove(const Vector3& p, float d, bool key, bool flag) override
    {
        log.push_back({name, 'm', p, d, key, flag});
    }
    std::vector<Event>& log;
    std::string name;
};

inline void expectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance) << expected << " vs " << actual;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << expected << " vs " << actual;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << expected << " vs " << actual;
}

struct FactoriesEnvironment : ::testing::Environment
{
    void SetUp() override { Ogre::AnimationTracks::registerFactories(); }
    void TearDown() override { Ogre::AnimationTracks::unregisterFactories(); }
};
// One root and one set of track factories for every test file of the binary.
inline ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ModelViewTest::Environment);
inline ::testing::Environment* const factories = ::testing::AddGlobalTestEnvironment(new FactoriesEnvironment);
} // namespace TrackTest
