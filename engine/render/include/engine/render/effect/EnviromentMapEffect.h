#pragma once
#include "engine/render/effect/TextureEffect.h"

#include <cstdint>

namespace Ogre
{
// Environment mapping of the unit: PLANAR 0, CURVED 1, REFLECTION 2, NORMAL 3.
class EnviromentMapEffect : public TextureEffect
{
    OGRE_DECLARE_CLASS(EnviromentMapEffect)

public:
    explicit EnviromentMapEffect(const TOgreName& name = TOgreName());

    static void createPropertySet();
    // OGRE's GL render system has no per-bind hook: the unit's own environment map is
    // set instead (none for a type outside the table).
    void attachToTextureUnit(TextureUnitState* unit) override;
    bool applyToRenderSystem(RenderSystem* renderSystem, std::size_t unitIndex) override;
    std::int32_t getTexCoordCalcMethod() const override;
    void stop() override;
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    std::int32_t mEnvType = 0;

private:
    TextureUnitState* mUnit = nullptr;
};
} // namespace Ogre
