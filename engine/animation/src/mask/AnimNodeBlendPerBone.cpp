#include "engine/animation/mask/AnimNodeBlendPerBone.h"

#include "engine/animation/mask/BoneAtomBlend.h"
#include "engine/animation/mask/BoneWeightMethod.h"

namespace Ogre
{
AnimNodeBlendPerBone::AnimNodeBlendPerBone(const TOgreName& name) : AnimNodeSwitchBlend(name) {}

AnimNodeBlendPerBone::~AnimNodeBlendPerBone()
{
    setWeightMethod(nullptr);
}

void AnimNodeBlendPerBone::setWeightMethod(BoneWeightMethod* method)
{
    if (mMethod && mMethod != method && !OgreObject::destroyObject(mMethod))
        delete mMethod;
    mMethod = method;
    mBoneWeights.clear(); // the old mask came from the old method
}

void AnimNodeBlendPerBone::attach(AnimEntity* owner)
{
    AnimNodeSwitchBlend::attach(owner);
    if (mMethod)
        mMethod->computeBoneWeights(owner, mBoneWeights);
}

void AnimNodeBlendPerBone::detach()
{
    AnimNode::detach();
    for (AnimNode* input : mInputs)
        input->setWeight(0.0f);
    mTargetWeights.assign(mInputs.size(), 0.0f);
    mRemainingBlendTime = 0.0f;
    mActiveIndex = -1;
}

void AnimNodeBlendPerBone::getBontAtomList(BoneAtomList& atoms, float weight)
{
    const float x = mWeight * weight;
    if (x < MIN_WEIGHT || mInputs.empty())
        return;
    // A mask made for another skeleton would weight the wrong bones.
    if (!mBoneWeights.empty() && mBoneWeights.size() != atoms.size())
        return;
    for (AnimNode* input : mInputs)
    {
        mScratch.assign(atoms.size(), BoneAtom());
        input->getBontAtomList(mScratch, 1.0f);
        for (std::size_t j = 0; j < atoms.size(); ++j)
        {
            const float f = input->getWeight() * x * (mBoneWeights.empty() ? 1.0f : mBoneWeights[j]);
            if (f > 0.99999f)
                atoms[j] = mScratch[j];
            else if (f >= MIN_WEIGHT)
                mixBoneAtom(atoms[j], mScratch[j], f);
        }
    }
}
} // namespace Ogre
