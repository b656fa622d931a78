#include "engine/render/ddslink/DDSLinkFile.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreDataStream.h>

namespace Ogre
{
DDSLinkFile::DDSLinkFile(const TOgreName& name) : OgreObject(name) {}

DDSLinkFile::~DDSLinkFile() = default;

void DDSLinkFile::set(std::uint32_t width, std::uint32_t height, std::uint32_t pixelFormat, std::int32_t mipmaps,
                      const TOgreName& dataFile, const TOgreName& previewFile)
{
    mWidth = width;
    mHeight = height;
    mPixelFormat = pixelFormat;
    mMipmaps = mipmaps;
    mFileNames = {dataFile, previewFile};
    mVersion = 0;
}

void DDSLinkFile::setPreviewRange(const TOgreName& previewFile, std::uint32_t offset, std::uint32_t size)
{
    mFileNames.at(1) = previewFile;
    mPreviewOffset = offset;
    mPreviewSize = size;
    mVersion = 1;
}

bool DDSLinkFile::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    if (readRecord(stream.getSerialiser()))
        return true;
    engineLog(ENGINE_LOG_ERROR, "DDS链接版本未知：[" + mName.toString() + "] 版本 " + std::to_string(mVersion) +
                                    "，文件 [" + stream.getSerialiser().getStreamName() + "] 不予读取");
    return false;
}

bool DDSLinkFile::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    writeRecord(stream.getSerialiser());
    return true;
}

void DDSLinkFile::writeRecord(Ext::StreamSerialiser& serialiser) const
{
    const std::uint32_t magic = MAGIC;
    serialiser.write(&magic);
    serialiser.write(&mVersion);
    if (mVersion > LAST_VERSION)
        return;
    const std::uint32_t reserved = 0;
    serialiser.write(&reserved);
    serialiser.write(&mWidth);
    serialiser.write(&mHeight);
    serialiser.write(&mPixelFormat);
    serialiser.write(&mMipmaps);
    const std::uint32_t count = static_cast<std::uint32_t>(mFileNames.size());
    serialiser.write(&count);
    for (const TOgreName& name : mFileNames)
    {
        const std::string text = name.toString();
        serialiser.write(&text);
    }
    if (mVersion == 1)
    {
        serialiser.write(&mPreviewOffset);
        serialiser.write(&mPreviewSize);
    }
}

bool DDSLinkFile::readRecord(Ext::StreamSerialiser& serialiser)
{
    std::uint32_t magic = 0; // not compared: a record is read whatever it holds
    serialiser.read(&magic);
    serialiser.read(&mVersion);
    if (mVersion > LAST_VERSION)
        return false;
    std::uint32_t reserved = 0;
    serialiser.read(&reserved);
    serialiser.read(&mWidth);
    serialiser.read(&mHeight);
    serialiser.read(&mPixelFormat);
    serialiser.read(&mMipmaps);
    std::uint32_t count = 0;
    serialiser.read(&count);
    serialiser.checkCount(count, 4);
    mFileNames.assign(count, TOgreName());
    for (TOgreName& name : mFileNames)
    {
        std::string text;
        serialiser.read(&text);
        name = TOgreName(text);
    }
    if (mVersion == 1)
    {
        serialiser.read(&mPreviewOffset);
        serialiser.read(&mPreviewSize);
    }
    return true;
}

bool DDSLinkFile::isLinkStream(const DataStreamPtr& stream)
{
    const std::size_t position = stream->tell();
    std::uint8_t bytes[4] = {0, 0, 0, 0};
    const std::size_t read = stream->read(bytes, sizeof(bytes));
    stream->seek(position);
    return read == sizeof(bytes) && bytes[0] == 'D' && bytes[1] == 'L' && bytes[2] == 'K' && bytes[3] == ' ';
}
} // namespace Ogre
