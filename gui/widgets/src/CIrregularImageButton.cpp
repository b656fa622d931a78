#include "gui/widgets/CIrregularImageButton.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {
const String CIrregularImageButton::EventNamespace("CIrregularImageButton");
const String CIrregularImageButton::WidgetTypeName("CEGUI/IrregularImageButton");

namespace {
const RenderQueueID kBaseQueue = RQ_BASE;
}

CIrregularImageButton::CIrregularImageButton(const String& type, const String& name) : PushButton(type, name)
{
    setUsingAutoRenderingSurface(true);
    subscribeSurface();
}

void CIrregularImageButton::subscribeSurface()
{
    RenderingSurface* surface = getRenderingSurface();
    if (!surface || !surface->isRenderingWindow()) {
        Logger::getSingleton().logEvent("CIrregularImageButton: " + getName() +
                                            " has no rendering window; it is hit as a rectangle.",
                                        Warnings);
        return;
    }
    d_queueEnded = surface->subscribeEvent(RenderingSurface::EventRenderQueueEnded,
                                           Event::Subscriber(&CIrregularImageButton::onRenderQueueEnded, this));
}

bool CIrregularImageButton::onRenderQueueEnded(const EventArgs& args)
{
    if (hasMask())
        return true;
    if (static_cast<const RenderQueueEventArgs&>(args).queueID != kBaseQueue)
        return false;
    RenderingSurface* surface = getRenderingSurface();
    if (!surface || !surface->isRenderingWindow())
        return false;
    TextureTarget& target = static_cast<RenderingWindow*>(surface)->getTextureTarget();
    Texture& texture = target.getTexture();
    const Sizef size = texture.getSize();
    const std::uint32_t width = static_cast<std::uint32_t>(size.d_width);
    const std::uint32_t height = static_cast<std::uint32_t>(size.d_height);
    if (width == 0 || height == 0)
        return false;
    // The renderers blit 32-bit pixels with alpha in the fourth byte.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    texture.blitToMemory(pixels.data());
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = pixels[i * 4 + 3];
    takeMask(std::move(alpha), width, height, target.isRenderingInverted());
    return true;
}

void CIrregularImageButton::takeMask(std::vector<std::uint8_t> alpha, std::uint32_t width, std::uint32_t height,
                                     bool flipped)
{
    if (hasMask() || alpha.size() != static_cast<std::size_t>(width) * height)
        return;
    d_mask = std::move(alpha);
    d_maskWidth = static_cast<float>(width);
    d_maskHeight = static_cast<float>(height);
    d_maskFlipped = flipped;
}

bool CIrregularImageButton::isHit(const Vector2f& position, const bool allow_disabled) const
{
    if (!PushButton::isHit(position, allow_disabled))
        return false;
    if (!hasMask())
        return true;
    // The texture target draws the window at one texture pixel a window pixel from its
    // top-left corner, also when the texture is larger (0.8 makes them at least 128 x 128).
    const Vector2f local = CoordConverter::screenToWindow(*this, position);
    const float x = local.d_x;
    const float y = local.d_y;
    if (x < 0.0f || y < 0.0f || x >= d_maskWidth || y >= d_maskHeight)
        return false;
    const std::size_t column = static_cast<std::size_t>(x);
    std::size_t row = static_cast<std::size_t>(y);
    // Row 0 of a flipped mask is the last row of the texture, not one past it.
    if (d_maskFlipped)
        row = static_cast<std::size_t>(d_maskHeight) - 1 - row;
    const std::size_t index = row * static_cast<std::size_t>(d_maskWidth) + column;
    if (index >= d_mask.size())
        return false;
    const int value = d_mask[index];
    return value != 0 && value != d_ignoredAlpha;
}
}  // namespace CEGUI
