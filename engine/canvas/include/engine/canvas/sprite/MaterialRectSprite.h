#pragma once
#include "engine/canvas/sprite/RectSprite.h"

#include <OgreFrameListener.h>

namespace Ogre
{
// A rectangle drawn with a material: each group once per pass of the material's best
// technique, outside the renderer's batches.
class MaterialRectSprite : public RectSprite, public FrameListener
{
    OGRE_DECLARE_CLASS(MaterialRectSprite)

public:
    using RectSprite::RectSprite;
    // Releases the material and unloads it when nobody else holds it.
    ~MaterialRectSprite() override;

    // Keeps the material and has it compile.
    void setMaterial(const MaterialPtr& material);
    const MaterialPtr& getMaterial() const { return mMaterial; }

    void buildGeometry() override;
    void render() override;

private:
    MaterialPtr mMaterial;
};
} // namespace Ogre
