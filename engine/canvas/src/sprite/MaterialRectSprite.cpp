#include "engine/canvas/sprite/MaterialRectSprite.h"

#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreMaterialManager.h>
#include <OgreTechnique.h>

namespace Ogre
{
MaterialRectSprite::~MaterialRectSprite()
{
    if (!mMaterial)
        return;
    const String name = mMaterial->getName();
    const String group = mMaterial->getGroup();
    mMaterial.reset();
    MaterialManager* materials = MaterialManager::getSingletonPtr();
    if (!materials)
        return;
    MaterialPtr held = materials->getByName(name, group);
    // The tables and this look-up hold it and nobody else.
    if (held && held.use_count() <= Ext::ResourceManagerHelper::managerReferenceCount() + 1)
        held->unload();
}

void MaterialRectSprite::setMaterial(const MaterialPtr& material)
{
    mMaterial = material;
    if (mMaterial)
        mMaterial->compile();
    setAllDirty();
}

void MaterialRectSprite::buildGeometry()
{
    SpriteGroupBuilder::buildRectGroup(mGroups, groupState(), mColour, mCorner0, mCorner1, TexturePtr(), mUV0, mUV1);
}

void MaterialRectSprite::render()
{
    if (!mMaterial)
        return;
    Technique* technique = mMaterial->getBestTechnique(0, nullptr);
    ICanvasRenderer* renderer = getRenderer();
    if (!technique || !renderer)
        return;
    renderer->flush();
    updateGeometry();
    const Matrix4& transform = getTransform();
    for (const SpriteVertexGroup& group : mGroups)
        for (unsigned short i = 0; i < technique->getNumPasses(); ++i)
            renderer->renderGroupWithPass(transform, group, technique->getPass(i));
    renderer->invalidateRenderState();
}
} // namespace Ogre
