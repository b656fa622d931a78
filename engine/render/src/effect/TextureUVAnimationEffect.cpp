#include "engine/render/effect/TextureUVAnimationEffect.h"

#include "engine/core/object/ChunkId.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/effect/TextureUVAnimationControllerFunction.h"
#include "engine/render/effect/TextureUVAnimationControllerValue.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreControllerManager.h>

namespace Ogre
{
using Ext::TextureUVAnimationControllerFunction;
using Ext::TextureUVAnimationControllerValue;

TextureUVAnimationEffect::TextureUVAnimationEffect(const TOgreName& name) : TextureEffect(name)
{
}

void TextureUVAnimationEffect::createPropertySet()
{
    using E = TextureUVAnimationEffect;
    Ext::RenderPropertySetBuilder<E> b("TextureUVAnimationEffect", "TextureEffect");
    b.field<IntProperty>(&E::mGridStart, "GridStart", "GridStart", 0, &E::gridChanged);
    b.field<IntProperty>(&E::mGridCount, "GridCount", "GridCount", 0, &E::gridChanged);
    b.field<IntProperty>(&E::mGridCols, "GridCols", "GridCols", 0, &E::gridChanged);
    b.field<IntProperty>(&E::mGridRows, "GridRows", "GridRows", 0, &E::gridChanged);
    b.field<RealProperty>(&E::mPlaySpeed, "PlaySpeed", "PlaySpeed", 0, &E::speedChanged);
    b.field<BoolProperty>(&E::mLoop, "Loop", "Loop");
    b.registerSet();
}

void TextureUVAnimationEffect::attachToTextureUnit(TextureUnitState* unit)
{
    mUnit = unit;
    removeController();
    ControllerManager* manager = ControllerManager::getSingletonPtr();
    if (!unit || !manager || mGridCols == 0 || mGridRows == 0)
        return;
    ControllerValueRealPtr value(new TextureUVAnimationControllerValue(
        unit, TextureUVAnimationControllerValue::Grid{mGridStart, mGridCount, mGridCols, mGridRows, mLoop}));
    ControllerFunctionRealPtr function(new TextureUVAnimationControllerFunction(mPlaySpeed));
    mController = manager->createController(manager->getFrameTimeSource(), value, function);
}

TextureUVAnimationControllerValue* TextureUVAnimationEffect::getAnimationValue() const
{
    return mController ? static_cast<TextureUVAnimationControllerValue*>(mController->getDestination().get()) : nullptr;
}

void TextureUVAnimationEffect::gridChanged()
{
    TextureUVAnimationControllerValue* value = getAnimationValue();
    if (!value)
        return;
    TextureUVAnimationControllerValue::Grid& grid = value->grid();
    grid.start = mGridStart;
    grid.count = mGridCount;
    grid.cols = mGridCols;
    grid.rows = mGridRows;
    value->resetTime();
}

void TextureUVAnimationEffect::speedChanged()
{
    if (mController)
        static_cast<TextureUVAnimationControllerFunction*>(mController->getFunction().get())->setSpeed(mPlaySpeed);
}

bool TextureUVAnimationEffect::save(Stream& stream)
{
    if (!TextureEffect::save(stream))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    s.writeChunkBegin(ChunkId::TUVA, 2);
    s.write(&mLoop);
    s.write(&mGridStart);
    s.write(&mGridCount);
    s.write(&mGridCols);
    s.write(&mGridRows);
    s.write(&mPlaySpeed);
    s.writeChunkEnd(ChunkId::TUVA);
    return true;
}

bool TextureUVAnimationEffect::load(Stream& stream, Linker* linker)
{
    if (!TextureEffect::load(stream, linker))
        return false;
    Ext::StreamSerialiser& s = stream.getSerialiser();
    const Ext::StreamSerialiser::Chunk* chunk = nullptr;
    if (s.peekNextChunkID() == ChunkId::TUVA)
    {
        chunk = s.readChunkBegin(ChunkId::TUVA, 2);
        if (!chunk)
            return false;
        s.read(&mLoop);
        if (chunk->version > 1)
        {
            s.read(&mGridStart);
            s.read(&mGridCount);
        }
    }
    s.read(&mGridCols);
    s.read(&mGridRows);
    s.read(&mPlaySpeed);
    if (chunk)
        s.readChunkEnd(ChunkId::TUVA);
    return true;
}
} // namespace Ogre
