#include "engine/animation/track/Animation.h"
#include "engine/animation/track/SimpleAnimationTargetDataSet.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector3Property.h"

#include "object/ReflectionTestSupport.h"

#include <gtest/gtest.h>

using namespace Ogre;

namespace TargetSetTypes
{
struct Mover : OgreObject
{
    OGRE_DECLARE_CLASS(Mover)
    Vector3 position{0, 0, 0};
    float alpha = 1.0f;
    int changes = 0;
    void onPropertyChanged(Property*) override { ++changes; }
};
OGRE_IMPLEMENT_CLASS(Mover, "TargetSetTestMover", &OgreObject::msClassInfo);
} // namespace TargetSetTypes

namespace
{
using TargetSetTypes::Mover;
using ReflectionTest::offsetOf;

struct TargetSetFixture : ::testing::Test
{
    TargetSetFixture()
    {
        AnimationTracks::registerFactories();
        auto* set = new PropertySet(Mover::getStaticClassInfo()->getName());
        set->addProperty(new Vector3Property(offsetOf(&Mover::position), 12, 0, TOgreName("Position"), "", TOgreName()));
        set->addProperty(new RealProperty(offsetOf(&Mover::alpha), 4, 0, TOgreName("Alpha"), "", TOgreName(), nullptr));
        system.registerPropertySet(set);
    }
    ~TargetSetFixture() override { AnimationTracks::unregisterFactories(); }

    template <class T> SimpleAnimationTrack<T>* track(std::uint16_t handle, const char* className, const char* path,
                                                     const T& from, const T& to)
    {
        auto* made = static_cast<SimpleAnimationTrack<T>*>(animation.createTrack(handle, TOgreName(className)));
        made->setTargetPath(path);
        *made->createKey(0.0f) = from;
        *made->createKey(1.0f) = to;
        return made;
    }

    PropertySystem system;
    Ext::Animation animation{TOgreName("a"), 1.0f};
    Mover mover;
};
} // namespace

TEST_F(TargetSetFixture, AppliesEveryResolvedTrackAndSkipsTheRest)
{
    track<Vector3>(0, "SimpleAnimationTrack<Vector3>", "Position", Vector3::ZERO, Vector3(2, 4, 6));
    track<float>(3, "SimpleAnimationTrack<Real>", "Alpha", 1.0f, 0.0f);
    track<float>(5, "SimpleAnimationTrack<Real>", "NoSuchProperty", 1.0f, 0.0f);
    SimpleAnimationTargetDataSet targets(&mover, &animation);
    targets.apply(0.5f, 1.0f, 1.0f);
    EXPECT_EQ(Vector3(1, 2, 3), mover.position);
    EXPECT_FLOAT_EQ(0.5f, mover.alpha);
    EXPECT_EQ(2, mover.changes);
    // Records for the gaps exist and stay empty; so does the unresolved path's.
    for (std::uint16_t handle : {1, 2, 5})
    {
        SimpleAnimationTrack<float> probe;
        probe.setHandle(handle);
        EXPECT_EQ(nullptr, targets.getTargetData(probe).storage) << handle;
    }
}

TEST_F(TargetSetFixture, NewRootResolvesAgain)
{
    track<float>(0, "SimpleAnimationTrack<Real>", "Alpha", 1.0f, 0.0f);
    SimpleAnimationTargetDataSet targets(&mover, &animation);
    targets.apply(1.0f, 1.0f, 1.0f);
    Mover other;
    targets.setTarget(&other, &animation);
    targets.apply(0.25f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(0.0f, mover.alpha);
    EXPECT_FLOAT_EQ(0.75f, other.alpha);
}

TEST_F(TargetSetFixture, NothingWithoutAnAnimation)
{
    SimpleAnimationTargetDataSet targets(&mover, nullptr);
    targets.apply(0.5f, 1.0f, 1.0f);
    EXPECT_EQ(0, mover.changes);
}
