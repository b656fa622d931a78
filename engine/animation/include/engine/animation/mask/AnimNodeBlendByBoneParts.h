#pragma once
#include "engine/animation/mask/BonePartsInfo.h"
#include "engine/animation/tree/AnimNodeSwitchBlend.h"
#include "engine/animation/values/AnyValueChangeListener.h"

#include <vector>

namespace Ogre
{
class AnyValueSet;

// A full-body base layer (input 0, always on) with one body part overlaid (input 1 or
// higher, chosen by a named integer) through the part's own mask.
class AnimNodeBlendByBoneParts : public AnimNodeSwitchBlend, public AnyValueChangeListener
{
    OGRE_DECLARE_CLASS(AnimNodeBlendByBoneParts)
public:
    using PartList = std::vector<BonePartsInfo>;

    explicit AnimNodeBlendByBoneParts(const TOgreName& name = TOgreName());
    ~AnimNodeBlendByBoneParts() override;

    void setActiveInput(std::int32_t index, float blendTime) override;
    void attach(AnimEntity* owner) override;
    void detach() override;
    void onIntValueChanged(std::int32_t value) override;
    std::int32_t getCurrentIntValue() const override { return mLastValue; }
    void onAnimEnd(AnimNode* source) override;
    void getBontAtomList(BoneAtomList& atoms, float weight) override;
    bool postLoad(Stream& stream, Linker* linker) override;
    void onPropertyChanged(Property* property) override;

    PartList& getParts() { return mParts; }
    void updatePartOwners();
    void setBindValueName(const TOgreName& name) { mBindName = name; }

    static void registerProperties();

private:
    AnyValueSet* boundValues() const;

    PartList mParts;
    TOgreName mBindName;
    std::int32_t mLastValue = 0;
    AnimEntity* mListeningTo = nullptr;
    BoneAtomList mScratch;
    std::vector<float> mBaseWeights;
};
} // namespace Ogre
