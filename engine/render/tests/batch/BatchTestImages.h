#pragma once
// Flat-coloured uncompressed DDS pictures in a resource group of their own.
#include "../../../../tessel/tests/support/TempFolder.h"

#include <OgreResourceGroupManager.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace RenderTest
{
class BatchTestImages
{
public:
    BatchTestImages() : mFolder("batch") {}

    // An A8R8G8B8 picture filled with one colour (0xAARRGGBB).
    void add(const std::string& name, std::uint32_t width, std::uint32_t height, std::uint32_t argb)
    {
        std::vector<std::uint32_t> header(32, 0);
        header[0] = 0x20534444; // "DDS "
        header[1] = 124;
        header[2] = 0x1 | 0x2 | 0x4 | 0x8 | 0x1000;
        header[3] = height;
        header[4] = width;
        header[5] = width * 4;
        header[19] = 32;   // pixel format size
        header[20] = 0x41; // RGB with alpha
        header[22] = 32;
        header[23] = 0x00ff0000;
        header[24] = 0x0000ff00;
        header[25] = 0x000000ff;
        header[26] = 0xff000000;
        header[27] = 0x1000;
        std::ofstream out(mFolder.path() + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()), 128);
        const std::vector<std::uint32_t> pixels(std::size_t(width) * height, argb);
        out.write(reinterpret_cast<const char*>(pixels.data()), std::streamsize(pixels.size() * 4));
    }
    void addRaw(const std::string& name, const std::string& bytes)
    {
        std::ofstream(mFolder.path() + "/" + name, std::ios::binary) << bytes;
    }
    // Makes the files written so far findable; call once.
    void publish(const std::string& group)
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(group);
        groups.addResourceLocation(mFolder.path(), "FileSystem", group);
        groups.initialiseResourceGroup(group);
    }

private:
    TempFolder mFolder;
};
} // namespace RenderTest
