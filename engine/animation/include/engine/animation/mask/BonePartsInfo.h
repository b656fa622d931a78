#pragma once
#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/Stream.h"

#include <cstdint>
#include <vector>

namespace Ogre
{
class AnimEntity;
class AnimNodeBlendByBoneParts;
class BoneWeightMethod;

// The mask of one input of a bone-parts blend and the value to set when its animation
// ends.
class BonePartsInfo : public OgreObject
{
    OGRE_DECLARE_CLASS(BonePartsInfo)
public:
    BonePartsInfo() = default;
    explicit BonePartsInfo(const TOgreName& name) : OgreObject(name) {}

    void setOwner(AnimNodeBlendByBoneParts* owner) { mOwner = owner; }
    BoneWeightMethod* getWeightMethod() const;
    void setWeightMethod(const OgreObjectPtr& method) { mMethod = method; }
    // Fills the bone weights from the method when they are still empty.
    void computeBoneWeights(AnimEntity* owner);

    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;
    bool postLoad(Stream& stream, Linker* linker) override;
    bool addToStream(Stream& stream, std::uint8_t include) override;

    static void registerProperties();

    std::vector<float> boneWeights;
    std::int32_t changeToValue = -1;

private:
    AnimNodeBlendByBoneParts* mOwner = nullptr;
    OgreObjectPtr mMethod;
};
} // namespace Ogre
