#pragma once
#include "engine/canvas/font/FreeTypeForward.h"
#include "engine/canvas/font/IPhysicalFont.h"
#include "engine/core/stream/DataStream.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Ogre
{
class FreeTypeFontSystem;
class FreeTypeFontSize;
class FreeTypeLibrary;

// A font file opened as FreeType face 0 over an engine data stream kept open for the
// face's life, with its sizes made on demand.
class FreeTypePhysicalFont : public IPhysicalFont
{
public:
    struct FontSizeKey
    {
        float sizeX, sizeY, dpiX, dpiY;
        bool bitmap;
        bool operator<(const FontSizeKey& other) const;
    };

    FreeTypePhysicalFont(const TOgreName& name, FreeTypeFontSystem* owner);
    ~FreeTypePhysicalFont() override;

    // False when a face is open already; a stream FreeType cannot read raises
    // "载入TTF字体失败" + the stream's name.
    bool load(const Ext::DataStreamPtr& stream);
    // The size of that key, made on first request; null when FreeType refuses it.
    FreeTypeFontSize* getFontSize(float sizeX, float sizeY, float dpiX, float dpiY, bool bitmap);

    const TOgreName& getName() const override { return mName; }
    TOgreName getFileName() const override;
    FT_FaceRec_* getFace() const { return mFace; }
    // The font file's size in bytes (0 before load).
    std::uint64_t getFileSize() const;

private:
    TOgreName mName;
    FreeTypeFontSystem* mOwner;
    std::shared_ptr<FreeTypeLibrary> mLibrary;  // the face's, kept until the face is done
    Ext::DataStreamPtr mStream;
    FT_FaceRec_* mFace = nullptr;
    FT_StreamRec_* mStreamRecord = nullptr;
    std::map<FontSizeKey, FreeTypeFontSize*> mSizes;
};
} // namespace Ogre
