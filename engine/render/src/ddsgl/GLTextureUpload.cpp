#include "engine/render/ddsgl/GLTextureUpload.h"

#include "engine/core/exception/CrashException.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"

#include <OgreHardwarePixelBuffer.h>

#include <GL/gl.h>

#include <algorithm>
#include <new>

namespace Ogre
{
namespace Ext
{
namespace
{
const char* glErrorText(unsigned error)
{
    switch (error)
    {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "GL error";
    }
}

// Earlier calls' errors are not this step's.
void clearGLErrors()
{
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i)
    {
    }
}
} // namespace

std::uint32_t GLTextureUpload::maxTextureSize()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    if (glGetError() != GL_NO_ERROR || size < 0)
        return 0;
    return static_cast<std::uint32_t>(size);
}

void GLTextureUpload::raiseGLError(unsigned glError, const String& text, const String& source)
{
    if (glError == GL_NO_ERROR)
        return;
    const String description = text + glErrorText(glError);
    if (glError == GL_OUT_OF_MEMORY)
        throw CrashException(OUT_OF_VIDEO_MEMORY, description, source, __FILE__, __LINE__);
    ENGINE_EXCEPT(RenderingAPIException, ENGINE_ERR_INTERNAL_ERROR, description, source);
}

void GLTextureUpload::createPlaceholder(Texture& texture, std::uint32_t width, std::uint32_t height,
                                        PixelFormat format, std::int32_t mipmaps)
{
    const String source = "GLTexture::_loadDDSLinkTex";
    const String text = "Unable to create dds link texture from " + texture.getName() + " . GL错误信息:";
    const std::uint32_t largest = maxTextureSize();
    if (largest != 0)
    {
        width = std::min(width, largest);
        height = std::min(height, largest);
    }
    texture.setTextureType(TEX_TYPE_2D);
    texture.setWidth(width);
    texture.setHeight(height);
    texture.setDepth(1);
    texture.setFormat(format);
    // OGRE caps the chain at what the size allows.
    texture.setNumMipmaps(mipmaps < 0 || mipmaps == UNLIMITED_MIPMAPS ? MIP_UNLIMITED : uint32(mipmaps));
    clearGLErrors();
    try
    {
        texture.createInternalResources();
    }
    catch (const std::bad_alloc&)
    {
        throw CrashException(OUT_OF_MEMORY, text + "out of memory", source, __FILE__, __LINE__);
    }
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
    {
        texture.freeInternalResources();
        raiseGLError(error, text, source);
    }
}

void GLTextureUpload::uploadLevel0(Texture& texture, const Image& image)
{
    const String source = "GLTexture::blitFromMemory";
    const String text = "Unable to fill dds link texture " + texture.getName() + " . GL错误信息:";
    if (image.getWidth() != texture.getWidth() || image.getHeight() != texture.getHeight())
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      text + "image " + std::to_string(image.getWidth()) + "x" + std::to_string(image.getHeight()) +
                          " does not fit the texture",
                      source);
    clearGLErrors();
    try
    {
        texture.getBuffer(0, 0)->blitFromMemory(image.getPixelBox());
    }
    catch (const std::bad_alloc&)
    {
        throw CrashException(OUT_OF_MEMORY, text + "out of memory", source, __FILE__, __LINE__);
    }
    raiseGLError(glGetError(), text, source);
}
} // namespace Ext
} // namespace Ogre
