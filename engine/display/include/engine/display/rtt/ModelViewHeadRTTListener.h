#pragma once
#include "engine/display/rtt/ModelViewRTTListener.h"

#include <cstdint>

namespace Ogre
{
class ModelViewCharacterHeadRTT;

// Frames the face and advances the copy's animation before the drawing; after it, stops
// drawing, hides the copy and reports the picture.
class ModelViewHeadRTTListener : public ModelViewRTTListener
{
public:
    explicit ModelViewHeadRTTListener(ModelViewCharacterHeadRTT* owner);

    void preRenderTargetUpdate(const RenderTargetEvent& event) override;
    void postRenderTargetUpdate(const RenderTargetEvent& event) override;

private:
    // The first drawing advances the copy by nothing.
    bool mDrawn = false;
    std::uint32_t mLastUpdateMs = 0;
    ModelViewCharacterHeadRTT* mHead;
};
} // namespace Ogre
