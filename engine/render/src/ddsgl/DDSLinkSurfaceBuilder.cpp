#include "engine/render/ddsgl/DDSLinkSurfaceBuilder.h"

#include "engine/core/log/EngineLog.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgrePixelFormat.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Ogre
{
namespace Ext
{
namespace
{
// The bytes a TGA header says follow it: the ID and the colour map, then the pixels
// (run-length coded: at least a packet of one byte and one pixel per 128 pixels).
// FreeImage trusts these and, on a damaged file, reads or allocates by them.
bool tgaHeaderFits(const std::uint8_t* header, size_t fileSize, std::string& why)
{
    auto word = [&](int at) { return std::uint64_t(header[at]) | std::uint64_t(header[at + 1]) << 8; };
    const std::uint8_t mapType = header[1];
    const std::uint8_t imageType = header[2];
    const std::uint8_t depth = header[16];
    auto bitsKnown = [](std::uint8_t bits) { return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32; };
    if (mapType > 1 || (imageType & ~8u) < 1 || (imageType & ~8u) > 3 || !bitsKnown(depth) ||
        (mapType == 1 && !bitsKnown(header[7])))
    {
        why = "TGA header of type " + std::to_string(imageType) + ", map " + std::to_string(mapType) + ", " +
              std::to_string(depth) + " bits";
        return false;
    }
    const std::uint64_t mapBytes = mapType == 1 ? word(5) * ((header[7] + 7u) / 8u) : 0;
    const std::uint64_t pixels = word(12) * word(14);
    const std::uint64_t pixelBytes = (depth + 7u) / 8u;
    const std::uint64_t dataBytes = (imageType & 8) ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    const std::uint64_t needed = 18 + header[0] + mapBytes + dataBytes;
    if (needed > fileSize)
    {
        why = "TGA header needs " + std::to_string(needed) + " bytes, the file has " + std::to_string(fileSize);
        return false;
    }
    return true;
}

// The bytes a DDS header says follow it, at the least: level 0 of every face, slice
// and array element at half a byte a pixel (the densest block formats). OGRE's codec
// allocates by the header before reading: a damaged depth would cost gigabytes.
bool ddsHeaderFits(const std::uint8_t* header, size_t read, size_t fileSize, std::string& why)
{
    auto dword = [&](size_t at) {
        return std::uint32_t(header[at]) | std::uint32_t(header[at + 1]) << 8 | std::uint32_t(header[at + 2]) << 16 |
               std::uint32_t(header[at + 3]) << 24;
    };
    constexpr size_t kHeaderBytes = 128, kDx10Bytes = 20;
    constexpr std::uint32_t kCubeMap = 0x200, kVolume = 0x200000;
    constexpr std::uint32_t kDx10 = 0x30315844; // "DX10"
    const bool dx10 = read >= kHeaderBytes && dword(84) == kDx10;
    if (read < kHeaderBytes + (dx10 ? kDx10Bytes : 0))
    {
        why = "DDS header is cut short at " + std::to_string(read) + " bytes";
        return false;
    }
    const std::uint64_t width = dword(16), height = dword(12);
    const std::uint64_t depth = (dword(112) & kVolume) ? std::max<std::uint32_t>(dword(24), 1) : 1;
    const std::uint64_t faces = (dword(112) & kCubeMap) ? 6 : 1;
    const std::uint64_t elements = dx10 ? std::max<std::uint32_t>(dword(140), 1) : 1;
    const std::uint64_t available = fileSize - std::min<std::uint64_t>(fileSize, kHeaderBytes + (dx10 ? kDx10Bytes : 0));
    std::uint64_t needed = 8; // one 4 x 4 block
    for (const std::uint64_t factor : {(width + 3) / 4, (height + 3) / 4, faces, depth, elements})
    {
        // Divided, not multiplied: the product of five 32-bit factors overflows.
        if (factor != 0 && needed > available / factor)
        {
            why = "DDS header of " + std::to_string(width) + "x" + std::to_string(height) + "x" +
                  std::to_string(depth) + ", " + std::to_string(faces) + " faces, " + std::to_string(elements) +
                  " elements needs more than the " + std::to_string(available) + " bytes after it";
            return false;
        }
        needed *= factor;
    }
    return true;
}
} // namespace

bool DDSLinkSurfaceBuilder::isDDSStream(const Ogre::DataStreamPtr& stream)
{
    if (!stream)
        return false;
    std::uint32_t magic = 0;
    const size_t position = stream->tell();
    const size_t read = stream->read(&magic, sizeof(magic));
    stream->seek(position);
    return read == sizeof(magic) && magic == DDS_MAGIC;
}

bool DDSLinkSurfaceBuilder::fitImage(Image& decoded, const Extent& surface, const String& name, Image& out)
{
    if (PixelUtil::isCompressed(decoded.getFormat()) || PixelUtil::isCompressed(surface.format))
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: [" + name + "] compressed pixels cannot be converted (" +
                                        PixelUtil::getFormatName(decoded.getFormat()) + " to " +
                                        PixelUtil::getFormatName(surface.format) + ")");
        return false;
    }
    // A decoder may hand back less than its header promised.
    if (decoded.getWidth() == 0 || decoded.getHeight() == 0 || decoded.getDepth() != 1 ||
        decoded.getSize() < PixelUtil::getMemorySize(decoded.getWidth(), decoded.getHeight(), 1, decoded.getFormat()))
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: [" + name + "] decodes to no usable picture; refused");
        return false;
    }
    const size_t size = PixelUtil::getMemorySize(surface.width, surface.height, 1, surface.format);
    uchar* memory = OGRE_ALLOC_T(uchar, size, MEMCATEGORY_GENERAL);
    PixelBox fitted(surface.width, surface.height, 1, surface.format, memory);
    try
    {
        // Level 0 only; OGRE's scale converts the format on the way.
        Image::scale(decoded.getPixelBox(), fitted, Image::FILTER_BILINEAR);
    }
    catch (const Exception& e)
    {
        OGRE_FREE(memory, MEMCATEGORY_GENERAL);
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: [" + name + "] cannot be scaled: " + e.getDescription());
        return false;
    }
    out.loadDynamicImage(memory, surface.width, surface.height, 1, surface.format, true);
    return true;
}

bool DDSLinkSurfaceBuilder::buildRaw(const Ogre::DataStreamPtr& stream, const Extent& link, const Extent& surface,
                                     const String& name, Image& out)
{
    if (!stream)
        return false;
    if (isDDSStream(stream))
        return buildPreview(stream, surface, name, out);
    const size_t expected = PixelUtil::getMemorySize(link.width, link.height, 1, link.format);
    const size_t size = stream->size();
    if (link.format == PF_UNKNOWN || expected == 0 || size != expected)
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: [" + name + "] holds " + std::to_string(size) +
                                        " bytes, level 0 of " + std::to_string(link.width) + "x" +
                                        std::to_string(link.height) + " " + PixelUtil::getFormatName(link.format) +
                                        " is " + std::to_string(expected) + "; refused");
        return false;
    }
    // Read once into memory the image then owns: 4 MiB copies cost more than the upload.
    std::unique_ptr<uchar, void (*)(uchar*)> buffer(OGRE_ALLOC_T(uchar, expected, MEMCATEGORY_GENERAL),
                                                    [](uchar* p) { OGRE_FREE(p, MEMCATEGORY_GENERAL); });
    stream->seek(0);
    if (stream->read(buffer.get(), expected) != expected)
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: [" + name + "] reads short; refused");
        return false;
    }
    if (link.width == surface.width && link.height == surface.height && link.format == surface.format)
    {
        out.loadDynamicImage(buffer.release(), link.width, link.height, 1, link.format, true);
        return true;
    }
    Image raw;
    raw.loadDynamicImage(buffer.release(), link.width, link.height, 1, link.format, true);
    return fitImage(raw, surface, name, out);
}

bool DDSLinkSurfaceBuilder::buildPreview(const Ogre::DataStreamPtr& stream, const Extent& surface,
                                         const String& name, Image& out)
{
    if (!stream)
        return false;
    const bool dds = isDDSStream(stream);
    // The size the header claims: TGA's little-endian words at 12 and 14, DDS's height
    // and width at 12 and 16.
    std::uint8_t header[148] = {};
    stream->seek(0);
    const size_t read = stream->read(header, sizeof(header));
    auto word = [&](int at) { return std::uint32_t(header[at]) | std::uint32_t(header[at + 1]) << 8; };
    auto dword = [&](int at) { return word(at) | word(at + 2) << 16; };
    const std::uint32_t width = dds ? dword(16) : word(12);
    const std::uint32_t height = dds ? dword(12) : word(14);
    if (read < (dds ? 20u : 18u) || width == 0 || height == 0 || width > MAX_PREVIEW_SIDE ||
        height > MAX_PREVIEW_SIDE)
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: [" + name + "] is no preview image of " +
                                        std::to_string(width) + "x" + std::to_string(height) + "; refused");
        return false;
    }
    std::string why;
    if (!(dds ? ddsHeaderFits(header, read, stream->size(), why) : tgaHeaderFits(header, stream->size(), why)))
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: [" + name + "] " + why + "; refused");
        return false;
    }
    Image decoded;
    try
    {
        stream->seek(0);
        decoded.load(stream, dds ? "dds" : "tga");
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: [" + name + "] cannot be decoded: " + e.getDescription());
        return false;
    }
    return fitImage(decoded, surface, name, out);
}

Ogre::DataStreamPtr DDSLinkSurfaceBuilder::readPreviewRegion(const Ogre::DataStreamPtr& stream, std::uint32_t offset,
                                                             std::uint32_t size, const String& name)
{
    if (!stream)
        return Ogre::DataStreamPtr();
    // A stand-in file read in place of the preview holds a whole image of its own.
    if (isDDSStream(stream))
        return stream;
    const std::uint64_t end = std::uint64_t(offset) + size;
    if (size == 0 || end > stream->size())
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: preview range " + std::to_string(offset) + "+" +
                                        std::to_string(size) + " lies outside [" + name + "] of " +
                                        std::to_string(stream->size()) + " bytes; refused");
        return Ogre::DataStreamPtr();
    }
    auto region = std::make_shared<MemoryDataStream>(name, size_t(size));
    stream->seek(offset);
    if (stream->read(region->getPtr(), size) != size)
    {
        engineLog(ENGINE_LOG_ERROR, "DDSLinkSurfaceBuilder: preview of [" + name + "] reads short; refused");
        return Ogre::DataStreamPtr();
    }
    return region;
}
} // namespace Ext
} // namespace Ogre
