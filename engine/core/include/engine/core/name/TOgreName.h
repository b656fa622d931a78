#pragma once
#include "engine/core/name/OgreNameGlobalData.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Ogre
{
// An interned name: a pool index and an instance number (-1 when none). Names compare
// and order as the two integers. A trailing decimal number of a text becomes the
// instance number, so "Entity12", "ENTITY12" and ("Entity", 12) are one name.
class TOgreName
{
public:
    static constexpr std::int32_t NO_NUMBER = -1;

    // None: index 0, no number.
    TOgreName() = default;
    // A C string, its trailing number split off, looked up with the given find type.
    TOgreName(const char* text, NameFindType findType = FNAME_Add);
    // A text with its trailing number split off.
    TOgreName(const std::string& text);
    // A text and an instance number given apart (nothing split).
    TOgreName(const std::string& text, std::int32_t number);
    // The full form: text and length, number, find type; split applies when the number
    // is NO_NUMBER.
    TOgreName(const char* text, std::size_t length, std::int32_t number, NameFindType findType, bool split);

    std::int32_t getIndex() const { return mIndex; }
    std::int32_t getNumber() const { return mNumber; }
    bool isNone() const { return mIndex == 0 && mNumber == NO_NUMBER; }

    // The pooled text followed by the number (None gives the empty text). Raises
    // ItemIdentityException for an index the pool does not hold.
    std::string toString() const;
    // The pooled text alone.
    const char* c_str() const;

    // True when the index matches and there is no number.
    bool equalsIndex(std::int32_t index) const { return mIndex == index && mNumber == NO_NUMBER; }

    bool operator==(const TOgreName& other) const
    {
        return mIndex == other.mIndex && mNumber == other.mNumber;
    }
    bool operator!=(const TOgreName& other) const { return !(*this == other); }
    // Pool order, then number: the key order of every map keyed by names.
    bool operator<(const TOgreName& other) const
    {
        return mIndex != other.mIndex ? mIndex < other.mIndex : mNumber < other.mNumber;
    }

    // Compares with a text the way construction would read it, without interning it.
    bool operator==(const std::string& text) const { return equalsText(text.data(), text.size()); }
    bool operator!=(const std::string& text) const { return !equalsText(text.data(), text.size()); }
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }

    // Splits a trailing decimal number off a text: the run must not start the text
    // (two characters remain at least), must not start with '0' unless it is "0", and
    // must fit a signed 32-bit value. True with the shortened length and the number.
    static bool splitNumber(const char* text, std::size_t length, std::size_t& textLength,
                            std::int32_t& number);

private:
    bool equalsText(const char* text, std::size_t length) const;
    const OgreNameGlobalData::NameEntry& entry() const;

    std::int32_t mIndex = 0;
    std::int32_t mNumber = NO_NUMBER;
};
} // namespace Ogre
