#pragma once
#include "engine/canvas/font/FreeTypeForward.h"
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/memory/STLAllocator.h"

#include <cstdint>
#include <list>

namespace Ogre
{
class FreeTypeBuffer;
class FreeTypeFontEffect;

// A logical font's glyph canvas and its effect chains, run in order for every glyph.
class FreeTypeFontRender : public Ext::GeneralAllocatedObject
{
public:
    using EffectList = std::list<FreeTypeFontEffect*, STLAllocator<FreeTypeFontEffect*>>;

    FreeTypeFontRender() = default;
    virtual ~FreeTypeFontRender();
    FreeTypeFontRender(const FreeTypeFontRender&) = delete;
    FreeTypeFontRender& operator=(const FreeTypeFontRender&) = delete;

    FreeTypeBuffer* createBuffer(std::int16_t cellWidth, std::int16_t cellHeight);
    void destroyBuffer();
    // Clears the canvas to transparent white and applies every chain.
    void render(FT_GlyphRec_* glyph);
    void addEffect(FreeTypeFontEffect* effect) { mEffects.push_back(effect); }
    void clearEffects();
    const EffectList& getEffects() const { return mEffects; }
    FreeTypeBuffer* getBuffer() const { return mBuffer; }

private:
    EffectList mEffects;
    FreeTypeBuffer* mBuffer = nullptr;
};
} // namespace Ogre
