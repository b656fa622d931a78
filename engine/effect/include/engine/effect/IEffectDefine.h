#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgrePrerequisites.h>

#include <vector>

namespace Ogre
{
class OgreObject;

// An effect definition as the model objects use it: its elements' materials by element
// name, the resources it needs, and its object record (a private copy is read back from
// it). The effect library implements it.
class IEffectDefine
{
public:
    virtual ~IEffectDefine() = default;

    virtual const TOgreName& getDefineName() const = 0;
    // The material of the element of that name; empty when there is no such element or
    // it has no material.
    virtual MaterialPtr getElementMaterial(const TOgreName& elementName) = 0;
    // Adds the names of the resources its elements need.
    virtual void collectRequestResources(std::vector<TOgreName>& names) = 0;
    // Loads what the definition needs (main thread).
    virtual void load() = 0;
    // The definition as an object of the object-graph stream.
    virtual OgreObject* asObject() = 0;
};
} // namespace Ogre
