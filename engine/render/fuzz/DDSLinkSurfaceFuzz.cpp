// The builders of DDS link texture pictures against arbitrary downloaded bytes: raw
// level-0 data, preview images and preview ranges inside a file. The first input byte
// picks the road and the sizes; a picture that is built has exactly the surface's size
// and format, and a range that is read holds exactly those bytes of the file.
#include "engine/render/ddsgl/DDSLinkSurfaceBuilder.h"
#include "engine/render/glplugin/RenderSystemPlugin.h"

#include <OgreDataStream.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
using Builder = Ogre::Ext::DDSLinkSurfaceBuilder;
using Extent = Builder::Extent;

// OGRE's DDS codec comes with its root, the TGA codec with FreeImage.
struct Setup
{
    Ogre::LogManager logs;
    Ogre::Root* root;
    Setup()
    {
        logs.createLog("fuzz.log", true, false, true);
        root = new Ogre::Root("", "", "");
        root->loadPlugin(Ogre::Ext::RenderSystemPlugin::ogrePluginPath("Codec_FreeImage"));
    }
    ~Setup() { delete root; }
};

const Ogre::PixelFormat kFormats[] = {Ogre::PF_A8R8G8B8, Ogre::PF_R8G8B8, Ogre::PF_L8, Ogre::PF_DXT1,
                                      Ogre::PF_DXT5, Ogre::PF_R5G6B5, Ogre::PF_FLOAT32_RGBA, Ogre::PF_A8B8G8R8};

Ogre::DataStreamPtr memory(const std::uint8_t* data, std::size_t size)
{
    return Ogre::DataStreamPtr(
        new Ogre::MemoryDataStream("fuzz", const_cast<std::uint8_t*>(data), size, false, true));
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    if (size < 4)
        return 0;
    const std::uint8_t road = data[0] % 3;
    const Extent surface{1u + data[1] % 32, 1u + data[2] % 32, kFormats[data[3] % 8]};
    const std::uint8_t* body = data + 4;
    const std::size_t bodySize = size - 4;
    Ogre::Image out;
    if (road == 0)
    {
        const Extent link{surface.width * (1 + data[1] % 2), surface.height, surface.format};
        if (Builder::buildRaw(memory(body, bodySize), link, surface, "raw", out))
            check(out.getWidth() == surface.width && out.getHeight() == surface.height &&
                  out.getFormat() == surface.format);
    }
    else if (road == 1)
    {
        if (Builder::buildPreview(memory(body, bodySize), surface, "preview", out))
            check(out.getWidth() == surface.width && out.getHeight() == surface.height &&
                  out.getFormat() == surface.format);
    }
    else
    {
        const std::uint32_t offset = data[1];
        const std::uint32_t length = data[2];
        Ogre::DataStreamPtr region = Builder::readPreviewRegion(memory(body, bodySize), offset, length, "file");
        if (region && !Builder::isDDSStream(memory(body, bodySize)))
        {
            check(region->size() == length && offset + length <= bodySize);
            std::uint8_t copy[256];
            check(region->read(copy, length) == length && std::memcmp(copy, body + offset, length) == 0);
        }
    }
    return 0;
}
