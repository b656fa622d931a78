#pragma once
#include "engine/animation/scenenode/SceneManagerLink.h"
#include "engine/core/node/ComputeNode.h"

#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class Entity;
class MovableObject;
class SceneNode;
class SphereSceneQuery;

// Reports objects entering ("hasIn") or leaving ("hasOut") a sphere of the scene, once
// a frame, against what was inside at the last evaluation.
class TriggerNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(TriggerNode)
public:
    // The query flag that keeps objects out of every trigger's query.
    static constexpr std::uint32_t kIgnoredQueryFlag = 0x80000;
    // The ring an editor shows at the sphere, of radius 1 before scaling.
    static constexpr const char* RING_MESH = "TriggerRing.mesh";

    TriggerNode();
    ~TriggerNode() override;

    void compute(Plug* plug) override;
    static void registerProperties();
    // How many times the sphere was queried (one evaluation a frame).
    std::uint32_t getQueryCount() const { return mQueryCount; }
    // The editing ring; null until the root's editor flag was on at an evaluation.
    Entity* getRing() const { return mRing; }

    std::int32_t mHasOut = 0;
    std::int32_t mHasIn = 0;
    Vector3 mPosition = Vector3::ZERO;
    float mRadius = 1.0f;

private:
    void createQuery(SceneManager& scene);
    // The objects of the scene the query's sphere and mask take in now.
    std::vector<MovableObject*> inside(SceneManager& scene) const;
    void forgetScene();
    // Made once while the root's editor flag is on, then kept on the sphere.
    void showRing(SceneManager& scene);

    SphereSceneQuery* mQuery = nullptr;
    SceneManagerLink mScene;
    // No evaluation yet: the first one runs in any frame.
    std::uint64_t mLastFrame = ~std::uint64_t(0);
    std::vector<MovableObject*> mPrevious;
    std::uint32_t mQueryCount = 0;
    Entity* mRing = nullptr;
    SceneNode* mRingNode = nullptr;
    // A ring that could not be made is not tried again.
    bool mRingFailed = false;
};
} // namespace Ogre
