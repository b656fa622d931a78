#pragma once
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
namespace Ext
{
// The factory shape of objects known by a type name rather than a class record (the
// archive factories). OGRE 1.12 has a FactoryObj of its own keyed by text.
template <class T>
class FactoryObj
{
public:
    virtual ~FactoryObj() = default;

    virtual const TOgreName& getType() const = 0;
    virtual T* createInstance(const TOgreName& name) = 0;
    virtual void destroyInstance(T* object) = 0;
};
} // namespace Ext
} // namespace Ogre
