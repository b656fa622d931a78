#include "gui/widgets/ProgressBarEx.h"

#include "gui/widgets/GuiValueText.h"
#include "gui/widgets/WindowTextProperty.h"

#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "gui/widgets/property/CEGUIBoolProperty.h"
#include "gui/widgets/property/CEGUICompositeProperty.h"
#include "gui/widgets/property/CEGUIImageProperty.h"
#include "gui/widgets/property/GuiMirror.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>

namespace CEGUI {
const String ProgressBarEx::EventNamespace("ProgressBarEx");
const String ProgressBarEx::WidgetTypeName("CEGUI/ProgressBarEx");
const String ProgressBarEx::EventProgressChanged("ProgressChanged");
const String ProgressBarEx::EventProgressDone("ProgressDone");
const String ProgressBarEx::EventProgressPartlyDone("ProgressPartlyDone");

namespace {
using BarProperty = WindowTextProperty<ProgressBarEx>;

std::string intText(int value) { return std::to_string(value); }
int toInt(const std::string& text)
{
    int value = 0;
    std::sscanf(text.c_str(), " %d", &value);
    return value;
}

// Range tests of the enumerations: a value outside reports itself and selects no case.
bool inRange(int value, int begin, int end, const char* test)
{
    if (begin < value && value < end)
        return true;
    Logger::getSingleton().logEvent(String("ProgressBarEx: failed check ") + test + " with " + intText(value).c_str(),
                                    Errors);
    return false;
}

// Default texts are what the getter writes for a new bar, so a bar saved with only its
// changed properties loads back the same.
BarProperty* const g_properties[] = {
    new BarProperty("MaxProgress", "Property to get/set the setting for maximum value!", "100",
                    [](const ProgressBarEx& b) { return GuiValueText::fromFloat(b.getMaxProgress()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setMaxProgress(GuiValueText::toFloat(v)); }),
    new BarProperty("CurrentProgress",
                    "Property to get/set the current progress of the progress bar.  Value is a float  value between "
                    "0.0 and 1.0 specifying the progress.",
                    "0", [](const ProgressBarEx& b) { return GuiValueText::fromFloat(b.getProgress()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setProgress(GuiValueText::toFloat(v)); }),
    new BarProperty("TargetProgress", "Property to get/set the setting for target progress!", "0",
                    [](const ProgressBarEx& b) { return GuiValueText::fromFloat(b.getTargetProgress()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setTargetProgress(GuiValueText::toFloat(v)); }),
    new BarProperty("ProgressBarImage",
                    "Property to get/set the background image .  Value should be \"set:[imageset name] "
                    "image:[image name]\".",
                    "", [](const ProgressBarEx& b) { return GuiValueText::fromImage(b.getProgressBarImage()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setProgressBarImage(GuiValueText::toImage(v)); }),
    new BarProperty("ProgressBarBgImage",
                    "Property to get/set the progress background image .  Value should be \"set:[imageset name] "
                    "image:[image name]\".",
                    "", [](const ProgressBarEx& b) { return GuiValueText::fromImage(b.getProgressBarBgImage()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setProgressBarBgImage(GuiValueText::toImage(v)); }),
    new BarProperty("ImageColour",
                    "Property to get/set the colour used for rendering image.  Value is \"aarrggbb\" (hex).",
                    "tl:FFFFFFFF tr:FFFFFFFF bl:FFFFFFFF br:FFFFFFFF",
                    [](const ProgressBarEx& b) { return GuiValueText::fromColourRect(b.getImageColour()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setImageColour(GuiValueText::toColourRect(v)); }),
    new BarProperty("ProgressType", "Property to get/set the type .", "1",
                    [](const ProgressBarEx& b) { return intText(b.getProgressType()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setProgressType(toInt(v)); }),
    new BarProperty("Direction", "Property to get/set the direction.", "1",
                    [](const ProgressBarEx& b) { return intText(b.getDirection()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setDirection(toInt(v)); }),
    new BarProperty("HeaderImage",
                    "Property to get/set the progress header image .  Value should be \"set:[imageset name] "
                    "image:[image name]\".",
                    "", [](const ProgressBarEx& b) { return GuiValueText::fromImage(b.getHeaderImage()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setHeaderImage(GuiValueText::toImage(v)); }),
    new BarProperty("CaptionShowType", "Property to get/set the setting for caption showing type!", "3",
                    [](const ProgressBarEx& b) { return intText(b.getCaptionShowType()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setCaptionShowType(toInt(v)); }),
    new BarProperty("CaptionFontScale", "Property to get/set the setting for caption scale !", "x:1 y:1",
                    [](const ProgressBarEx& b) { return GuiValueText::fromVector2(b.getCaptionFontScale()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setCaptionFontScale(GuiValueText::toVector2(v)); }),
    new BarProperty("CaptionPosition", "Property to get/set the setting for caption position !", "x:0 y:0",
                    [](const ProgressBarEx& b) { return GuiValueText::fromVector2(b.getCaptionPosition()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setCaptionPosition(GuiValueText::toVector2(v)); }),
    new BarProperty("CaptionAlignType", "Property to get/set the setting for caption align type!", "1",
                    [](const ProgressBarEx& b) { return intText(b.getCaptionAlignType()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setCaptionAlignType(toInt(v)); }),
    new BarProperty("ProgressTime", "Property to get/set the setting for caption align type!", "1",
                    [](const ProgressBarEx& b) { return GuiValueText::fromFloat(b.getProgressTime()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setProgressTime(GuiValueText::toFloat(v)); }),
    new BarProperty("GracefullyChange", "Property to get/set the setting for caption align type!", "False",
                    [](const ProgressBarEx& b) { return GuiValueText::fromBool(b.getGracefullyChange()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setGracefullyChange(GuiValueText::toBool(v)); }),
    new BarProperty("ProgressDoneType", "Property to get/set the setting for caption align type!", "3",
                    [](const ProgressBarEx& b) { return intText(b.getProgressDoneType()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setProgressDoneType(toInt(v)); }),
    new BarProperty("CaptionColour", "Property to get/set the setting for caption colour!",
                    "tl:FFFFFFFF tr:FFFFFFFF bl:FFFFFFFF br:FFFFFFFF",
                    [](const ProgressBarEx& b) { return GuiValueText::fromColourRect(b.getCaptionColour()); },
                    [](ProgressBarEx& b, const std::string& v) { b.setCaptionColour(GuiValueText::toColourRect(v)); }),
    new BarProperty(
        "FireEventWhenProgressChanged", "Property to get/set the setting for caption align type!", "False",
        [](const ProgressBarEx& b) { return GuiValueText::fromBool(b.getFireEventWhenProgressChanged()); },
        [](ProgressBarEx& b, const std::string& v) { b.setFireEventWhenProgressChanged(GuiValueText::toBool(v)); }),
    new BarProperty(
        "FireEventWhenProgressDone",
        "Property to get/set for whether fire the event EventProgressDone when progress finished  !", "True",
        [](const ProgressBarEx& b) { return GuiValueText::fromBool(b.getFireEventWhenProgressDone()); },
        [](ProgressBarEx& b, const std::string& v) { b.setFireEventWhenProgressDone(GuiValueText::toBool(v)); }),
    new BarProperty(
        "FireEventWhenProgressPartlyDone",
        "Property to get/set for whether fire the event EventProgressPartlyDone when progress partly finished!",
        "False", [](const ProgressBarEx& b) { return GuiValueText::fromBool(b.getFireEventWhenProgressPartlyDone()); },
        [](ProgressBarEx& b, const std::string& v) {
            b.setFireEventWhenProgressPartlyDone(GuiValueText::toBool(v));
        }),
};
}  // namespace

namespace {
template <class Adapter, class T>
Ogre::Property* barMirror(const Property& p, T (ProgressBarEx::*get)() const, void (ProgressBarEx::*set)(T))
{
    return new GuiMirror<Adapter, T>(
        new WindowValue<ProgressBarEx, T>([get](const ProgressBarEx& b) { return (b.*get)(); },
                                          [set](ProgressBarEx& b, T v) { (b.*set)(v); }),
        0, Ogre::TOgreName(std::string(p.getName().c_str())), std::string(p.getHelp().c_str()));
}

template <class Adapter, class T>
Ogre::Property* barMirrorRef(const Property& p, const T& (ProgressBarEx::*get)() const,
                             void (ProgressBarEx::*set)(const T&))
{
    return new GuiMirror<Adapter, T>(
        new WindowValue<ProgressBarEx, T>([get](const ProgressBarEx& b) { return (b.*get)(); },
                                          [set](ProgressBarEx& b, T v) { (b.*set)(v); }),
        0, Ogre::TOgreName(std::string(p.getName().c_str())), std::string(p.getHelp().c_str()));
}
}  // namespace

Ogre::Property* ProgressBarEx::createMirror(const Property& property)
{
    const std::size_t count = std::end(g_properties) - std::begin(g_properties);
    std::size_t index = 0;
    while (index < count && static_cast<const Property*>(g_properties[index]) != &property)
        ++index;
    if (index == count)
        return nullptr;
    using B = ProgressBarEx;
    using Image = const CEGUI::Image*;
    switch (index) {
    case 0: return barMirror<Ogre::RealProperty, float>(property, &B::getMaxProgress, &B::setMaxProgress);
    case 1: return barMirror<Ogre::RealProperty, float>(property, &B::getProgress, &B::setProgress);
    case 2: return barMirror<Ogre::RealProperty, float>(property, &B::getTargetProgress, &B::setTargetProgress);
    case 3: return barMirror<Ogre::CEGUIImageProperty, Image>(property, &B::getProgressBarImage, &B::setProgressBarImage);
    case 4:
        return barMirror<Ogre::CEGUIImageProperty, Image>(property, &B::getProgressBarBgImage,
                                                          &B::setProgressBarBgImage);
    case 5: return barMirrorRef<Ogre::CEGUIColourRectProperty, ColourRect>(property, &B::getImageColour, &B::setImageColour);
    case 6: return barMirror<Ogre::IntProperty, int>(property, &B::getProgressType, &B::setProgressType);
    case 7: return barMirror<Ogre::IntProperty, int>(property, &B::getDirection, &B::setDirection);
    case 8: return barMirror<Ogre::CEGUIImageProperty, Image>(property, &B::getHeaderImage, &B::setHeaderImage);
    case 9: return barMirror<Ogre::IntProperty, int>(property, &B::getCaptionShowType, &B::setCaptionShowType);
    case 10:
        return barMirrorRef<Ogre::CEGUIVector2Property, Vector2f>(property, &B::getCaptionFontScale,
                                                                  &B::setCaptionFontScale);
    case 11:
        return barMirrorRef<Ogre::CEGUIVector2Property, Vector2f>(property, &B::getCaptionPosition,
                                                                  &B::setCaptionPosition);
    case 12: return barMirror<Ogre::IntProperty, int>(property, &B::getCaptionAlignType, &B::setCaptionAlignType);
    case 13: return barMirror<Ogre::RealProperty, float>(property, &B::getProgressTime, &B::setProgressTime);
    case 14: return barMirror<Ogre::CEGUIBoolProperty, bool>(property, &B::getGracefullyChange, &B::setGracefullyChange);
    case 15: return barMirror<Ogre::IntProperty, int>(property, &B::getProgressDoneType, &B::setProgressDoneType);
    case 16:
        return barMirrorRef<Ogre::CEGUIColourRectProperty, ColourRect>(property, &B::getCaptionColour,
                                                                       &B::setCaptionColour);
    case 17:
        return barMirror<Ogre::CEGUIBoolProperty, bool>(property, &B::getFireEventWhenProgressChanged,
                                                        &B::setFireEventWhenProgressChanged);
    case 18:
        return barMirror<Ogre::CEGUIBoolProperty, bool>(property, &B::getFireEventWhenProgressDone,
                                                        &B::setFireEventWhenProgressDone);
    default:
        return barMirror<Ogre::CEGUIBoolProperty, bool>(property, &B::getFireEventWhenProgressPartlyDone,
                                                        &B::setFireEventWhenProgressPartlyDone);
    }
}

ProgressBarEx::ProgressBarEx(const String& type, const String& name)
    : Window(type, name)
    , d_captionColour(Colour(0xFFFFFFFF))
    , d_imageColour(Colour(0xFFFFFFFF))
{
    addProperties(*this);
}

void ProgressBarEx::addProperties(ProgressBarEx& bar)
{
    for (BarProperty* property : g_properties)
        bar.addProperty(property);
}

void ProgressBarEx::setProgress(float progress)
{
    if (!(progress > 0.0f))
        progress = 0.0f;
    if (progress > d_maxProgress)
        d_maxProgress = progress;
    d_progress = progress;
    if (d_fireEventWhenProgressChanged) {
        WindowEventArgs args(this);
        onProgressChanged(args);
    }
    updateCaption();
}

void ProgressBarEx::setTargetProgress(float target)
{
    if (!(target > 0.0f))
        target = 0.0f;
    if (target > d_maxProgress)
        target = d_maxProgress;
    d_targetProgress = target;
    d_increasing = d_progress < d_targetProgress;
    if (d_progress != d_targetProgress)
        d_partlyDone = false;
    updateCaption();
}

void ProgressBarEx::setMaxProgress(float maximum)
{
    d_maxProgress = maximum > 0.0f ? maximum : 1.0f;
    if (d_maxProgress < d_targetProgress) {
        d_targetProgress = d_maxProgress;
        if (d_maxProgress < d_progress)
            d_progress = d_maxProgress;
    }
    updateCaption();
}

void ProgressBarEx::setProgressTime(float seconds)
{
    d_progressTime = seconds > 0.0f ? seconds : -seconds;
    d_done = false;
    setProgress(0.0f);
}

void ProgressBarEx::setProgressType(int type)
{
    d_progressType = type;
    invalidate();
}

void ProgressBarEx::setDirection(int direction)
{
    d_direction = direction;
    invalidate();
}

void ProgressBarEx::setProgressBarImage(const Image* image)
{
    d_progressBarImage = image;
    invalidate();
}

void ProgressBarEx::setProgressBarBgImage(const Image* image)
{
    d_progressBarBgImage = image;
    invalidate();
}

void ProgressBarEx::setHeaderImage(const Image* image)
{
    d_headerImage = image;
    invalidate();
}

void ProgressBarEx::setCaptionAlignType(int type)
{
    d_captionAlignType = type;
    updateCaption();
}

void ProgressBarEx::setCaptionPosition(const Vector2f& position)
{
    d_captionPosition = position;
    updateCaption();
}

void ProgressBarEx::setCaptionFontScale(const Vector2f& scale)
{
    d_captionFontScale = scale;
    updateCaption();
}

void ProgressBarEx::restartProgress()
{
    d_targetProgress = d_maxProgress;
    d_progress = 0.0f;
    d_done = false;
}

void ProgressBarEx::arrive()
{
    setProgress(d_targetProgress);
    d_partlyDone = true;
    if (d_fireEventWhenProgressPartlyDone) {
        WindowEventArgs args(this);
        onProgressPartlyDone(args);
    }
}

void ProgressBarEx::updateSelf(float elapsed)
{
    Window::updateSelf(elapsed);

    if (d_progress != d_targetProgress) {
        invalidate();
        if (!d_gracefullyChange) {
            setProgress(d_targetProgress);
        } else if (d_progressTime == 0.0f) {
            // A zero time would make the step 0/0 on an empty pulse: arrive at once instead.
            arrive();
        } else {
            const float step = elapsed * d_maxProgress / d_progressTime;
            if (d_increasing) {
                const float next = d_progress + step;
                if (next > d_targetProgress)
                    arrive();
                else
                    setProgress(next);
            } else {
                const float next = d_progress - step;
                if (next < d_targetProgress)
                    arrive();
                else
                    setProgress(next);
            }
        }
    }

    if (d_done) {
        runDoneAction();
    } else if (d_progress >= d_maxProgress) {
        d_done = true;
        if (d_fireEventWhenProgressDone) {
            WindowEventArgs args(this);
            onProgressDone(args);
        }
    }
}

void ProgressBarEx::runDoneAction()
{
    if (!inRange(d_doneType, PDT_BEGIN, PDT_END, "PDT_BEGIN < d_doneType && d_doneType < PDT_END"))
        return;
    switch (d_doneType) {
    case PDT_HIDE:
        if (isVisible())
            hide();
        break;
    case PDT_DESTROY:
        destroy();
        break;
    case PDT_RESTART:
        restartProgress();
        break;
    default:
        break;
    }
}

void ProgressBarEx::onSized(ElementEventArgs& e)
{
    Window::onSized(e);
    updateCaption();
}

void ProgressBarEx::onProgressChanged(WindowEventArgs& e) { fireEvent(EventProgressChanged, e, EventNamespace); }
void ProgressBarEx::onProgressDone(WindowEventArgs& e) { fireEvent(EventProgressDone, e, EventNamespace); }
void ProgressBarEx::onProgressPartlyDone(WindowEventArgs& e) { fireEvent(EventProgressPartlyDone, e, EventNamespace); }

std::string ProgressBarEx::getCaptionText() const
{
    if (!inRange(d_captionShowType, CST_BEGIN, CST_END, "CST_BEGIN < d_captionShowType && d_captionShowType < CST_END"))
        return std::string();
    char buffer[128] = {0};
    switch (d_captionShowType) {
    case CST_VALUE:
        std::snprintf(buffer, sizeof(buffer), "%.0f / %.0f", d_progress, d_maxProgress);
        break;
    case CST_PERCENT:
        std::snprintf(buffer, sizeof(buffer), "%.1f%%", d_progress * 100.0f / d_maxProgress);
        break;
    case CST_TIME_LEFT:
        std::snprintf(buffer, sizeof(buffer), "%.1f", (1.0f - d_progress / d_maxProgress) * d_progressTime);
        break;
    default:
        break;
    }
    return buffer;
}

void ProgressBarEx::updateCaption()
{
    invalidate();
    const Font* font = getFont();
    // Measured with the text that is drawn, so a centred or right caption really is.
    const std::string text = getCaptionText();
    const float width = font ? font->getTextExtent(String(text)) : 0.0f;
    const float fontHeight = font ? font->getFontHeight() : 0.0f;
    const Sizef size = getPixelSize();
    float x = 0.0f;
    if (inRange(d_captionAlignType, CAT_BEGIN, CAT_END, "CAT_BEGIN < d_captionAlignType && d_captionAlignType < CAT_END")) {
        if (d_captionAlignType == CAT_CENTRE)
            x = size.d_width / 2.0f - width / 2.0f;
        else if (d_captionAlignType == CAT_RIGHT)
            x = size.d_width - width;
    }
    d_captionPosition = Vector2f(x, (size.d_height - fontHeight) / 2.0f);
}

void ProgressBarEx::drawSelf(const RenderingContext& ctx)
{
    Window::drawSelf(ctx);
    // Whatever a window renderer buffered is dropped: the bar draws from its own members.
    getGeometryBuffer().reset();
    renderProgress(0.0f);
}

void ProgressBarEx::drawImage(const Image* image, const Rectf& dest, const Rectf& clip, const ColourRect& colours)
{
    if (image)
        image->render(getGeometryBuffer(), dest, &clip, colours);
}

void ProgressBarEx::renderProgress(float)
{
    const Sizef size = getPixelSize();
    const float w = size.d_width;
    const float h = size.d_height;
    if (w == 0.0f || h == 0.0f)
        return;
    const float p = d_progress / d_maxProgress;
    const Rectf all(0.0f, 0.0f, w, h);
    Rectf fill = all;
    if (inRange(d_direction, PD_BEGIN, PD_END, "PD_BEGIN < d_direction && d_direction < PD_END")) {
        if (d_direction == PD_LEFT_TO_RIGHT)
            fill = Rectf(0.0f, 0.0f, w * p, h);
        else
            fill = Rectf(w * (1.0f - p), 0.0f, w, h);
    }

    // The window's alpha replaces the images' own.
    ColourRect colours = d_imageColour;
    colours.setAlpha(getEffectiveAlpha());

    if (!d_progressBarImage)
        return;
    if (inRange(d_progressType, PT_BEGIN, PT_END, "PT_BEGIN < d_progressType && d_progressType < PT_END")) {
        drawImage(d_progressBarBgImage, all, all, colours);
        switch (d_progressType) {
        case PT_INSET:
            drawImage(d_progressBarImage, fill, Rectf(0.01f * w, 0.1f * h, 0.98f * w, 0.88f * h), colours);
            break;
        case PT_REVEAL:
            drawImage(d_progressBarImage, all, fill, colours);
            break;
        case PT_HEADER: {
            const Rectf header(0.95f * fill.right(), fill.top(), fill.right(), fill.bottom());
            fill.right(0.95f * fill.right());
            drawImage(d_progressBarImage, fill, all, colours);
            drawImage(d_headerImage, header, all, colours);
            break;
        }
        default:
            break;
        }
    }
    const std::string caption = getCaptionText();
    drawCaption(caption.c_str());
}

void ProgressBarEx::drawCaption(const char* text)
{
    if (!text || !*text)
        return;
    const Font* font = getFont();
    if (!font)
        return;
    const Sizef size = getPixelSize();
    const Rectf clip(0.0f, 0.0f, size.d_width, size.d_height);
    font->drawText(getGeometryBuffer(), String(text), d_captionPosition, &clip, d_captionColour);
}
}  // namespace CEGUI
