#include "gui/widgets/CartoonImg.h"

#include "gui/bridge/GuiString.h"
#include "gui/widgets/GuiValueText.h"
#include "gui/widgets/WindowTextProperty.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {
const String CartoonImg::EventNamespace("CartoonImg");
const String CartoonImg::WidgetTypeName("CEGUI/CartoonImg");

namespace {
using CartoonProperty = WindowTextProperty<CartoonImg>;

CartoonProperty g_image(
    "CartoonImage",
    "Property to get/set the image for the Cartoon widget.  Value should be \"set:[imageset name] image:[image "
    "name]\".",
    "", [](const CartoonImg& w) { return w.getFirstFrame(); },
    [](CartoonImg& w, const std::string& v) { w.addFrame(v); });
CartoonProperty g_rangeTime(
    "RangeTime", "Property to get/set the range time for the Cartoon widget.  Value should be an int.", "",
    [](const CartoonImg& w) { return GuiValueText::fromFloat(w.getRangeTime()); },
    [](CartoonImg& w, const std::string& v) { w.setRangeTime(GuiValueText::toFloat(v)); });
}  // namespace

CartoonImg::CartoonImg(const String& type, const String& name) : Window(type, name)
{
    addProperty(&g_image);
    addProperty(&g_rangeTime);
}

void CartoonImg::addFrame(const std::string& imageName) { d_frames.push_back(imageName); }

std::string CartoonImg::getFirstFrame() const { return d_frames.empty() ? std::string() : d_frames.front(); }

void CartoonImg::updateSelf(float elapsed)
{
    Window::updateSelf(elapsed);
    d_elapsedTotal += elapsed;
    if (d_elapsedTotal - d_lastSwitch > d_rangeTime) {
        d_lastSwitch = d_elapsedTotal;
        ++d_currentFrame;
        if (d_currentFrame >= static_cast<int>(d_frames.size()))
            d_currentFrame = 0;
        invalidate();
    }
}

void CartoonImg::drawSelf(const RenderingContext& ctx)
{
    const bool redraw = d_needsRedraw;
    bufferGeometry(ctx);
    if (redraw && !d_frames.empty()) {
        const String name(toImageName(d_frames[static_cast<std::size_t>(d_currentFrame)]));
        ImageManager& images = ImageManager::getSingleton();
        if (!images.isDefined(name))
            return;
        const Sizef size = getPixelSize();
        const Rectf area(0.0f, 0.0f, size.d_width, size.d_height);
        images.get(name).render(getGeometryBuffer(), area, &area, ColourRect(Colour(0xFFFFFFFF)));
    }
    queueGeometry(ctx);
}
}  // namespace CEGUI
