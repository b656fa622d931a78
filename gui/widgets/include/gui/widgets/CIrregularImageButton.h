#pragma once
// A push button whose clickable area is the shape it draws: once its own rendering
// surface has drawn the base queue, the texture's alpha is kept as a mask and a point hits
// only where the mask is neither 0 nor 254.
#include <CEGUI/widgets/PushButton.h>

#include <cstdint>
#include <vector>

namespace CEGUI {

class CIrregularImageButton : public PushButton
{
public:
    static const String EventNamespace;
    static const String WidgetTypeName;

    CIrregularImageButton(const String& type, const String& name);

    bool isHit(const Vector2f& position, const bool allow_disabled = false) const override;

    // Takes the mask from the texture after the base render queue; once only.
    bool onRenderQueueEnded(const EventArgs& args);
    // Keeps width x height alpha bytes, rows one after another; flipped rows count from
    // the bottom. The mask is taken once: a second call changes nothing.
    void takeMask(std::vector<std::uint8_t> alpha, std::uint32_t width, std::uint32_t height, bool flipped);
    bool hasMask() const { return !d_mask.empty(); }

private:
    void subscribeSurface();

    std::vector<std::uint8_t> d_mask;
    float d_maskWidth = 0.0f;
    float d_maskHeight = 0.0f;
    bool d_maskFlipped = false;
    int d_ignoredAlpha = 254;
    Event::ScopedConnection d_queueEnded;
};
}  // namespace CEGUI
