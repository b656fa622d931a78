#include "engine/canvas/font/FreeTypePhysicalFont.h"

#include "engine/canvas/font/FreeTypeFontSize.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/FreeTypeLibrary.h"
#include "engine/core/exception/EngineException.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <cstring>
#include <tuple>

namespace Ogre
{
namespace
{
unsigned long readStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    auto* data = static_cast<Ext::DataStream*>(stream->descriptor.pointer);
    data->seek(offset);
    if (count == 0)
        return 0;
    return static_cast<unsigned long>(data->read(buffer, count));
}

void closeStream(FT_Stream) {}
} // namespace

bool FreeTypePhysicalFont::FontSizeKey::operator<(const FontSizeKey& other) const
{
    return std::tie(sizeX, sizeY, dpiX, dpiY, bitmap) < std::tie(other.sizeX, other.sizeY, other.dpiX, other.dpiY,
                                                                 other.bitmap);
}

FreeTypePhysicalFont::FreeTypePhysicalFont(const TOgreName& name, FreeTypeFontSystem* owner)
    : mName(name), mOwner(owner)
{
}

FreeTypePhysicalFont::~FreeTypePhysicalFont()
{
    for (auto& entry : mSizes)
        delete entry.second;
    mSizes.clear();
    if (mFace)
        FT_Done_Face(mFace);
    delete mStreamRecord;
    mStream.reset();
    mLibrary.reset();
}

bool FreeTypePhysicalFont::load(const Ext::DataStreamPtr& stream)
{
    if (mFace || !stream || !mOwner || !mOwner->getLibrary())
        return false;
    mStream = stream;
    mStreamRecord = new FT_StreamRec;
    std::memset(mStreamRecord, 0, sizeof(FT_StreamRec));
    mStreamRecord->size = static_cast<unsigned long>(stream->size());
    mStreamRecord->descriptor.pointer = stream.get();
    mStreamRecord->read = &readStream;
    mStreamRecord->close = &closeStream;
    stream->seek(0);
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = mStreamRecord;
    mLibrary = mOwner->getLibraryHandle();
    if (FT_Open_Face(mLibrary->get(), &args, 0, &mFace) != 0)
    {
        mLibrary.reset();
        mFace = nullptr;
        delete mStreamRecord;
        mStreamRecord = nullptr;
        const std::string streamName = stream->getName().toString();
        mStream.reset();
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR, "载入TTF字体失败" + streamName,
                      "FreeTypePhysicalFont::load");
    }
    return true;
}

TOgreName FreeTypePhysicalFont::getFileName() const
{
    return mStream ? TOgreName(mStream->getName()) : TOgreName();
}

std::uint64_t FreeTypePhysicalFont::getFileSize() const
{
    return mStream ? mStream->size() : 0;
}

FreeTypeFontSize* FreeTypePhysicalFont::getFontSize(float sizeX, float sizeY, float dpiX, float dpiY, bool bitmap)
{
    const FontSizeKey key{sizeX, sizeY, dpiX, dpiY, bitmap};
    auto found = mSizes.find(key);
    if (found != mSizes.end())
        return found->second;
    if (!mFace)
        return nullptr;
    FT_Size size = nullptr;
    if (FT_New_Size(mFace, &size) != 0 || FT_Activate_Size(size) != 0)
        return nullptr;
    if (FT_Set_Char_Size(mFace, static_cast<FT_F26Dot6>(sizeX * 64), static_cast<FT_F26Dot6>(sizeY * 64),
                         static_cast<FT_UInt>(dpiX), static_cast<FT_UInt>(dpiY)) != 0)
        return nullptr;
    auto* fontSize = new FreeTypeFontSize(this, sizeX, sizeY, dpiX, dpiY, size, bitmap);
    mSizes.emplace(key, fontSize);
    return fontSize;
}
} // namespace Ogre
