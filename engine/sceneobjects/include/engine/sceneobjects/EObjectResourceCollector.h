#pragma once
#include "engine/sceneobjects/EObject.h"
#include "engine/sceneobjects/RuntimeMesh.h"

#include <OgreSharedPtr.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
// The rendering resources of E-object trees, gathered for the runtime-model dump.
struct ObjectResourceCollection
{
    // One run-time mesh a visited entity, in visiting order.
    std::vector<std::shared_ptr<RuntimeMesh>> meshes;
    // Each material once, by address.
    std::map<const Material*, MaterialPtr> materials;
    // Each skeleton once, by name.
    std::map<TOgreName, SkeletonPtr> skeletons;
    // The trees visited: their owner's name and their root.
    std::vector<std::pair<std::string, EObject*>> trees;
};

// Records, for every entity object with an entity, its run-time mesh, the materials of
// its sub-entities and its mesh's skeleton; loads and changes nothing.
class EObjectResourceCollector : public EObject::Visitor
{
public:
    explicit EObjectResourceCollector(ObjectResourceCollection& result) : mResult(result) {}
    bool visit(EObject* object, int depth) override;

    // Walks one tree for its owner.
    static void collect(const std::string& owner, EObject* root, ObjectResourceCollection& result);

private:
    ObjectResourceCollection& mResult;
};
} // namespace Ogre
