#pragma once
#include "engine/animation/tree/AnimNodeSwitchBlend.h"

#include <vector>

namespace Ogre
{
class BoneWeightMethod;

// Its inputs override the accumulated pose in input order, masked by one per-bone list.
class AnimNodeBlendPerBone : public AnimNodeSwitchBlend
{
    OGRE_DECLARE_CLASS(AnimNodeBlendPerBone)
public:
    explicit AnimNodeBlendPerBone(const TOgreName& name = TOgreName());
    ~AnimNodeBlendPerBone() override;

    void attach(AnimEntity* owner) override;
    void detach() override;
    void getBontAtomList(BoneAtomList& atoms, float weight) override;

    // Owned from now on; the previous one is destroyed.
    void setWeightMethod(BoneWeightMethod* method);
    const std::vector<float>& getBoneWeights() const { return mBoneWeights; }

private:
    std::vector<float> mBoneWeights;
    BoneWeightMethod* mMethod = nullptr;
    BoneAtomList mScratch;
};
} // namespace Ogre
