#pragma once
#include "engine/render/effect/TextureEffect.h"

namespace Ogre
{
class Frustum;

// Projects the unit's texture from a frustum (not owned, not saved).
class ProjectiveTextureEffect : public TextureEffect
{
    OGRE_DECLARE_CLASS(ProjectiveTextureEffect)

public:
    explicit ProjectiveTextureEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();
    // Through the unit's own projective texturing (no bind hook in GL).
    void attachToTextureUnit(TextureUnitState* unit) override;
    bool applyToRenderSystem(RenderSystem* renderSystem, std::size_t unitIndex) override;
    std::int32_t getTexCoordCalcMethod() const override { return 5; }
    void stop() override;

    void setFrustum(const Frustum* frustum) { mFrustum = frustum; }
    const Frustum* getFrustum() const { return mFrustum; }

private:
    const Frustum* mFrustum = nullptr;
    TextureUnitState* mUnit = nullptr;
};
} // namespace Ogre
