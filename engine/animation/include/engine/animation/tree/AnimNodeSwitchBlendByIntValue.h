#pragma once
#include "engine/animation/tree/AnimNodeSwitchBlend.h"
#include "engine/animation/tree/IntInputInfo.h"
#include "engine/animation/values/AnyValueChangeListener.h"

#include <vector>

namespace Ogre
{
class AnyValueSet;

// Switches by a named integer of the owner's value set: input i plays when the value
// becomes its info's bind value (coming from its changed-from value, when it names one).
class AnimNodeSwitchBlendByIntValue : public AnimNodeSwitchBlend, public AnyValueChangeListener
{
    OGRE_DECLARE_CLASS(AnimNodeSwitchBlendByIntValue)
public:
    using InfoList = std::vector<IntInputInfo>;

    explicit AnimNodeSwitchBlendByIntValue(const TOgreName& name = TOgreName());
    ~AnimNodeSwitchBlendByIntValue() override;

    void attach(AnimEntity* owner) override;
    void detach() override;
    void onAnimEnd(AnimNode* source) override;
    void onIntValueChanged(std::int32_t value) override;
    std::int32_t getCurrentIntValue() const override { return mLastValue; }
    bool postLoad(Stream& stream, Linker* linker) override;
    void onPropertyChanged(Property* property) override;

    void setBindValueName(const TOgreName& name) { mBindName = name; }
    const TOgreName& getBindValueName() const { return mBindName; }
    InfoList& getInputInfos() { return mInfos; }
    // Call after changing the list: every info learns its owner.
    void updateInfoOwners();
    void setCheckOldValue(bool check) { mCheckOldValue = check; }

    static void registerProperties();

protected:
    AnyValueSet* boundValues() const;

    TOgreName mBindName;
    std::int32_t mLastValue = 0;
    InfoList mInfos;
    AnimEntity* mListeningTo = nullptr;
};
} // namespace Ogre
