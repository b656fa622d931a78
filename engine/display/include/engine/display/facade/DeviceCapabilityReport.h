#pragma once
#include <cstdint>
#include <string>

namespace Ogre
{
// What the report needs of a card.
struct DeviceCapabilities
{
    unsigned textureUnits = 0;
    std::uint32_t flags = 0;
    std::string vertexProfile;   // "vs_2_0"
    std::string fragmentProfile; // "ps_2_0"
};

enum DeviceCapabilityFlag : std::uint32_t
{
    CAPS_TEXTURE_COMPRESSION = 0x800,
    CAPS_TEXTURE_COMPRESSION_DXT = 0x1000,
    CAPS_HWOCCLUSION = 0x20000,
    CAPS_TEXTURE_3D = 0x1000000,
    CAPS_32BIT_INDEX = 0x20000000,
};

// 0 every feature, 1 an advanced feature missing, 2 a basic one; text for the player.
int getDeviceCapabilityReport(const DeviceCapabilities& caps, std::string& text);

// The current render system's figures: GL shading language counts as shader model 2.
DeviceCapabilities currentDeviceCapabilities();
} // namespace Ogre
