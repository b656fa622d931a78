#pragma once
#include "engine/animation/tree/AnimNodeSwitchBlend.h"

namespace Ogre
{
// Input 0 is the ordinary stand; after standing a while, a variation may play once.
class AnimNodeSwitchBlendByStand : public AnimNodeSwitchBlend
{
    OGRE_DECLARE_CLASS(AnimNodeSwitchBlendByStand)
public:
    explicit AnimNodeSwitchBlendByStand(const TOgreName& name = TOgreName()) : AnimNodeSwitchBlend(name) {}
    void update(float timeStep, float weight) override;
    void onAnimEnd(AnimNode* source) override;
    void setTimeToRandom(float seconds) { mTimeToRandom = seconds; }

    static void registerProperties();

private:
    float mCountdown = 0.0f;
    float mTimeToRandom = 5.0f;
};
} // namespace Ogre
