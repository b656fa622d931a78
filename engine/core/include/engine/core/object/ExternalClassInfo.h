#pragma once
#include "engine/core/object/ClassInfo.h"

#include <typeinfo>

namespace Ogre
{
// Class records of classes that cannot derive from OgreObject (OGRE's and CEGUI's own).
// Such a record is an ordinary static record in the class tree; this registry binds it
// to the C++ type, so that an object of the foreign class finds its record through its
// dynamic type. Adapter objects that reflect a foreign object answer the record found
// here. The registry is built on first use and never destroyed, so static initialisers
// may bind and lookups work until the process ends.
class ExternalClassInfo
{
public:
    // Binds a C++ type to its record; a second binding of the type replaces the first.
    static void bind(const std::type_info& type, const ClassInfo* record);
    static void unbind(const std::type_info& type);
    // The record bound to exactly this type, null when none.
    static const ClassInfo* find(const std::type_info& type);

    // The record of an object's dynamic type; when that type has none bound, the
    // record of the nearest type the caller knows it as (T).
    template <class T>
    static const ClassInfo* of(const T& object)
    {
        if (const ClassInfo* record = find(typeid(object)))
            return record;
        return find(typeid(T));
    }
};
} // namespace Ogre
