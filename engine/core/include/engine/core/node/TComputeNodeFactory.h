#pragma once
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/ObjectFactory.h"

#include <new>

namespace Ogre
{
// The factory of one node class: a default-constructed node (which takes a counter
// name) renamed to the requested name.
template <class T> class TComputeNodeFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override
    {
        void* memory = engineMalloc(sizeof(T));
        if (!memory)
            return nullptr;
        T* node = nullptr;
        try
        {
            node = ::new (memory) T();
        }
        catch (...)
        {
            engineFree(memory);
            throw;
        }
        node->setName(name);
        return node;
    }
};
} // namespace Ogre
