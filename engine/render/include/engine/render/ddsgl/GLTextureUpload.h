#pragma once
#include <OgreImage.h>
#include <OgreTexture.h>

#include <cstdint>

namespace Ogre
{
namespace Ext
{
// The main thread's part of a DDS link texture on GL: the placeholder is the texture's
// own storage at the link's size and format (clamped to GL's largest texture), and built
// images are uploaded into its level 0. GL failures are raised by kind: out of memory
// in GL → CrashException 13, a failed allocation → CrashException 12, anything else →
// RenderingAPIException, each with the step's text and the GL error.
class GLTextureUpload
{
public:
    static constexpr int OUT_OF_VIDEO_MEMORY = 13;
    static constexpr int OUT_OF_MEMORY = 12;
    // OGRE's unlimited mip-map count.
    static constexpr std::int32_t UNLIMITED_MIPMAPS = 0x7FFFFFFF;

    // GL's largest texture side; needs the current GL context (main thread). 0 without one.
    static std::uint32_t maxTextureSize();

    // Sizes the texture (clamped), sets its format and mip-map count (-1 and the unlimited
    // count: a full chain) and creates its storage.
    static void createPlaceholder(Texture& texture, std::uint32_t width, std::uint32_t height, PixelFormat format,
                                  std::int32_t mipmaps);
    // Copies the image into level 0; it must have the texture's size.
    static void uploadLevel0(Texture& texture, const Image& image);

    // Raises the exception of a GL error code (GL_NO_ERROR raises nothing).
    static void raiseGLError(unsigned glError, const String& text, const String& source);
};
} // namespace Ext
} // namespace Ogre
