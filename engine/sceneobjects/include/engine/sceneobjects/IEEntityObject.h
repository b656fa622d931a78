#pragma once
#include "engine/sceneobjects/EObject.h"

#include <vector>

namespace Ogre
{
class EBodyComposerObject;
class EEntityObject;

// The face of the objects that stand for an entity: children find the entity to hang
// on, the body composer to feed and the mesh name through it.
class IEEntityObject : public EObject
{
    OGRE_DECLARE_CLASS(IEEntityObject)

public:
    using EObject::EObject;
    virtual EBodyComposerObject* getBodyComposer() = 0;
    Entity* getEntity() const override = 0;
    virtual const TOgreName& getMeshName() const = 0;
    virtual EEntityObject* getEntityObject() = 0;
    virtual void collectEntityObjects(std::vector<EEntityObject*>& objects) = 0;
};
} // namespace Ogre
