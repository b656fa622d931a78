#include "engine/core/name/TOgreName.h"

#include "engine/core/exception/EngineException.h"

#include <cstring>

namespace Ogre
{
namespace
{
inline unsigned char upperAscii(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

bool equalNoCase(const char* a, std::size_t aLength, const char* b, std::size_t bLength)
{
    if (aLength != bLength)
        return false;
    for (std::size_t i = 0; i < aLength; ++i)
    {
        if (upperAscii(static_cast<unsigned char>(a[i])) != upperAscii(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
} // namespace

bool TOgreName::splitNumber(const char* text, std::size_t length, std::size_t& textLength,
                            std::int32_t& number)
{
    if (length == 0 || text[length - 1] < '0' || text[length - 1] > '9')
        return false;
    std::size_t start = length - 1;
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
    // At least two characters stay before the digits: a5 and 123 stay whole.
    if (start < 2)
        return false;
    if (text[start] == '0' && length - start != 1)
        return false;
    std::int64_t value = 0;
    for (std::size_t i = start; i < length; ++i)
    {
        value = value * 10 + (text[i] - '0');
        // A run that does not fit the number field stays part of the text.
        if (value > INT32_MAX)
            return false;
    }
    textLength = start;
    number = static_cast<std::int32_t>(value);
    return true;
}

TOgreName::TOgreName(const char* text, std::size_t length, std::int32_t number, NameFindType findType,
                     bool split)
{
    OgreNameGlobalData& pool = OgreNameGlobalData::getSingleton();
    pool.countConstruction();
    if (number == NO_NUMBER && split)
        splitNumber(text, length, length, number);
    if (length == 0)
        return;
    const std::int32_t index = pool.findIndex(text, length, findType);
    // Not found (or refused): None.
    if (index < 0)
        return;
    mIndex = index;
    mNumber = number;
}

TOgreName::TOgreName(const char* text, NameFindType findType)
    : TOgreName(text, text ? std::strlen(text) : 0, NO_NUMBER, findType, true)
{
}

TOgreName::TOgreName(const std::string& text)
    : TOgreName(text.data(), text.size(), NO_NUMBER, FNAME_Add, true)
{
}

TOgreName::TOgreName(const std::string& text, std::int32_t number)
    : TOgreName(text.data(), text.size(), number, FNAME_Add, false)
{
}

const OgreNameGlobalData::NameEntry& TOgreName::entry() const
{
    const OgreNameGlobalData& pool = OgreNameGlobalData::getSingleton();
    const OgreNameGlobalData::NameEntry* found = pool.getEntry(mIndex);
    if (!found)
        ENGINE_EXCEPT(
            ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
            "OgreName的索引越界，请检查这个OgreName是否是野数据：Number:" + std::to_string(mNumber) +
                "Index:" + std::to_string(mIndex) + " AllCount:" + std::to_string(pool.getNameCount()),
            "ArchiveManager::~ArchiveManager");
    return *found;
}

std::string TOgreName::toString() const
{
    OgreNameGlobalData::getSingleton().countConversion();
    const OgreNameGlobalData::NameEntry& found = entry();
    std::string text;
    if (mIndex != 0)
        text.assign(found.text, found.length);
    if (mNumber != NO_NUMBER)
        text += std::to_string(mNumber);
    return text;
}

const char* TOgreName::c_str() const
{
    return entry().text;
}

bool TOgreName::equalsText(const char* text, std::size_t length) const
{
    const OgreNameGlobalData::NameEntry& found = entry();
    std::size_t textLength = length;
    std::int32_t number = NO_NUMBER;
    if (splitNumber(text, length, textLength, number))
        return number == mNumber && equalNoCase(found.text, found.length, text, textLength);
    if (mNumber != NO_NUMBER)
        return false;
    if (mIndex == 0 && length == 0)
        return true;
    return equalNoCase(found.text, found.length, text, length);
}

bool TOgreName::operator==(const char* text) const
{
    return equalsText(text, text ? std::strlen(text) : 0);
}
} // namespace Ogre
