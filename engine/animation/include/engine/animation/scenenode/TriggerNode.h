#pragma once
#include "engine/animation/scenenode/SceneManagerLink.h"
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class MovableObject;
class SphereSceneQuery;

// Reports objects entering ("hasIn") or leaving ("hasOut") a sphere of the scene, once
// a frame, against what was inside at the last evaluation.
class TriggerNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(TriggerNode)
public:
    // The query flag that keeps objects out of every trigger's query.
    static constexpr std::uint32_t kIgnoredQueryFlag = 0x80000;

    TriggerNode();
    ~TriggerNode() override;

    void compute(Plug* plug) override;
    static void registerProperties();
    // How many times the sphere was queried (one evaluation a frame).
    std::uint32_t getQueryCount() const { return mQueryCount; }

    std::int32_t mHasOut = 0;
    std::int32_t mHasIn = 0;
    Vector3 mPosition = Vector3::ZERO;
    float mRadius = 1.0f;

private:
    void createQuery(SceneManager& scene);
    // The objects of the scene the query's sphere and mask take in now.
    std::vector<MovableObject*> inside(SceneManager& scene) const;
    void forgetScene();

    SphereSceneQuery* mQuery = nullptr;
    SceneManagerLink mScene;
    // No evaluation yet: the first one runs in any frame.
    std::uint64_t mLastFrame = ~std::uint64_t(0);
    std::vector<MovableObject*> mPrevious;
    std::uint32_t mQueryCount = 0;
};
} // namespace Ogre
