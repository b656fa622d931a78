#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

namespace Ogre
{
class SceneManager;

namespace Ext
{
// The reflected form of an OGRE scene manager ("SceneManager"). OGRE has no getters for the
// texture-shadow fade range: the adapter keeps the values last written.
class SceneManagerAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(SceneManagerAdapter)

public:
    explicit SceneManagerAdapter(Ogre::SceneManager* target) : RenderObjectAdapter(target) {}

    // Made on first use; the engine's removal calls drop it (AdapterTable::drop).
    static SceneManagerAdapter* of(Ogre::SceneManager* target);
    static void createPropertySet();

    Ogre::SceneManager& get() const { return *static_cast<Ogre::SceneManager*>(mTarget); }

    float mShadowTextureFadeStart = 0.7f;
    float mShadowTextureFadeEnd = 0.9f;
};
} // namespace Ext
} // namespace Ogre
