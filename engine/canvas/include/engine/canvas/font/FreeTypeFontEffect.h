#pragma once
#include "engine/canvas/font/FreeTypeForward.h"
#include "engine/core/memory/AllocatedObject.h"

namespace Ogre
{
// One link of an effect chain: takes a glyph, changes or draws it, passes it on. A
// chain is owned by its first link.
class FreeTypeFontEffect : public Ext::GeneralAllocatedObject
{
public:
    FreeTypeFontEffect() = default;
    virtual ~FreeTypeFontEffect();
    FreeTypeFontEffect(const FreeTypeFontEffect&) = delete;
    FreeTypeFontEffect& operator=(const FreeTypeFontEffect&) = delete;

    // Runs this link and the chain behind it. The incoming glyph stays the caller's;
    // every glyph made on the way is released.
    virtual void apply(FT_GlyphRec_* glyph);
    virtual void setCopyGlyph(bool copy) { mCopyGlyph = copy; }
    virtual bool isCopyGlyph() const { return mCopyGlyph; }
    FreeTypeFontEffect* setNext(FreeTypeFontEffect* effect);
    FreeTypeFontEffect* getNext() const { return mNext; }
    FreeTypeFontEffect* setPrev(FreeTypeFontEffect* effect);
    FreeTypeFontEffect* getPrev() const { return mPrev; }

protected:
    // May replace the glyph; owned says whether the glyph in hand is one this chain
    // made (and so must release) and is updated with it.
    virtual void process(FT_GlyphRec_*& glyph, bool& owned) = 0;

    bool mCopyGlyph = false;
    FreeTypeFontEffect* mPrev = nullptr;
    FreeTypeFontEffect* mNext = nullptr;
};
} // namespace Ogre
