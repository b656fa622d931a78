#include "engine/core/memdebug/FMemDebug.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/memory/AllocKind.h"

#include <cstring>

namespace Ogre
{
namespace
{
constexpr std::size_t PTR_OFFSET = sizeof(FMemDebug);
constexpr std::size_t PRE_TAG_OFFSET = FMemDebug::DATA_OFFSET - sizeof(std::uint32_t);

[[noreturn]] void breach(const FMemDebug& header, const char* condition, std::uint32_t checkType)
{
    ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                  std::string("检查到内存错误 , ") + condition + " , " + header.describe(checkType),
                  "FMemDebug::checkData");
}
} // namespace

FMemDebug* FMemDebug::fromData(void* data)
{
    FMemDebug* header = nullptr;
    std::memcpy(&header, static_cast<std::uint8_t*>(data) - (DATA_OFFSET - PTR_OFFSET), sizeof(header));
    return header;
}

void FMemDebug::writeTags()
{
    std::uint8_t* base = reinterpret_cast<std::uint8_t*>(this);
    FMemDebug* self = this;
    std::memcpy(base + PTR_OFFSET, &self, sizeof(self));
    std::memset(base + PTR_OFFSET + sizeof(self), 0, PRE_TAG_OFFSET - PTR_OFFSET - sizeof(self));
    PreTag = reinterpret_cast<std::uint32_t*>(base + PRE_TAG_OFFSET);
    *PreTag = MEM_PreTag;
    const std::uint32_t post = MEM_PostTag;
    std::memcpy(data() + Size, &post, sizeof(post));
}

std::uint32_t FMemDebug::readPostTag() const
{
    std::uint32_t post = 0;
    std::memcpy(&post, data() + Size, sizeof(post));
    return post;
}

void FMemDebug::checkData(std::uint32_t checkType) const
{
    if (!(RefCount == 1))
        breach(*this, "(!(RefCount==1))", checkType);
    if (*PreTag != MEM_PreTag)
        breach(*this, "(*PreTag!=MEM_PreTag)", checkType);
    if (readPostTag() != MEM_PostTag)
        breach(*this,
               "(*(size_t*)((uchar*)this + sizeof(FMemDebug) + sizeof(FMemDebug*) + sizeof(size_t) + "
               "Size)!=MEM_PostTag)",
               checkType);
    if (!PrevLink)
        breach(*this, "(!PrevLink)", checkType);
    if (*PrevLink != this)
        breach(*this, "(*PrevLink!=Ptr)", checkType);
    if (AllocType != checkType)
        breach(*this, "(AllocType!=checkType)", checkType);
}

std::string FMemDebug::describe(std::uint32_t checkType) const
{
    return std::string("File ") + (File ? File : "") + "\r\n" + "Line " + std::to_string(Line) + "\r\n" +
           "Size " + std::to_string(Size) + "\r\n" + "RefCount " + std::to_string(RefCount) + "\r\n" +
           "分配时：" + allocTypeName(AllocType) + "，当前：" + allocTypeName(checkType);
}
} // namespace Ogre
