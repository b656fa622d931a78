#pragma once
#include <OgrePixelFormat.h>

#include <cstdint>

namespace Ogre
{
namespace Ext
{
// Pixel formats as the engine's files number them (OGRE 1.7's numbering, before OGRE
// dropped PF_A4L4 and renumbered). Every reader and writer of a stored format number
// goes through here.
class PixelFormatNumbers
{
public:
    // PF_UNKNOWN for a number with no format here (PF_A4L4 among them).
    static PixelFormat fromFileNumber(std::uint32_t number);
    // 0 (unknown) for a format the old numbering does not have.
    static std::uint32_t toFileNumber(PixelFormat format);
};
} // namespace Ext
} // namespace Ogre
