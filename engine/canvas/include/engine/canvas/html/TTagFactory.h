#pragma once
#include "engine/canvas/html/TagFactoryProxy.h"

#include <new>


namespace Ogre
{
// The factory of one tag class, made with the class's defaults.
template <class T>
class TTagFactory : public TagFactoryProxy
{
public:
    TagBase* createTag() override
    {
        try
        {
            return new T();
        }
        catch (const std::bad_alloc&)
        {
            return nullptr;
        }
    }
};
} // namespace Ogre
