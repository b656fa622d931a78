#pragma once
#include "engine/sceneobjects/EObject.h"

#include <list>
#include <map>

namespace Ogre
{
// One exclusivity pass over a tree: of the objects sharing a key, those of the highest
// priority (unsigned) win; the others get Excluded.
class EObjectExclusiveCalculator : public EObject::Visitor
{
public:
    bool visit(EObject* object, int depth) override;
    void calculate(EObject* root);

private:
    std::map<TOgreName, std::map<std::uint32_t, std::list<EObject*>>> mCandidates;
};
} // namespace Ogre
