#pragma once
// One atlas of merged texture regions: composed on a worker into an image, made a
// texture of the texture manager on the main thread.
#include <OgreImage.h>
#include <OgreTexture.h>

#include <string>

namespace Ogre
{
class MergedAtlas
{
public:
    MergedAtlas(const String& name, uint32 width, uint32 height);

    const String& getName() const { return mName; }
    Image& getImage() { return mImage; }
    const Image& getImage() const { return mImage; }
    // Null until the main thread made it.
    const TexturePtr& getTexture() const { return mTexture; }
    void setTexture(const TexturePtr& texture) { mTexture = texture; }

private:
    String mName;
    Image mImage;
    TexturePtr mTexture;
};
} // namespace Ogre
