#pragma once
#include "engine/animation/tree/AnimNode.h"

#include <memory>

namespace Ogre
{
class AnimTreeResource;

// Embeds a copy of another registered tree; the copy's root plays in this node's place.
class AnimNodeRefResource : public AnimNode
{
    OGRE_DECLARE_CLASS(AnimNodeRefResource)
public:
    explicit AnimNodeRefResource(const TOgreName& name = TOgreName());
    ~AnimNodeRefResource() override;

    void attach(AnimEntity* owner) override;
    void detach() override;
    void update(float timeStep, float weight) override;
    void getBontAtomList(BoneAtomList& atoms, float weight) override;
    void play() override;
    void resume() override;
    void stop() override;
    void onAnimEnd(AnimNode* source) override;

    void setRefResourceName(const TOgreName& name) { mRefName = name; }
    AnimNode* getRefRoot() const { return mRefRoot; }

    static void registerProperties();

private:
    // True when attaching the named tree here would embed a tree in itself.
    bool refersBack(const TOgreName& treeName) const;

    TOgreName mRefName;
    std::shared_ptr<AnimTreeResource> mRefTree;
    AnimNode* mRefRoot = nullptr;
};
} // namespace Ogre
