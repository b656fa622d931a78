#include "engine/render/ddslink/DDSLinkTextureLoader.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/ddslink/DDSLinkFile.h"
#include "engine/render/ddslink/IDDSLinkTextureFill.h"

#include <OgreTexture.h>

#include <atomic>

namespace Ogre
{
namespace Ext
{
namespace
{
std::atomic<IDDSLinkTextureFill*> s_fill{nullptr};
}

void DDSLinkTextureLoader::LinkDeleter::operator()(DDSLinkFile* link) const
{
    if (link && !OgreObject::destroyObject(link))
        delete link;
}

DDSLinkTextureLoader::DDSLinkTextureLoader(LinkPtr link) : mLink(std::move(link)) {}

DDSLinkTextureLoader::~DDSLinkTextureLoader() = default;

void DDSLinkTextureLoader::setFill(IDDSLinkTextureFill* fill)
{
    s_fill.store(fill);
}

IDDSLinkTextureFill* DDSLinkTextureLoader::getFill()
{
    return s_fill.load();
}

void DDSLinkTextureLoader::loadResource(Ogre::Resource* resource)
{
    auto* texture = dynamic_cast<Texture*>(resource);
    IDDSLinkTextureFill* fill = getFill();
    if (!texture || !fill)
    {
        const std::string name = resource ? resource->getName() : std::string();
        engineLog(ENGINE_LOG_ERROR, "DDS链接纹理无法载入：[" + name + "]，没有填充程序");
        ENGINE_EXCEPT(InternalErrorException, ENGINE_ERR_INTERNAL_ERROR,
                      "DDS链接纹理无法载入：[" + name + "]", "DDSLinkTextureLoader::loadResource");
    }
    fill->fill(*texture, *mLink);
}
} // namespace Ext
} // namespace Ogre
