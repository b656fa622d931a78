#pragma once
#include "engine/sceneobjects/EObject.h"

namespace Ogre
{
// Takes each visited object out of its root's loading set; a root whose set empties
// finishes its tree at once.
class LoadingObjectClearer : public EObject::Visitor
{
public:
    bool visit(EObject* object, int depth) override;
};
} // namespace Ogre
