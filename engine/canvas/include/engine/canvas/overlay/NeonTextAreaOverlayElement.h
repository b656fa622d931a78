#pragma once
#include "engine/canvas/overlay/TextAreaOverlayElement.h"

#include <OgreFrameListener.h>

namespace Ogre
{
// A text area whose caption shows one character in a second colour; the highlight steps
// one character each period, back to the first after the last.
class NeonTextAreaOverlayElement : public TextAreaOverlayElement, public FrameListener
{
    OGRE_DECLARE_CLASS(NeonTextAreaOverlayElement)

public:
    explicit NeonTextAreaOverlayElement(const TOgreName& name);
    ~NeonTextAreaOverlayElement() override;

    static void definePropertySet();

    void setCaption(const std::u16string& caption) override;
    void setPeriod(float period) { mPeriod = period; }
    float getPeriod() const { return mPeriod; }
    void setFrontColour(const ColourValue& colour) { mFrontColour = colour; }
    const ColourValue& getFrontColour() const { return mFrontColour; }
    std::uint32_t getHighlightIndex() const { return mHighlight; }
    TextSprite* getSecondSprite() const { return mSecond; }
    TextSprite* getThirdSprite() const { return mThird; }

    void buildSprites() override;
    void destroySprites() override;
    void updateGeometry() override;
    void _updateFromParent() override;
    bool frameStarted(const FrameEvent& event) override;
    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

private:
    float mPeriod = 1.0f;
    ColourValue mFrontColour = ColourValue::White;
    TextSprite* mSecond = nullptr;
    TextSprite* mThird = nullptr;
    float mElapsed = 0;
    std::uint32_t mHighlight = 0;
};
} // namespace Ogre
