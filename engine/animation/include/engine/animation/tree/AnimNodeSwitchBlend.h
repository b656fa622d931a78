#pragma once
#include "engine/animation/tree/AnimNodeBlendBase.h"

#include <vector>

namespace Ogre
{
// Keeps one input at full weight and the others at zero, fading linearly over the blend
// time when the active input changes.
class AnimNodeSwitchBlend : public AnimNodeBlendBase
{
    OGRE_DECLARE_CLASS(AnimNodeSwitchBlend)
public:
    explicit AnimNodeSwitchBlend(const TOgreName& name = TOgreName());

    void update(float timeStep, float weight) override;
    void attach(AnimEntity* owner) override;
    void detach() override;
    void play() override;
    void resume() override;
    void stop() override;
    void onAnimEnd(AnimNode* source) override;
    void copyValues(const AnimNode* other) override;

    // An index outside the inputs fades every input out and leaves none active.
    virtual void setActiveInput(std::int32_t index, float blendTime);
    virtual AnimNode* getActiveInput() const;

    // For editors removing an input: the input and its target go, the active index follows.
    void removeInputTarget(AnimNode* node);

    std::int32_t getActiveIndex() const { return mActiveIndex; }
    float getBlendTime() const { return mBlendTime; }
    void setBlendTime(float seconds) { mBlendTime = seconds; }
    std::int32_t getDefaultInput() const { return mDefaultInput; }
    void setDefaultInput(std::int32_t index) { mDefaultInput = index; }
    void setPlayIndexWhenAnimEnd(std::int32_t index) { mPlayIndexAtEnd = index; }

    static void registerProperties();

protected:
    float mBlendTime = 0.25f;
    std::vector<float> mTargetWeights;
    float mRemainingBlendTime = 0.0f;
    std::int32_t mDefaultInput = 0;
    std::int32_t mActiveIndex = 0;
    bool mCheckOldValue = true;
    std::int32_t mPlayIndexAtEnd = -1;
};
} // namespace Ogre
