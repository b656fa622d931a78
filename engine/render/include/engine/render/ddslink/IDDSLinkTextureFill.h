#pragma once

namespace Ogre
{
class DDSLinkFile;
class Texture;

// Fills a texture declared by a DDS link from the link's files; the render system's
// side provides it.
class IDDSLinkTextureFill
{
public:
    virtual ~IDDSLinkTextureFill() = default;
    virtual void fill(Texture& texture, DDSLinkFile& link) = 0;
};
} // namespace Ogre
