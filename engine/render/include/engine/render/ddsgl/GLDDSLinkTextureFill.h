#pragma once
#include "engine/render/ddslink/IDDSLinkTextureFill.h"


namespace Ogre
{
class DDSSurfaceThreadingLoader;

namespace Ext
{
// The GL side of a texture declared by a DDS link: its load makes the placeholder (the
// texture's own storage at the link's size and format, clamped to GL's largest texture)
// and starts the loader's requests. A texture whose name does not end in ".dds" reads
// its own file instead. Each load starts the link's load state from nothing; OGRE has no
// hook when a texture's storage is freed, so an unloaded texture keeps the state until
// its next load, and pictures that arrive for it meanwhile are dropped.
class GLDDSLinkTextureFill : public IDDSLinkTextureFill
{
public:
    explicit GLDDSLinkTextureFill(DDSSurfaceThreadingLoader& loader);
    ~GLDDSLinkTextureFill() override;

    void fill(Texture& texture, DDSLinkFile& link) override;

private:
    DDSSurfaceThreadingLoader& mLoader;
};
} // namespace Ext
} // namespace Ogre
