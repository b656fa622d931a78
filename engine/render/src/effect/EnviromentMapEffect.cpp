#include "engine/render/effect/EnviromentMapEffect.h"

#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreTextureUnitState.h>

namespace Ogre
{
EnviromentMapEffect::EnviromentMapEffect(const TOgreName& name) : TextureEffect(name)
{
}

void EnviromentMapEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<EnviromentMapEffect> b("EnviromentMapEffect", "TextureEffect");
    b.field<Ext::TableIntProperty>(&EnviromentMapEffect::mEnvType, "EnvType", "EnvType")
        ->addTable({{"PLANAR", 0}, {"CURVED", 1}, {"REFLECTION", 2}, {"NORMAL", 3}});
    b.registerSet();
}

std::int32_t EnviromentMapEffect::getTexCoordCalcMethod() const
{
    switch (mEnvType)
    {
    case 0:
        return 2;
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return 0;
    }
}

void EnviromentMapEffect::attachToTextureUnit(TextureUnitState* unit)
{
    mUnit = unit;
    if (!unit)
        return;
    // OGRE's environment-map types are in the effect's order.
    const std::int32_t method = getTexCoordCalcMethod();
    unit->setEnvironmentMap(method != 0, method != 0 ? static_cast<TextureUnitState::EnvMapType>(mEnvType)
                                                      : TextureUnitState::ENV_CURVED);
}

bool EnviromentMapEffect::applyToRenderSystem(RenderSystem*, std::size_t)
{
    return getTexCoordCalcMethod() != 0;
}

void EnviromentMapEffect::stop()
{
    TextureEffect::stop();
    if (mUnit)
        mUnit->setEnvironmentMap(false);
}

bool EnviromentMapEffect::save(Stream& stream)
{
    if (!TextureEffect::save(stream))
        return false;
    stream.getSerialiser().write(&mEnvType);
    return true;
}

bool EnviromentMapEffect::load(Stream& stream, Linker* linker)
{
    if (!TextureEffect::load(stream, linker))
        return false;
    stream.getSerialiser().read(&mEnvType);
    return true;
}
} // namespace Ogre
