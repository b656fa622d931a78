#pragma once
#include "engine/canvas/font/FreeTypeForward.h"
#include "engine/canvas/font/IPhysicalFont.h"

#include <cstdint>
#include <string>

namespace Ogre
{
class FreeTypePhysicalFont;

// A face at one character size and resolution with the metrics text is laid out with;
// the metrics come from the font's metric file, or are measured and appended to it.
class FreeTypeFontSize : public IFontSize
{
public:
    // The keys of a section, in the order they are written.
    static const char* const METRIC_KEYS[9];

    FreeTypeFontSize(FreeTypePhysicalFont* font, float sizeX, float sizeY, float dpiX, float dpiY,
                     FT_SizeRec_* size, bool bitmap);
    ~FreeTypeFontSize() override;

    // "config/font_" + the file's base name + ".cfg".
    static std::string metricFileName(const std::string& fontFileName);
    // "12,12_96,96".
    std::string sectionKey() const;
    // True when the metrics came from the file.
    bool wasReadFromFile() const { return mReadFromFile; }

    float getLineHeight() const { return mLineHeight; }
    float getBoxLeft() const { return mBoxLeft; }
    float getBoxTop() const { return mBoxTop; }
    float getBoxRight() const { return mBoxRight; }
    float getBoxBottom() const { return mBoxBottom; }
    float getMaxAdvanceX() const { return mMaxAdvanceX; }
    float getMaxAdvanceY() const { return mMaxAdvanceY; }
    std::uint16_t getFirstChar() const { return mFirstChar; }
    std::uint16_t getLastChar() const { return mLastChar; }
    FT_SizeRec_* getFreeTypeSize() const { return mSize; }
    bool isBitmap() const { return mBitmap; }
    // Makes this size the face's current one; false when FreeType refuses.
    bool activate() const;

private:
    bool readMetrics(const std::string& fileName);
    void measure();
    void appendMetrics(const std::string& fileName) const;

    float mSizeX, mSizeY, mDpiX, mDpiY;
    float mLineHeight = 0;
    float mBoxLeft = 0, mBoxTop = 0, mBoxRight = 0, mBoxBottom = 0;
    float mMaxAdvanceX = 0, mMaxAdvanceY = 0;
    std::uint16_t mFirstChar = 0;
    std::uint16_t mLastChar = 0;
    FreeTypePhysicalFont* mFont;
    FT_SizeRec_* mSize;
    bool mBitmap;
    bool mReadFromFile = false;
};
} // namespace Ogre
