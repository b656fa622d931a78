#include "engine/canvas/font/FreeTypeFontSize.h"

#include "engine/canvas/font/FreeTypePhysicalFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace Ogre
{
const char* const FreeTypeFontSize::METRIC_KEYS[9] = {"FontHeight",    "FontBoxLeft", "FontBoxTop",
                                                      "FontBoxRight",  "FontBoxBottom", "FontSizeX",
                                                      "FontSizeY",     "FirstChar",   "LastChar"};

namespace
{
// Extra keys that tell one font file of a name from another.
const char* const GLYPH_COUNT_KEY = "GlyphCount";
const char* const FILE_SIZE_KEY = "FileSize";

std::string realText(float value)
{
    std::ostringstream out;
    out.precision(6);
    out << value;
    return out.str();
}

// A whole number (for the integer keys) or a real; false when the text is not one.
bool parseNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    return end && *end == '\0' && std::isfinite(value);
}

using Section = std::map<std::string, std::string>;

// Every section of the file in file order, CRLF or LF lines, keys split at the first
// tab, colon or equals sign.
std::vector<std::pair<std::string, Section>> readSections(std::istream& in)
{
    std::vector<std::pair<std::string, Section>> sections;
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line[0] == '[')
        {
            const std::size_t close = line.find(']');
            sections.emplace_back(line.substr(1, close == std::string::npos ? std::string::npos : close - 1),
                                  Section());
            continue;
        }
        if (sections.empty())
            continue;
        const std::size_t split = line.find_first_of("\t:=");
        if (split == std::string::npos)
            continue;
        sections.back().second[line.substr(0, split)] = line.substr(split + 1);
    }
    return sections;
}
} // namespace

FreeTypeFontSize::FreeTypeFontSize(FreeTypePhysicalFont* font, float sizeX, float sizeY, float dpiX, float dpiY,
                                   FT_SizeRec_* size, bool bitmap)
    : mSizeX(sizeX), mSizeY(sizeY), mDpiX(dpiX), mDpiY(dpiY), mFont(font), mSize(size), mBitmap(bitmap)
{
    const std::string fileName = metricFileName(font->getFileName().c_str());
    mReadFromFile = readMetrics(fileName);
    if (!mReadFromFile)
    {
        measure();
        appendMetrics(fileName);
    }
}

FreeTypeFontSize::~FreeTypeFontSize()
{
    if (mSize)
        FT_Done_Size(mSize);
}

std::string FreeTypeFontSize::metricFileName(const std::string& fontFileName)
{
    const std::size_t slash = fontFileName.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? fontFileName : fontFileName.substr(slash + 1);
    return "config/font_" + base + ".cfg";
}

std::string FreeTypeFontSize::sectionKey() const
{
    return realText(mSizeX) + "," + realText(mSizeY) + "_" + realText(mDpiX) + "," + realText(mDpiY);
}

bool FreeTypeFontSize::activate() const
{
    return mSize && FT_Activate_Size(mSize) == 0;
}

bool FreeTypeFontSize::readMetrics(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return false;
    const std::string key = sectionKey();
    FT_Face face = mFont->getFace();
    const std::string glyphCount = face ? std::to_string(face->num_glyphs) : std::string();
    const std::string fileSize = std::to_string(mFont->getFileSize());
    // The last complete section of this size for this very file wins: a section is
    // appended whenever the earlier ones did not serve.
    const auto sections = readSections(in);
    for (auto it = sections.rbegin(); it != sections.rend(); ++it)
    {
        if (it->first != key)
            continue;
        const Section& section = it->second;
        double values[9];
        bool complete = true;
        for (int i = 0; i < 9 && complete; ++i)
        {
            auto found = section.find(METRIC_KEYS[i]);
            complete = found != section.end() && parseNumber(found->second, values[i]);
        }
        if (!complete)
            continue;
        // Files written before these keys existed still serve.
        auto count = section.find(GLYPH_COUNT_KEY);
        if (count != section.end() && count->second != glyphCount)
            continue;
        auto size = section.find(FILE_SIZE_KEY);
        if (size != section.end() && size->second != fileSize)
            continue;
        mLineHeight = static_cast<float>(values[0]);
        mBoxLeft = static_cast<float>(values[1]);
        mBoxTop = static_cast<float>(values[2]);
        mBoxRight = static_cast<float>(values[3]);
        mBoxBottom = static_cast<float>(values[4]);
        mMaxAdvanceX = static_cast<float>(values[5]);
        mMaxAdvanceY = static_cast<float>(values[6]);
        mFirstChar = static_cast<std::uint16_t>(static_cast<std::int64_t>(values[7]));
        mLastChar = static_cast<std::uint16_t>(static_cast<std::int64_t>(values[8]));
        return true;
    }
    return false;
}

void FreeTypeFontSize::measure()
{
    FT_Face face = mFont->getFace();
    if (!face || !activate())
        return;
    FT_UInt glyphIndex = 0;
    FT_ULong code = FT_Get_First_Char(face, &glyphIndex);
    mFirstChar = static_cast<std::uint16_t>(code);
    mLastChar = 0;
    while (glyphIndex != 0)
    {
        code = FT_Get_Next_Char(face, code, &glyphIndex);
        if (glyphIndex == 0)
            break;
        const auto cut = static_cast<std::uint16_t>(code);
        if (cut > mLastChar)
            mLastChar = cut;
    }
    const float units = face->units_per_EM ? static_cast<float>(face->units_per_EM) : 1.0f;
    const int xppem = mSize->metrics.x_ppem;
    const int yppem = mSize->metrics.y_ppem;
    auto scaled = [units](int ppem, long design) {
        return static_cast<float>(static_cast<std::int32_t>(ppem * design) / static_cast<double>(units));
    };
    mLineHeight = std::ceil(scaled(yppem, face->descender + face->height));
    mBoxLeft = std::floor(scaled(xppem, face->bbox.xMin));
    mBoxTop = mBitmap ? std::floor(scaled(yppem, face->bbox.yMax)) : std::ceil(scaled(yppem, face->bbox.yMax));
    mBoxRight = std::ceil(scaled(xppem, face->bbox.xMax));
    mBoxBottom = std::floor(scaled(yppem, face->bbox.yMin));
    mMaxAdvanceX = std::ceil(scaled(xppem, face->max_advance_width));
    mMaxAdvanceY = std::floor(scaled(yppem, face->max_advance_height));
}

void FreeTypeFontSize::appendMetrics(const std::string& fileName) const
{
    std::ofstream out(fileName, std::ios::binary | std::ios::app);
    if (!out)
        return;
    FT_Face face = mFont->getFace();
    const float reals[7] = {mLineHeight, mBoxLeft, mBoxTop, mBoxRight, mBoxBottom, mMaxAdvanceX, mMaxAdvanceY};
    std::ostringstream text;
    text << "[" << sectionKey() << "]\r\n";
    for (int i = 0; i < 7; ++i)
        text << METRIC_KEYS[i] << "=" << reals[i] << "\r\n";
    text << METRIC_KEYS[7] << "=" << mFirstChar << "\r\n";
    text << METRIC_KEYS[8] << "=" << mLastChar << "\r\n";
    text << GLYPH_COUNT_KEY << "=" << (face ? face->num_glyphs : 0) << "\r\n";
    text << FILE_SIZE_KEY << "=" << mFont->getFileSize() << "\r\n";
    out << text.str();
}
} // namespace Ogre
