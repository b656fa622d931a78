#pragma once
#include "engine/sceneobjects/EObject.h"

namespace Ogre
{
// Walks a loaded tree and stores one selector on the entity of every entity object
// (containers stand for no entity of their own) and on every effect object's effect;
// picking falls back to it for parts without a selector of their own.
class SelectorObjectSeter : public EObject::Visitor
{
public:
    explicit SelectorObjectSeter(const void* selector) : mSelector(selector) {}
    bool visit(EObject* object, int depth) override;

private:
    const void* mSelector;
};
} // namespace Ogre
