#include "engine/canvas/font/FreeTypeFontRender.h"

#include "engine/canvas/font/FreeTypeBuffer.h"
#include "engine/canvas/font/FreeTypeFontEffect.h"

namespace Ogre
{
FreeTypeFontRender::~FreeTypeFontRender()
{
    clearEffects();
    destroyBuffer();
}

FreeTypeBuffer* FreeTypeFontRender::createBuffer(std::int16_t cellWidth, std::int16_t cellHeight)
{
    destroyBuffer();
    mBuffer = new FreeTypeBuffer(cellWidth, cellHeight);
    return mBuffer;
}

void FreeTypeFontRender::destroyBuffer()
{
    delete mBuffer;
    mBuffer = nullptr;
}

void FreeTypeFontRender::render(FT_GlyphRec_* glyph)
{
    if (mBuffer)
        mBuffer->clear(ColourValue(1, 1, 1, 0));
    for (FreeTypeFontEffect* effect : mEffects)
        effect->apply(glyph);
}

void FreeTypeFontRender::clearEffects()
{
    for (FreeTypeFontEffect* effect : mEffects)
        delete effect;
    mEffects.clear();
}
} // namespace Ogre
