#pragma once
#include "engine/animation/scenenode/SceneManagerLink.h"
#include "engine/core/node/ComputeNode.h"

#include <string>

namespace Ogre
{
// Finds a movable object of the scene by name and type on every pull.
class FindMovableNode : public ComputeNode
{
    OGRE_DECLARE_CLASS(FindMovableNode)
public:
    FindMovableNode() = default;

    void compute(Plug* plug) override;
    static void registerProperties();

    OgreObject* mOut = nullptr;
    std::string mMovableName;
    std::string mMovableType = "Entity";

private:
    SceneManagerLink mScene;
};
} // namespace Ogre
