#pragma once
#include "engine/display/renderer/IRenderer.h"

#include <OgreFrameListener.h>
#include <OgreTexture.h>

namespace Ogre
{
class Viewport;

// Takes a picture of a rectangle of the game view, encoded in memory. OGRE's viewports
// cannot change their target, so the pass draws the view's camera into the capture
// texture's own viewport.
class AdvanceScreenCapturer : public FrameListener
{
public:
    static const char* const TEXTURE_NAME;  // "ScreenCapturer"
    static const char* const LISTENER_NAME; // "ScreenCaptureer"

    struct SourceBox
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    AdvanceScreenCapturer() = default;
    ~AdvanceScreenCapturer() override;

    // Opens a pass over the view's camera; the texture is the view's size rounded up to
    // powers of two.
    void begin(Viewport* view);
    // Encodes the rectangle of view pixels with the codec of imageType ("png") and closes
    // the pass; empty when no pass is open or the codec fails.
    ScreenCapture capture(int x, int y, int width, int height, const std::string& imageType);
    void end();
    bool isOpen() const { return static_cast<bool>(mTexture); }
    unsigned getTextureWidth() const;
    unsigned getTextureHeight() const;

    bool frameEnded(const FrameEvent& event) override;

    static unsigned nextPowerOfTwo(unsigned value);
    // The texture box of a view rectangle (view W × H, texture TW × TH).
    static SourceBox sourceBox(int x, int y, int width, int height, unsigned viewWidth, unsigned viewHeight,
                               unsigned textureWidth, unsigned textureHeight);

private:
    TexturePtr mTexture;
    Viewport* mView = nullptr;
};
} // namespace Ogre
