#pragma once
#include "engine/core/object/TObjectFactory.h"

namespace Ogre
{
class AnimNode;

// The factory base of the node kinds: creation by name is each kind's; creation from a
// stream and destruction are the object factory's.
class AnimNodeFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override = 0;
};

// The factory of one node kind.
template <class T>
class TAnimNodeFactory : public AnimNodeFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override { return mMake.createInstance(name); }

private:
    TObjectFactory<T> mMake;
};
} // namespace Ogre
