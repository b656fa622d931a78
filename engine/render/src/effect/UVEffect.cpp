#include "engine/render/effect/UVEffect.h"

#include "engine/core/object/ChunkId.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/effect/UVEffectControllerFunction.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreControllerManager.h>
#include <OgrePredefinedControllers.h>

namespace Ogre
{
UVEffect::UVEffect(const TOgreName& name) : TextureEffect(name)
{
}

void UVEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<UVEffect> b("UVEffect", "TextureEffect");
    b.field<RealProperty>(&UVEffect::mSpeed, "Speed", "Speed");
    b.field<RealProperty>(&UVEffect::mMinValue, "MinValue", "MinValue");
    b.field<RealProperty>(&UVEffect::mMaxValue, "MaxValue", "MaxValue");
    b.field<BoolProperty>(&UVEffect::mLoop, "Loop", "Loop");
    b.registerSet();
}

void UVEffect::attachWith(TextureUnitState* unit, bool scrollU, bool scrollV, bool rotate, bool always)
{
    mUnit = unit;
    removeController();
    ControllerManager* manager = ControllerManager::getSingletonPtr();
    if (!unit || !manager || (!always && mSpeed == 0.0f))
        return;
    ControllerValueRealPtr value(
        new TexCoordModifierControllerValue(unit, scrollU, scrollV, false, false, rotate));
    ControllerFunctionRealPtr function(new Ext::UVEffectControllerFunction(mSpeed, mMinValue, mMaxValue, mLoop));
    mController = manager->createController(manager->getFrameTimeSource(), value, function);
}

void UVEffect::onPropertyChanged(Property*)
{
    if (mUnit)
        attachToTextureUnit(mUnit);
}

bool UVEffect::save(Stream& stream)
{
    if (!TextureEffect::save(stream))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    s.writeChunkBegin(ChunkId::UVCI, 2);
    s.write(&mMinValue);
    s.write(&mMaxValue);
    s.write(&mLoop);
    s.write(&mSpeed);
    s.writeChunkEnd(ChunkId::UVCI);
    return true;
}

bool UVEffect::load(Stream& stream, Linker* linker)
{
    if (!TextureEffect::load(stream, linker))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    const Ext::StreamSerialiser::Chunk* chunk = nullptr;
    if (s.peekNextChunkID() == ChunkId::UVCI)
    {
        chunk = s.readChunkBegin(ChunkId::UVCI, 2);
        if (!chunk)
            return false;
        s.read(&mMinValue);
        s.read(&mMaxValue);
        if (chunk->version > 1)
            s.read(&mLoop);
    }
    s.read(&mSpeed);
    if (chunk)
        s.readChunkEnd(ChunkId::UVCI);
    return true;
}
} // namespace Ogre
