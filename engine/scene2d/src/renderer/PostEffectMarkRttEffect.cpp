#include "engine/scene2d/renderer/PostEffectMarkRttEffect.h"

#include "engine/core/log/EngineLog.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

namespace Ogre
{
const char* const PostEffectMarkRttEffect::MATERIAL = "PostEffect/Common/SpriteAllBlack";

PostEffectMarkRttEffect::PostEffectMarkRttEffect(Scene2DCanvasRenderer& renderer) : CanvasGeneralEffect(renderer)
{
    MaterialManager* materials = MaterialManager::getSingletonPtr();
    mMaterial = materials ? materials->getByName(MATERIAL) : MaterialPtr();
    if (!mMaterial)
    {
        engineLog(ENGINE_LOG_NORMAL, std::string("[2D] material \"") + MATERIAL + "\" not found: no silhouette pass");
        return;
    }
    mMaterial->load();
    mOpaque = mMaterial->getTechnique("Opaque");
    mTranslucent = mMaterial->getTechnique("Translucent");
    mTranslucentByAlpha = mMaterial->getTechnique("TranslucentByAlpha");
}

// The material stays loaded: the renderers of other scenes share it.
PostEffectMarkRttEffect::~PostEffectMarkRttEffect() = default;
} // namespace Ogre
