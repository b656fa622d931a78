#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgrePrerequisites.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
// A 2D texture whose pixels come from other files: its size, pixel format and mip-map
// count, the file of the full data and the preview file. Stored in ".ddsinfo" object
// graphs; the object's name is the texture's. The pixel format is the file's own
// (old) number: PixelFormatNumbers translates it.
class DDSLinkFile : public OgreObject
{
    OGRE_DECLARE_CLASS(DDSLinkFile)

public:
    using NameList = std::vector<TOgreName>;

    static constexpr std::uint32_t MAGIC = 0x204B4C44; // "DLK " read little-endian
    static constexpr std::uint32_t NOT_LOADED = 0xFFFFFFFF;
    static constexpr std::uint32_t LAST_VERSION = 1;

    explicit DDSLinkFile(const TOgreName& name = TOgreName());
    ~DDSLinkFile() override;

    // Version 0 with exactly these two file names.
    void set(std::uint32_t width, std::uint32_t height, std::uint32_t pixelFormat, std::int32_t mipmaps,
             const TOgreName& dataFile, const TOgreName& previewFile);
    // Version 1: the preview lies inside the file named second, at this range. The
    // list must hold two names already.
    void setPreviewRange(const TOgreName& previewFile, std::uint32_t offset, std::uint32_t size);

    // The common object header, then the record. A link of an unknown version is
    // refused (logged): the stream cannot be read on in step after it.
    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

    // The record alone: magic, version, then the body of versions 0 and 1. Reading
    // stops after the version when it is unknown and answers false.
    void writeRecord(Ext::StreamSerialiser& serialiser) const;
    bool readRecord(Ext::StreamSerialiser& serialiser);
    // Whether the stream starts with the magic; the position is kept.
    static bool isLinkStream(const DataStreamPtr& stream);

    std::uint32_t getWidth() const { return mWidth; }
    std::uint32_t getHeight() const { return mHeight; }
    std::uint32_t getPixelFormat() const { return mPixelFormat; }
    std::int32_t getMipmaps() const { return mMipmaps; }
    const NameList& getFileNames() const { return mFileNames; }
    std::uint32_t getPreviewOffset() const { return mPreviewOffset; }
    std::uint32_t getPreviewSize() const { return mPreviewSize; }
    std::uint32_t getVersion() const { return mVersion; }
    std::uint32_t getLoadState() const { return mLoadState; }
    void setLoadState(std::uint32_t state) { mLoadState = state; }

private:
    std::uint32_t mWidth = 0;
    std::uint32_t mHeight = 0;
    std::uint32_t mPixelFormat = 0;
    std::int32_t mMipmaps = -1;
    NameList mFileNames;
    std::uint32_t mPreviewOffset = 0;
    std::uint32_t mPreviewSize = 0;
    std::uint32_t mVersion = 0;
    std::uint32_t mLoadState = NOT_LOADED;
};
} // namespace Ogre
