#include "engine/render/effect/TransformEffect.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreControllerManager.h>

namespace Ogre
{
TransformEffect::TransformEffect(const TOgreName& name) : TextureEffect(name)
{
}

void TransformEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<TransformEffect> b("TransformEffect", "TextureEffect");
    b.field<Ext::TableIntProperty>(&TransformEffect::mTransformType, "TransformType", "TransformType")
        ->addTable({{"TT_TRANSLATE_U", 0}, {"TT_TRANSLATE_V", 1}, {"TT_SCALE_U", 2}, {"TT_SCALE_V", 3}, {"TT_ROTATE", 4}});
    b.field<Ext::TableIntProperty>(&TransformEffect::mWaveType, "WaveType", "WaveType")
        ->addTable({{"WFT_SINE", 0},
                    {"WFT_TRIANGLE", 1},
                    {"WFT_SQUARE", 2},
                    {"WFT_SAWTOOTH", 3},
                    {"WFT_INVERSE_SAWTOOTH", 4},
                    {"WFT_PWM", 5}});
    b.field<RealProperty>(&TransformEffect::mBase, "Base", "Base");
    b.field<RealProperty>(&TransformEffect::mFrequency, "Frequency", "Frequency");
    b.field<RealProperty>(&TransformEffect::mPhase, "Phase", "Phase");
    b.field<RealProperty>(&TransformEffect::mAmplitude, "Amplitude", "Amplitude");
    b.registerSet();
}

void TransformEffect::attachToTextureUnit(TextureUnitState* unit)
{
    removeController();
    mUnit = unit;
    ControllerManager* manager = ControllerManager::getSingletonPtr();
    if (!unit || !manager)
        return;
    // Values a damaged record may hold that OGRE's enumerations cannot.
    if (mTransformType < 0 || mTransformType > 4 || mWaveType < 0 || mWaveType > 5)
    {
        engineLog(ENGINE_LOG_CRITICAL, "TransformEffect: 无效的变换类型或波形 [" + std::to_string(mTransformType) + "," +
                                           std::to_string(mWaveType) + "]");
        return;
    }
    // OGRE's transformer takes delta input and a duty cycle of 0.5.
    mController = manager->createTextureWaveTransformer(
        unit, static_cast<TextureUnitState::TextureTransformType>(mTransformType), static_cast<WaveformType>(mWaveType),
        mBase, mFrequency, mPhase, mAmplitude);
}

void TransformEffect::onPropertyChanged(Property*)
{
    if (mUnit)
        attachToTextureUnit(mUnit);
}

bool TransformEffect::save(Stream& stream)
{
    if (!TextureEffect::save(stream))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    s.write(&mTransformType);
    s.write(&mWaveType);
    s.write(&mBase);
    s.write(&mFrequency);
    s.write(&mPhase);
    s.write(&mAmplitude);
    return true;
}

bool TransformEffect::load(Stream& stream, Linker* linker)
{
    if (!TextureEffect::load(stream, linker))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    s.read(&mTransformType);
    s.read(&mWaveType);
    s.read(&mBase);
    s.read(&mFrequency);
    s.read(&mPhase);
    s.read(&mAmplitude);
    return true;
}
} // namespace Ogre
