#pragma once
#include <OgreImage.h>

#include <cstdint>

namespace Ogre
{
namespace Ext
{
// Builds level 0 of a DDS link texture in memory, on the work queue's worker: GL
// contexts belong to the main thread, which only uploads the result. Reads nothing of
// the texture itself; every failure is a log line and false, with out untouched.
class DDSLinkSurfaceBuilder
{
public:
    // Size and format of the data a link describes, or of the texture's surface.
    struct Extent
    {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        PixelFormat format = PF_UNKNOWN;
    };

    static constexpr std::uint32_t DDS_MAGIC = 0x20534444; // "DDS " read little-endian
    // Largest side of a preview image that is decoded; previews are small, and a header
    // may claim anything.
    static constexpr std::uint32_t MAX_PREVIEW_SIDE = 4096;

    // Raw pixels of the link's level 0: used only when their length is exactly that
    // level's size; copied as they are when the surface has the link's size, else
    // scaled onto it (the surface was clamped). Compressed data cannot be scaled here.
    // A stream that holds DDS data (the stand-in file) is decoded and scaled instead.
    static bool buildRaw(const Ogre::DataStreamPtr& stream, const Extent& link, const Extent& surface,
                         const String& name, Image& out);
    // A TGA image (or the DDS stand-in), converted to the surface's format and stretched
    // over the whole surface. A header (TGA or DDS) claiming no picture or more than
    // MAX_PREVIEW_SIDE a side is refused before anything is decoded.
    static bool buildPreview(const Ogre::DataStreamPtr& stream, const Extent& surface, const String& name,
                             Image& out);
    // The preview that lies inside a file at offset, size bytes long; null when the range
    // is not inside the file or the read comes up short.
    static Ogre::DataStreamPtr readPreviewRegion(const Ogre::DataStreamPtr& stream, std::uint32_t offset,
                                                 std::uint32_t size, const String& name);
    // Whether the stream starts with the DDS magic; the position is kept.
    static bool isDDSStream(const Ogre::DataStreamPtr& stream);

private:
    // Decoded (any format OGRE reads), converted and scaled to the surface.
    static bool fitImage(Image& decoded, const Extent& surface, const String& name, Image& out);
};
} // namespace Ext
} // namespace Ogre
