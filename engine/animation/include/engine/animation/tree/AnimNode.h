#pragma once
#include "engine/animation/tree/AnimNodeBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class AnimEntity;

// A node of an animation tree. Inputs are not owned (the tree resource owns every node);
// a node has at most one parent. The update pass advances time and activates inputs by
// weight; the pose pass (getBontAtomList) accumulates weighted poses.
class AnimNode : public AnimNodeBase
{
    OGRE_DECLARE_CLASS(AnimNode)
public:
    using NodeList = std::vector<AnimNode*>;

    // Below this weight a node is invisible.
    static constexpr float MIN_WEIGHT = 0.00001f;
    // Tolerance for a blend time or a weight taken as zero.
    static constexpr float ZERO_TOLERANCE = 1.1920929e-7f;

    explicit AnimNode(const TOgreName& name = TOgreName());
    ~AnimNode() override;

    bool isDirty() const override { return mDirty; }
    // true reaches the root; false stays on this node.
    void setDirty(bool dirty) override;

    virtual void attach(AnimEntity* owner);
    virtual void detach();
    virtual void setSpeed(float speed) { mSpeed = speed; }
    virtual float getSpeed() const { return mSpeed; }
    void update(float timeStep, float weight) override;
    Real getRate() const override { return getSpeed(); }
    virtual void play() {}
    virtual void resume() {}
    virtual void stop() {}
    virtual void onActivate() {}
    virtual void onDeactivate();
    virtual void onAnimEnd(AnimNode* /*source*/) {}
    virtual void copyValues(const AnimNode* other);

    AnimEntity* getOwner() const { return mOwner; }
    float getWeight() const { return mWeight; }
    void setWeight(float weight) { mWeight = weight; }
    bool isActive() const { return mActive; }
    void setActive(bool active) { mActive = active; }

    AnimNode* getParent() const { return mParent; }
    std::uint32_t getInputCount() const { return static_cast<std::uint32_t>(mInputs.size()); }
    AnimNode* getInput(std::uint32_t index) const { return index < mInputs.size() ? mInputs[index] : nullptr; }
    const NodeList& getInputs() const { return mInputs; }
    std::int32_t indexOfInput(const AnimNode* node) const;
    float getTotalInputWeight() const;
    // A node that is already an input somewhere (here too) moves to the end of this list.
    void addInput(AnimNode* node);
    void removeInputAt(std::uint32_t index);
    // Leaves this node out of the new parent's inputs.
    void setParent(AnimNode* parent);
    void clearInputs();
    void destroyInput(AnimNode* node, bool recursive);
    void destroyInputAt(std::uint32_t index, bool recursive);
    void destroyAllInputs(bool recursive);
    // Depth first, pre-order among the inputs; null when none matches.
    AnimNode* findInput(const TOgreName& name, bool recursive) const;
    AnimNode* findInputByClass(const TOgreName& className, bool recursive) const;
    void copyValuesRecursive(const AnimNode* other);
    // Looked up in the node's class and its bases; empty when none has that name.
    std::string getPropertyText(const TOgreName& name) const;
    void setPropertyText(const TOgreName& name, const std::string& text);

    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;
    bool postLoad(Stream& stream, Linker* linker) override;
    bool addToStream(Stream& stream, std::uint8_t include) override;

    static void registerProperties();

protected:
    // Takes node out of the inputs (first occurrence) without touching its parent link.
    void eraseInput(const AnimNode* node);

    AnimEntity* mOwner = nullptr;
    NodeList mInputs;
    AnimNode* mParent = nullptr;
    float mSpeed = 1.0f;
    float mWeight = 1.0f;
    bool mActive = false;
    bool mDirty = true;
    std::int32_t mDrawPosX = 0;
    std::int32_t mDrawPosY = 0;
};
} // namespace Ogre
