#include "../AnimationTestSupport.h"

#include "engine/animation/shake/CameraShake.h"
#include "engine/animation/shake/CameraShakeAffector.h"
#include "engine/animation/shake/CameraShakeControllerFunction.h"
#include "engine/animation/shake/CameraShakeManager.h"

#include <OgreControllerManager.h>
#include <OgreFrameListener.h>
#include <OgreRoot.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Ogre;

namespace
{
// One frame of the given time: the frame time source hears it and the affectors'
// controllers run, as the controller manager runs them in a rendered frame.
void frame(float seconds, const std::vector<CameraShakeAffector*>& affectors)
{
    FrameEvent event;
    event.timeSinceLastEvent = event.timeSinceLastFrame = seconds;
    Root::getSingleton()._fireFrameStarted(event);
    for (CameraShakeAffector* affector : affectors)
    {
        affector->getShakeController()->update();
        affector->getTimeController()->update();
    }
    Root::getSingleton()._fireFrameEnded(event);
}

void frame(float seconds, CameraShake& shake)
{
    std::vector<CameraShakeAffector*> affectors;
    for (std::size_t i = 0; i < shake.getNumAffectors(); ++i)
        affectors.push_back(shake.getAffector(i));
    frame(seconds, affectors);
}

// A flat wave: the value is the base, so decay alone is seen.
CameraShakePara flat(float base, float linear = 0.0f, float quadratic = 0.0f)
{
    CameraShakePara para;
    para.waveType = CameraShakePara::WAVE_SQUARE;
    para.base = base;
    para.linearDecay = linear;
    para.quadraticDecay = quadratic;
    return para;
}
} // namespace

TEST(CameraShakeControllerFunction, WavesOverOneCycle)
{
    struct Case
    {
        std::int32_t type;
        float t;
        float w;
    };
    const Case cases[] = {
        {CameraShakePara::WAVE_SINE, 0.25f, 1.0f},          {CameraShakePara::WAVE_SINE, 0.75f, -1.0f},
        {CameraShakePara::WAVE_TRIANGLE, 0.125f, 0.5f},     {CameraShakePara::WAVE_TRIANGLE, 0.5f, 0.0f},
        {CameraShakePara::WAVE_TRIANGLE, 0.875f, -0.5f},    {CameraShakePara::WAVE_SQUARE, 0.5f, 1.0f},
        {CameraShakePara::WAVE_SQUARE, 0.6f, -1.0f},        {CameraShakePara::WAVE_SAWTOOTH, 0.25f, -0.5f},
        {CameraShakePara::WAVE_INVERSE_SAWTOOTH, 0.25f, 0.5f}, {CameraShakePara::WAVE_PULSE_WIDTH, 0.5f, 1.0f},
        {CameraShakePara::WAVE_PULSE_WIDTH, 0.7f, -1.0f},   {9, 0.3f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.w, CameraShakeControllerFunction::wave(c.type, c.t, 0.5f), 1e-5f) << c.type << " at " << c.t;
}

TEST(CameraShakeControllerFunction, ScalesTheWaveAndWrapsThePhase)
{
    CameraShakePara para;
    para.waveType = CameraShakePara::WAVE_SINE;
    para.amplitude = 2.0f;
    para.frequency = 1.0f;
    para.phase = 0.25f;
    CameraShakeControllerFunction function(para);
    EXPECT_NEAR(2.0f, function.calculate(0.0f), 1e-5f);
    // Half a cycle on: the trough.
    EXPECT_NEAR(0.0f, function.calculate(0.5f), 1e-5f);
    // Many cycles later it still lies in [base, base + amplitude].
    for (int i = 0; i < 50; ++i)
    {
        const float value = function.calculate(0.37f);
        EXPECT_GE(value, -1e-5f);
        EXPECT_LE(value, 2.0f + 1e-5f);
    }
    para.frequency = std::numeric_limits<float>::infinity();
    CameraShakeControllerFunction broken(para);
    EXPECT_TRUE(std::isfinite(broken.calculate(1.0f)));
}

TEST(CameraShakeAffector, DecaysByTheTimeItHasSeen)
{
    CameraShakeAffector affector;
    Real untouched = 7.0f;
    EXPECT_FALSE(affector.apply(untouched));
    EXPECT_EQ(7.0f, untouched);

    ASSERT_TRUE(affector.init(flat(4.0f, 1.0f)));
    frame(1.0f, {&affector});
    // Linear decay 1 halves the value after one second.
    EXPECT_NEAR(2.0f, affector.getOffset().y, 1e-5f);
    frame(1.0f, {&affector});
    EXPECT_NEAR(4.0f / 3.0f, affector.getOffset().y, 1e-5f);

    CameraShakeAffector quadratic;
    ASSERT_TRUE(quadratic.init(flat(6.0f, 0.0f, 1.0f)));
    frame(2.0f, {&quadratic});
    EXPECT_NEAR(6.0f / 5.0f, quadratic.getOffset().y, 1e-5f);
}

TEST(CameraShake, OffsetIsTheMeanOfItsAffectors)
{
    CameraShake shake;
    EXPECT_EQ(Vector3::ZERO, shake.getOffset());
    ASSERT_TRUE(shake.init({flat(1.0f), flat(3.0f)}));
    frame(0.1f, {shake.getAffector(0), shake.getAffector(1)});
    EXPECT_EQ(Vector3(0, 2, 0), shake.getOffset());
    shake.getAffector(1)->setEnabled(false);
    EXPECT_EQ(Vector3(0, 0.5f, 0), shake.getOffset());
}

TEST(CameraShake, DisabledShakeIsSilentAndKeepsItsTime)
{
    CameraShake shake;
    ASSERT_TRUE(shake.init({flat(4.0f, 1.0f)}));
    frame(1.0f, shake);
    shake.setEnabled(false);
    EXPECT_EQ(Vector3::ZERO, shake.getOffset());
    EXPECT_EQ(0.0f, shake.getAffector(0)->getElapsed());
    shake.setEnabled(true);
    EXPECT_NEAR(2.0f, shake.getOffset().y, 1e-5f);
    shake.setEnabled(false);
    shake.setEnabled(true);
    frame(1.0f, shake);
    // Elapsed carried over: 2 seconds seen.
    EXPECT_NEAR(4.0f / 3.0f, shake.getOffset().y, 1e-5f);
}

TEST(CameraShakeManager, CreatesSwitchedOffAndSwitchesAll)
{
    CameraShakeManager manager;
    EXPECT_EQ(&manager, CameraShakeManager::getSingletonPtr());
    EXPECT_TRUE(manager.isEnabled());
    CameraShake* first = manager.createCameraShake({flat(1.0f)});
    CameraShake* second = manager.createCameraShake({flat(2.0f), flat(3.0f)});
    ASSERT_TRUE(first->isInitialised());
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->getAffector(1)->isEnabled());
    manager.setEnabled(true);
    EXPECT_TRUE(first->getAffector(0)->isEnabled());
    EXPECT_TRUE(second->getAffector(1)->isEnabled());
    manager.setEnabled(false);
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_FALSE(second->isEnabled());

    CameraShake stranger;
    manager.destroyCameraShake(&stranger);
    EXPECT_EQ(2u, manager.getNumCameraShakes());
    manager.destroyCameraShake(first);
    EXPECT_EQ(1u, manager.getNumCameraShakes());
}
