#include "gui/bridge/TargetRoot.h"

#include <CEGUI/CEGUI.h>

#include "gui/bridge/ImeCompositionView.h"
#include "gui/bridge/ImeEventArgs.h"
#include "platform/time/Clock.h"

namespace CEGUI {

const String ImeEventArgs::EventImeProcess("ImeProcess");

namespace {
TargetRoot* g_systemRoot = nullptr;

Window* activeChildOf(Window* window)
{
    Window* active = window ? window->getActiveChild() : nullptr;
    return active ? active : nullptr;
}
}  // namespace

TargetRoot::TargetRoot(GUIContext& context, Clock clock)
    : context_(context), clock_(std::move(clock)), composition_(std::make_unique<ImeCompositionView>())
{
    context_.setMouseClickEventGenerationEnabled(false);
}

TargetRoot::~TargetRoot() = default;

TargetRoot* TargetRoot::getSystemRoot()
{
    return g_systemRoot;
}

void TargetRoot::setSystemRoot(TargetRoot* root)
{
    g_systemRoot = root;
}

std::uint32_t TargetRoot::now() const
{
    return clock_ ? clock_() : static_cast<std::uint32_t>(Platform::Clock::tickMs());
}

Window* TargetRoot::setGUISheet(Window* sheet)
{
    Window* old = context_.getRootWindow();
    context_.setRootWindow(sheet);
    return old;
}

Window* TargetRoot::getGUISheet() const
{
    return context_.getRootWindow();
}

bool TargetRoot::sheetVisible() const
{
    const Window* sheet = context_.getRootWindow();
    return sheet && sheet->isEffectiveVisible();
}

Window* TargetRoot::getTargetWindow(float x, float y) const
{
    if (!sheetVisible())
        return nullptr;
    Window* sheet = context_.getRootWindow();
    const Vector2f point(x, y);
    Window* target = nullptr;
    if (Window* capture = context_.getInputCaptureWindow()) {
        target = capture;
        if (capture->distributesCapturedInputs())
            if (Window* child = capture->getTargetChildAtPosition(point))
                target = child;
    } else {
        target = sheet->getTargetChildAtPosition(point);
        if (!target)
            target = sheet;
    }
    Window* modal = context_.getModalWindow();
    if (modal && target != modal && !target->isAncestor(modal))
        target = modal;
    return target;
}

bool TargetRoot::injectMouseMove(float dx, float dy)
{
    return sheetVisible() && context_.injectMouseMove(dx, dy);
}

bool TargetRoot::injectMousePosition(float x, float y)
{
    return context_.injectMousePosition(x, y) && sheetVisible();
}

bool TargetRoot::injectMouseLeaves()
{
    return context_.injectMouseLeaves();
}

std::uint32_t TargetRoot::mouseButtonToSyskey(int button)
{
    static const std::uint32_t bits[] = {kLeftMouse, kRightMouse, kMiddleMouse, kX1Mouse, kX2Mouse};
    if (button < 0 || button > 4)
        CEGUI_THROW(InvalidRequestException(
            "TargetRoot::mouseButtonToSyskey - the parameter 'btn' is not a valid MouseButton value."));
    return bits[button];
}

bool TargetRoot::injectMouseButtonDown(int button)
{
    systemKeys_ |= mouseButtonToSyskey(button);
    const Vector2f pos = context_.getMouseCursor().getPosition();
    Window* target = getTargetWindow(pos.d_x, pos.d_y);

    ClickTracker& tracker = trackers_[static_cast<size_t>(button)];
    const std::uint32_t stamp = now();
    // Elapsed in whole milliseconds first: differences of large stamps in seconds round.
    const double elapsed = static_cast<std::uint32_t>(stamp - tracker.lastPressMs) / 1000.0;
    ++tracker.count;
    if ((multiClickTimeout_ > 0 && elapsed > multiClickTimeout_) || !tracker.inArea(pos.d_x, pos.d_y) ||
        tracker.window != target || tracker.count > 3) {
        tracker.count = 1;
        tracker.left = pos.d_x - multiClickWidth_ / 2;
        tracker.right = pos.d_x + multiClickWidth_ / 2;
        tracker.top = pos.d_y - multiClickHeight_ / 2;
        tracker.bottom = pos.d_y + multiClickHeight_ / 2;
        tracker.window = target;
    }

    bool handled = false;
    const MouseButton which = static_cast<MouseButton>(button);
    if (target) {
        if (clickEvents_ && target->wantsMultiClickEvents() && tracker.count == 2)
            handled = context_.injectMouseButtonDoubleClick(which);
        else if (clickEvents_ && target->wantsMultiClickEvents() && tracker.count == 3)
            handled = context_.injectMouseButtonTripleClick(which);
        else
            handled = context_.injectMouseButtonDown(which);
    }
    tracker.lastPressMs = stamp;
    return handled;
}

bool TargetRoot::injectMouseButtonUp(int button)
{
    systemKeys_ &= ~mouseButtonToSyskey(button);
    const Vector2f pos = context_.getMouseCursor().getPosition();
    Window* target = getTargetWindow(pos.d_x, pos.d_y);
    if (!target)
        return false;
    const ClickTracker& tracker = trackers_[static_cast<size_t>(button)];
    const MouseButton which = static_cast<MouseButton>(button);
    bool handled = context_.injectMouseButtonUp(which);
    const double held = static_cast<std::uint32_t>(now() - tracker.lastPressMs) / 1000.0;
    if (clickEvents_ && (singleClickTimeout_ == 0 || held <= singleClickTimeout_) &&
        tracker.inArea(pos.d_x, pos.d_y) && tracker.window == target)
        handled = context_.injectMouseButtonClick(which) || handled;
    return handled;
}

bool TargetRoot::injectMouseWheelChange(float delta)
{
    return sheetVisible() && context_.injectMouseWheelChange(delta);
}

std::uint32_t TargetRoot::keyCodeToSyskey(std::uint32_t scanCode, bool down)
{
    bool* own = nullptr;
    bool* other = nullptr;
    std::uint32_t bit = 0;
    switch (scanCode) {
    case 0x2A: own = &leftShift_; other = &rightShift_; bit = kShift; break;
    case 0x36: own = &rightShift_; other = &leftShift_; bit = kShift; break;
    case 0x1D: own = &leftControl_; other = &rightControl_; bit = kControl; break;
    case 0x9D: own = &rightControl_; other = &leftControl_; bit = kControl; break;
    case 0x38: own = &leftAlt_; other = &rightAlt_; bit = kAlt; break;
    case 0xB8: own = &rightAlt_; other = &leftAlt_; bit = kAlt; break;
    default: return 0;
    }
    *own = down;
    return *other ? 0 : bit;
}

bool TargetRoot::injectKeyDown(std::uint32_t scanCode)
{
    systemKeys_ |= keyCodeToSyskey(scanCode, true);
    return sheetVisible() && context_.injectKeyDown(static_cast<Key::Scan>(scanCode));
}

bool TargetRoot::injectKeyUp(std::uint32_t scanCode)
{
    systemKeys_ &= ~keyCodeToSyskey(scanCode, false);
    return sheetVisible() && context_.injectKeyUp(static_cast<Key::Scan>(scanCode));
}

bool TargetRoot::injectChar(std::uint32_t codePoint)
{
    return sheetVisible() && context_.injectChar(codePoint);
}

bool TargetRoot::injectTimePulse(float seconds)
{
    AnimationManager::getSingleton().autoStepInstances(seconds);
    if (!sheetVisible())
        return false;
    context_.getRootWindow()->update(seconds);
    return true;
}

bool TargetRoot::injectImeEvent(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    Window* target = nullptr;
    if (sheetVisible()) {
        Window* sheet = context_.getRootWindow();
        Window* modal = context_.getModalWindow();
        target = modal ? activeChildOf(modal) : activeChildOf(sheet);
        if (modal && !target)
            target = modal;
        if (target && !target->isActive())
            target = sheet;
    }
    bool handled = false;
    if (target) {
        ImeEventArgs args(a, b, c);
        target->fireEvent(ImeEventArgs::EventImeProcess, args, Window::EventNamespace);
        handled = args.handled > 0;
    }
    // No window took it: the root shows the composition at the edit box in use.
    if (!handled)
        composition_->onMessage(a, target, context_.getSurfaceSize().d_height);
    return handled;
}

void TargetRoot::releaseMouseButtons()
{
    static const int order[] = {1, 0, 2, 3, 4};
    for (int button : order)
        if (systemKeys_ & mouseButtonToSyskey(button))
            injectMouseButtonUp(button);
    systemKeys_ = 0;
    leftShift_ = rightShift_ = leftControl_ = rightControl_ = leftAlt_ = rightAlt_ = false;
}

void TargetRoot::renderGUI()
{
    Renderer* renderer = System::getSingleton().getRenderer();
    renderer->beginRendering();
    if (sheetRenderingEnabled_) {
        context_.draw();
        composition_->draw(context_);
    } else {
        // The context stays dirty, so turning the switch back on redraws the sheet.
        context_.clearGeometry();
        context_.RenderingSurface::draw();
    }
    renderer->endRendering();
    WindowManager::getSingleton().cleanDeadPool();
}

void TargetRoot::notifyDisplaySizeChanged(float width, float height)
{
    const Sizef size(width, height);
    context_.getRenderTarget().setArea(Rectf(context_.getRenderTarget().getArea().getPosition(), size));
    ImageManager::getSingleton().notifyDisplaySizeChanged(size);
    FontManager::getSingleton().notifyDisplaySizeChanged(size);
    context_.getMouseCursor().notifyDisplaySizeChanged(size);
    Logger::getSingleton().logEvent("Display resize: w=" + PropertyHelper<float>::toString(width) +
                                    " h=" + PropertyHelper<float>::toString(height));
}

void TargetRoot::setMultiClickToleranceAreaSize(float width, float height)
{
    multiClickWidth_ = width;
    multiClickHeight_ = height;
}

}  // namespace CEGUI
