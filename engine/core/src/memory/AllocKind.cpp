#include "engine/core/memory/AllocKind.h"

namespace Ogre
{
const char* allocTypeName(std::uint32_t tag)
{
    switch (tag)
    {
    case ALLOC_MALLOC:
        return "MALLOC";
    case ALLOC_NEW_T:
        return "NEW_T";
    case ALLOC_NEW_ARRAY_T:
        return "NEW_ARRAY_T";
    case ALLOC_CLASS_NEW:
        return "类中重载operator new";
    case ALLOC_CLASS_NEW_ARRAY:
        return "类中重载operator new[]";
    case ALLOC_STL:
        return "STLAllocator中分配";
    case ALLOC_STRING:
        return "Char字符串(Ogre::String)";
    case ALLOC_WSTRING:
        return "WChar字符串(CEGUI::String)";
    default:
        return "未知类型";
    }
}
} // namespace Ogre
