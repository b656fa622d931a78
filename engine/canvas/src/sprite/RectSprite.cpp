#include "engine/canvas/sprite/RectSprite.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreException.h>
#include <OgreTextureManager.h>

namespace Ogre
{
RectSprite::~RectSprite() = default;

void RectSprite::setRect(const Vector2& p0, const Vector2& p1, const Vector2& uv0, const Vector2& uv1)
{
    mCorner0 = p0;
    mCorner1 = p1;
    mUV0 = uv0;
    mUV1 = uv1;
    setAllDirty();
}

void RectSprite::setTexture(const TexturePtr& texture)
{
    mTexture = texture;
    if (texture)
        loadTexture(texture->getName());
    setAllDirty();
}

void RectSprite::buildGeometry()
{
    SpriteGroupBuilder::buildRectGroup(mGroups, groupState(), mColour, mCorner0, mCorner1, mTexture, mUV0, mUV1);
}

void RectSprite::updateBoundingBox()
{
    setLocalBox(mCorner0, mCorner1);
}

TexturePtr RectSprite::loadTexture(const String& name)
{
    TextureManager* textures = TextureManager::getSingletonPtr();
    if (!textures || name.empty())
        return TexturePtr();
    try
    {
        return textures->load(name, Ext::ResourceManagerHelper::getGroup(), TEX_TYPE_2D, MIP_DEFAULT, 1.0f, PF_UNKNOWN);
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "Canvas texture '" + name + "' cannot be loaded: " + e.getDescription());
        return TexturePtr();
    }
}
} // namespace Ogre
