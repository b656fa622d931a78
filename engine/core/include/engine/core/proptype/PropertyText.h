#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
// The text rules shared by the property kinds: OGRE's string converter as the engine
// uses it (classic locale, standard stream extraction and formatting).
namespace PropertyText
{
// True when extracting a real consumes the whole text.
bool isNumber(const std::string& text);
// Standard extraction of an integer from the start of the text: "12abc" gives 12; 0 when
// the text does not begin with a number or the number does not fit.
std::int64_t parseInteger(const std::string& text);
// Standard extraction of a real; 0 when the text does not begin with one.
float parseReal(const std::string& text);
// True when the text begins with "true", "yes" or "1", case ignored.
bool parseBool(const std::string& text);
// Precision 6, default float format.
std::string formatReal(float value);

// Exactly count reals separated by runs of blanks, tabs or line breaks; a piece that is
// not a number reads as 0. False (and out untouched) for another count.
bool parseReals(const std::string& text, float* out, std::size_t count);
// The reals separated by single blanks.
std::string formatReals(const float* values, std::size_t count);

// OGRE's split with no limit: runs of separators and separators at either end give no
// piece; a text without any separator (the empty text too) is one piece.
std::vector<std::string> split(const std::string& text, const char* separators, unsigned maxSplits = 0);
} // namespace PropertyText
} // namespace Ogre
