#include "engine/render/batch/TextureBatch.h"

#include "engine/render/batch/MergedAtlas.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace Ogre
{
namespace
{
TOgreName currentFrameName(const TextureUnitState& unit)
{
    const unsigned frame = unit.getCurrentFrame();
    if (frame >= unit.getNumFrames())
        return TOgreName();
    const String& name = unit.getFrameTextureName(frame);
    return name.empty() ? TOgreName() : TOgreName(name);
}
} // namespace

TextureBatch::TextureBatch(const std::vector<AxisAlignedBox>& texCoordBounds, const Material* material)
{
    if (!texCoordBounds.empty())
        this->texCoordBounds = texCoordBounds.front();
    if (!material)
        return;
    for (const Technique* technique : material->getTechniques())
        for (const Pass* pass : technique->getPasses())
            if (pass->getNumTextureUnitStates() > 0 && pass->getTextureUnitState(0)->getTextureCoordSet() == 0)
                textureName = currentFrameName(*pass->getTextureUnitState(0));
}

TextureBatch::~TextureBatch() = default;

bool TextureBatch::canShareAtlas(const TextureBatch& candidate, const TextureBatch& member)
{
    // The corners are read whatever the extent: a null box keeps its ±0.5 corners and fails.
    const Vector3& cmin = candidate.texCoordBounds.getMinimum();
    const Vector3& cmax = candidate.texCoordBounds.getMaximum();
    for (int i = 0; i < 3; ++i)
        if (cmin[i] < 0.0f || cmax[i] > 1.0f)
            return false;
    if (candidate.textureName == member.textureName)
        return true;
    if (member.texCoordBounds.isNull() || candidate.texCoordBounds.isNull())
        return true;
    if (member.texCoordBounds.isInfinite() || candidate.texCoordBounds.isInfinite())
        return false;
    const Vector3& mmin = member.texCoordBounds.getMinimum();
    const Vector3& mmax = member.texCoordBounds.getMaximum();
    for (int i = 0; i < 3; ++i)
        if (cmin[i] > mmax[i] || cmax[i] < mmin[i])
            return true;
    return false;
}
} // namespace Ogre
