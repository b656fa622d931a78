#pragma once
#include "engine/core/object/OgreObject.h"

#include <cstdint>

namespace Ogre
{
class AnimNode;
class AnimNodeSwitchBlendByIntValue;

// What makes an integer switch choose input i: the bound value, optionally the value it
// must come from, the value to set when the input's animation ends, its blend time.
class IntInputInfo : public OgreObject
{
    OGRE_DECLARE_CLASS(IntInputInfo)
public:
    IntInputInfo() = default;
    explicit IntInputInfo(const TOgreName& name) : OgreObject(name) {}

    // The owner's input at this info's index; null when there is none.
    AnimNode* getInputNode() const;
    void setOwner(AnimNodeSwitchBlendByIntValue* owner) { mOwner = owner; }

    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    static void registerProperties();

    std::int32_t bindValue = 0;
    std::int32_t changedFromValue = -1;
    std::int32_t changeToValue = -1;
    float blendTime = -1.0f;

private:
    AnimNodeSwitchBlendByIntValue* mOwner = nullptr;
};
} // namespace Ogre
