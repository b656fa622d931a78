#include "gui/widgets/FalagardEditboxEx.h"

#include "gui/widgets/EditboxEx.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/falagard/WidgetLookFeel.h>

namespace CEGUI {
const String FalagardEditboxEx::TypeName("Falagard/EditboxEx");

namespace {
ColourRect lookColour(const Window& window, const char* name)
{
    if (window.isPropertyPresent(name))
        return ColourRect(PropertyHelper<Colour>::fromString(window.getProperty(name)));
    return ColourRect(Colour(0xFFFFFFFF));
}
}  // namespace

FalagardEditboxEx::FalagardEditboxEx(const String& type) : FalagardEditbox(type) {}

float FalagardEditboxEx::computeOffset(float lastOffset, float extentToCarat, float caratWidth, float textExtent,
                                       float areaWidth, HorizontalTextFormatting formatting)
{
    if (lastOffset + extentToCarat < 0.0f)
        return -extentToCarat;
    if (areaWidth - caratWidth <= extentToCarat + lastOffset)
        return textExtent <= areaWidth ? areaWidth - textExtent : areaWidth - extentToCarat - caratWidth;
    if (textExtent < areaWidth) {
        if (formatting == HTF_CENTRE_ALIGNED)
            return (areaWidth - textExtent) / 2.0f;
        if (formatting == HTF_RIGHT_ALIGNED)
            return areaWidth - textExtent;
    }
    return lastOffset;
}

void FalagardEditboxEx::render()
{
    EditboxEx* box = static_cast<EditboxEx*>(d_window);
    const WidgetLookFeel& look = getLookNFeel();
    if (box->isPropertyPresent("FrameEnabled") && PropertyHelper<bool>::fromString(box->getProperty("FrameEnabled"))) {
        const char* state = box->isEffectiveDisabled() ? "Disabled" : (box->isReadOnly() ? "ReadOnly" : "Enabled");
        look.getStateImagery(state).render(*box);
    }

    const ImagerySection& carat = look.getImagerySection("Carat");
    const Rectf area(look.getNamedArea("TextArea").getArea().getPixelRect(*box));
    const CEditboxExItemManager& items = box->getItemManager();
    const float extentToCarat = items.getWidthOfRange(0, box->getCaratIndex());
    const float caratWidth = carat.getBoundingRect(*box, area).getWidth();
    const float textExtent = items.getTotalWidth();
    const float offset = computeOffset(box->getTextOffset(), extentToCarat, caratWidth, textExtent, area.getWidth(),
                                       getTextFormatting());

    Rectf itemRect(area);
    itemRect.left(itemRect.left() + offset);
    itemRect.top(itemRect.top() + (area.getHeight() - items.getMaxHeight()));

    const bool active = box->hasInputFocus() && !box->isReadOnly();
    const std::size_t selStart = box->getSelectionStart();
    const std::size_t selEnd = box->getSelectionEnd();
    if (selEnd > selStart) {
        Rectf selection(area);
        selection.left(area.left() + offset + items.getWidthOfRange(0, selStart));
        selection.setWidth(items.getWidthOfRange(selStart, selEnd));
        look.getStateImagery(active ? "ActiveSelection" : "InactiveSelection").render(*box, selection, nullptr, &area);
    }

    const float alpha = box->getEffectiveAlpha();
    ColourRect normal = lookColour(*box, "NormalTextColour");
    ColourRect selected = lookColour(*box, "SelectedTextColour");
    normal.modulateAlpha(alpha);
    selected.modulateAlpha(alpha);
    GeometryBuffer& buffer = box->getGeometryBuffer();
    items.drawRange(0, selStart, buffer, itemRect, normal);
    itemRect.left(itemRect.left() + items.getWidthOfRange(0, selStart));
    items.drawRange(selStart, selEnd, buffer, itemRect, selected);
    itemRect.left(itemRect.left() + items.getWidthOfRange(selStart, selEnd));
    items.drawRange(selEnd, items.getItemCount(), buffer, itemRect, normal);

    box->setTextOffset(offset);

    if (active && (!isCaretBlinkEnabled() || d_showCaret)) {
        Rectf caratRect(area);
        if (extentToCarat > 0.0f)
            caratRect.left(area.left() + offset + extentToCarat);
        carat.render(*box, caratRect, nullptr, &area);
    }
}

std::size_t FalagardEditboxEx::getTextIndexFromPosition(const Vector2f& point) const
{
    const EditboxEx* box = static_cast<const EditboxEx*>(d_window);
    const float x = CoordConverter::screenToWindowX(*box, point.d_x) - box->getTextOffset();
    return box->getItemManager().getIndexAtX(x);
}
}  // namespace CEGUI
