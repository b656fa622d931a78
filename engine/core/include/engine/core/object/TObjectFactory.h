#pragma once
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/object/ObjectFactory.h"

#include <new>

namespace Ogre
{
// The factory of a reflected class T constructible from a name. T's memory comes from
// the engine allocator, where T's own operator delete returns it.
template <class T>
class TObjectFactory : public ObjectFactory
{
public:
    ~TObjectFactory() override = default;

    // Null when the allocator gives nothing; a throwing constructor leaks nothing.
    OgreObject* createInstance(const TOgreName& name) override
    {
        void* memory = engineMalloc(sizeof(T));
        if (!memory)
            return nullptr;
        try
        {
            return ::new (memory) T(name);
        }
        catch (...)
        {
            engineFree(memory);
            throw;
        }
    }
};
} // namespace Ogre
