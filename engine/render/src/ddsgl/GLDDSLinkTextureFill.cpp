#include "engine/render/ddsgl/GLDDSLinkTextureFill.h"

#include "engine/core/exception/EngineException.h"
#include "engine/render/ddsgl/DDSSurfaceThreadingLoader.h"
#include "engine/render/ddsgl/GLTextureUpload.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/ddslink/PixelFormatNumbers.h"

#include <OgreImage.h>
#include <OgreTextureManager.h>

#include <cctype>

namespace Ogre
{
namespace Ext
{
namespace
{
bool endsWithDDS(const String& name)
{
    if (name.size() < 4)
        return false;
    String tail = name.substr(name.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".dds";
}
} // namespace

GLDDSLinkTextureFill::GLDDSLinkTextureFill(DDSSurfaceThreadingLoader& loader) : mLoader(loader)
{
}

GLDDSLinkTextureFill::~GLDDSLinkTextureFill() = default;

void GLDDSLinkTextureFill::fill(Texture& texture, DDSLinkFile& link)
{
    if (!endsWithDDS(texture.getName()))
    {
        // Not a linked name: the file itself, as any texture.
        Image image;
        image.load(texture.getName(), texture.getGroup());
        ConstImagePtrList images{&image};
        texture._loadImages(images);
        return;
    }
    const PixelFormat format = PixelFormatNumbers::fromFileNumber(link.getPixelFormat());
    if (format == PF_UNKNOWN)
        ENGINE_EXCEPT(RenderingAPIException, ENGINE_ERR_INTERNAL_ERROR,
                      "Unable to create dds link texture from " + texture.getName() + " . GL错误信息:pixel format " +
                          std::to_string(link.getPixelFormat()),
                      "GLTexture::_loadDDSLinkTex");
    link.setLoadState(DDSLinkFile::NOT_LOADED);
    GLTextureUpload::createPlaceholder(texture, link.getWidth(), link.getHeight(), format, link.getMipmaps());
    TexturePtr shared = TextureManager::getSingleton().getByName(texture.getName(), texture.getGroup());
    if (shared)
        mLoader.requestDDSLinkSurfaces(shared, link);
}
} // namespace Ext
} // namespace Ogre
