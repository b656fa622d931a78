#include "client/core/gui/CUiMainProc.h"

#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/gui/IGuiInput.h"
#include "client/core/page/IPage.h"
#include "client/core/page/IPageManager.h"
#include "gui/bridge/GuiKeys.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/NativeWindow.h"
#include "platform/window/VirtualKey.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/string/StringUtil.h"

#include <algorithm>

namespace
{
const std::uint32_t kLinkFirst = 1034;
const std::uint32_t kLinkLast = 1037;
const std::uint32_t kTrayNotify = 1038;
const std::uint32_t kMouseLeave = 0x02A3;
const std::uint32_t kF10 = 0x44;

bool isLinkMessage(std::uint32_t id)
{
    return id >= kLinkFirst && id <= kLinkLast;
}

// Auto-repeats reach the GUI only for the editing keys.
bool repeats(std::uint32_t code)
{
    return code == 0xD3 || code == 0x0E || code == 0xCB || code == 0xCD;
}

const CUiMainProc::Result kDefault{false, 0};
} // namespace

CUiMainProc::CUiMainProc(IGlobalProvider& provider, IGuiInput& gui) : m_provider(provider), m_gui(gui) {}

bool CUiMainProc::setWorld(IGameWorld3d* world)
{
    if (!world)
        return false;
    m_world = world;
    return true;
}

void CUiMainProc::setClientSize(std::int32_t width, std::int32_t height)
{
    m_clientWidth = width;
    m_clientHeight = height;
}

void CUiMainProc::fire(std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (Tessel::ClientMsgServer* server = m_provider.getClientMsgServer())
        server->fire(id, reinterpret_cast<const void*>(wParam), static_cast<std::int32_t>(lParam));
}

CUiMainProc::Result CUiMainProc::windowProc(const Platform::WindowMessage& msg)
{
    const bool close = msg.id == Platform::MSG_CLOSE;
    // Before the character page is left for a new line, only closing and the link count.
    if (m_provider.getLoginState() == 2)
    {
        if (close)
        {
            onClose();
            return {true, 1};
        }
        if (isLinkMessage(msg.id))
        {
            fire(msg.id, msg.wParam, msg.lParam);
            return {true, 0};
        }
        return kDefault;
    }
    IClientSocketClient* socket = m_provider.getClientSocket();
    if ((!socket || !socket->isConnected()) && (close || msg.id == Platform::MSG_QUIT))
    {
        onClose();
        return {true, 1};
    }
    if (m_provider.isDisconnected())
    {
        if (close || msg.id == Platform::MSG_QUIT)
        {
            Platform::MessageQueue::current().postQuit(0);
            return kDefault;
        }
        if (isLinkMessage(msg.id))
        {
            fire(msg.id, msg.wParam, msg.lParam);
            return {true, 0};
        }
        return kDefault;
    }
    return dispatch(msg);
}

CUiMainProc::Result CUiMainProc::dispatch(const Platform::WindowMessage& msg)
{
    const bool mouseLocked = m_inputLocked;
    const bool keysLocked = m_inputLocked || m_keysLocked;
    switch (msg.id)
    {
    case Platform::MSG_SIZE:
    {
        const auto word = static_cast<std::uint32_t>(msg.lParam);
        const std::int32_t width = word & 0xFFFF;
        const std::int32_t height = (word >> 16) & 0xFFFF;
        if (width != 0 && height != 0)
        {
            setClientSize(width, height);
            m_gui.notifyDisplaySizeChanged(width, height);
        }
        return kDefault;
    }
    case Platform::MSG_CLOSE:
        onClose();
        return {true, 1};
    case Platform::MSG_KEYDOWN:
    case Platform::MSG_SYSKEYDOWN:
        if (keysLocked)
            return {true, 1};
        keyDown(msg.wParam, msg.lParam);
        return kDefault;
    case Platform::MSG_KEYUP:
    case Platform::MSG_SYSKEYUP:
        if (keysLocked)
            return {true, 1};
        return keyUp(msg.wParam, msg.lParam);
    case Platform::MSG_CHAR:
        if (keysLocked)
            return {true, 1};
        if (!m_gui.injectChar(static_cast<std::uint16_t>(msg.wParam)))
            fire(MSG_CHAR_GAME, msg.wParam, msg.lParam);
        fire(MSG_CHAR, msg.wParam, msg.lParam);
        return kDefault;
    case Platform::MSG_IME_STARTCOMPOSITION:
    case Platform::MSG_IME_COMPOSITION:
    case Platform::MSG_IME_ENDCOMPOSITION:
        if (keysLocked)
            return {true, 1};
        m_gui.injectImeEvent(msg.id, static_cast<std::uint32_t>(msg.wParam), static_cast<std::uint32_t>(msg.lParam));
        return kDefault;
    case Platform::MSG_MOUSEMOVE:
        mouseMove(msg.lParam);
        return kDefault;
    case Platform::MSG_LBUTTONDOWN:
        if (mouseLocked)
            return {true, 1};
        if (!(msg.wParam & Platform::MOUSE_RBUTTON))
            Platform::NativeWindow::captureMouse(true);
        if (!m_gui.injectMouseButtonDown(0))
        {
            m_buttonDownInGame = true;
            fire(MSG_LBUTTON_DOWN_GAME, msg.wParam, msg.lParam);
        }
        fire(MSG_LBUTTON_DOWN, msg.wParam, msg.lParam);
        return kDefault;
    case Platform::MSG_RBUTTONDOWN:
        if (mouseLocked)
            return {true, 1};
        if (!(msg.wParam & Platform::MOUSE_LBUTTON))
            Platform::NativeWindow::captureMouse(true);
        if (!m_gui.injectMouseButtonDown(1))
        {
            m_buttonDownInGame = true;
            fire(MSG_RBUTTON_DOWN_GAME, msg.wParam, msg.lParam);
        }
        fire(MSG_RBUTTON_DOWN, msg.wParam, msg.lParam);
        return kDefault;
    case Platform::MSG_LBUTTONUP:
        if (mouseLocked)
            return {true, 1};
        if (!(msg.wParam & Platform::MOUSE_RBUTTON))
            Platform::NativeWindow::captureMouse(false);
        m_gui.injectMouseButtonUp(0);
        if (m_buttonDownInGame)
        {
            fire(MSG_LBUTTON_UP_GAME, msg.wParam, msg.lParam);
            fire(MSG_LBUTTON_UP_GAME2, msg.wParam, msg.lParam);
        }
        m_buttonDownInGame = false;
        fire(MSG_LBUTTON_UP, msg.wParam, msg.lParam);
        return kDefault;
    case Platform::MSG_RBUTTONUP:
        if (mouseLocked)
            return {true, 1};
        if (!(msg.wParam & Platform::MOUSE_LBUTTON))
            Platform::NativeWindow::captureMouse(false);
        m_gui.injectMouseButtonUp(1);
        if (m_buttonDownInGame)
            fire(MSG_RBUTTON_UP_GAME, msg.wParam, msg.lParam);
        m_buttonDownInGame = false;
        fire(MSG_RBUTTON_UP, msg.wParam, msg.lParam);
        return kDefault;
    case Platform::MSG_MBUTTONDOWN:
    case Platform::MSG_MBUTTONUP:
        return mouseLocked ? Result{true, 1} : kDefault;
    case Platform::MSG_MOUSEWHEEL:
        m_gui.injectMouseWheelChange(static_cast<float>(static_cast<std::int16_t>((msg.wParam >> 16) & 0xFFFF)) /
                                     120.0f);
        return kDefault;
    case kMouseLeave:
    case kTrayNotify:
        return kDefault;
    default:
        if (isLinkMessage(msg.id))
        {
            fire(msg.id, msg.wParam, msg.lParam);
            return {true, 0};
        }
        return kDefault;
    }
}

void CUiMainProc::mouseMove(std::intptr_t lParam)
{
    const auto word = static_cast<std::int32_t>(static_cast<std::uint32_t>(lParam));
    std::int32_t x = word & 0xFFFF;
    std::int32_t y = (static_cast<std::uint32_t>(word) >> 16) & 0xFFFF;
    // A captured mouse outside the window: negative words are 0, large ones the size.
    if (x & 0x8000)
        x = 0;
    if (word < 0)
        y = 0;
    x = std::min(x, m_clientWidth);
    y = std::min(y, m_clientHeight);
    m_mouseOverGui = m_gui.injectMousePosition(static_cast<float>(x), static_cast<float>(y));
    if (!m_mouseOverGui)
        fire(MSG_MOUSE_MOVE_GAME, 0, lParam);
    fire(MSG_MOUSE_MOVE, 0, lParam);
}

void CUiMainProc::keyDown(std::uintptr_t wParam, std::intptr_t lParam)
{
    const std::uint32_t code = CEGUI::toGuiKey(static_cast<std::uint32_t>(wParam));
    const bool repeat = (static_cast<std::uint32_t>(lParam) >> 30) & 1;
    if (repeat && !repeats(code))
        return;
    if (!m_gui.injectKeyDown(code))
        fire(MSG_KEY_DOWN_GAME, code, lParam);
    fire(MSG_KEY_DOWN, code, lParam);
}

CUiMainProc::Result CUiMainProc::keyUp(std::uintptr_t wParam, std::intptr_t lParam)
{
    const std::uint32_t code = CEGUI::toGuiKey(static_cast<std::uint32_t>(wParam));
    if (!m_gui.injectKeyUp(code))
        fire(MSG_KEY_UP_GAME, code, lParam);
    fire(MSG_KEY_UP, code, lParam);
    // F10's release ends here: no default handling opens a window menu.
    if (code == kF10)
        return {true, 1};
    return kDefault;
}

void CUiMainProc::onClose()
{
    if (IPageManager* pages = m_provider.getPageManager())
        if (IPage* page = pages->getCurrentPage())
            if (page->ClientClose())
                return;
    // With a main player online the guild system asks first; until it exists the client quits.
    Platform::MessageQueue::current().postQuit(0);
}

std::string CUiMainProc::wideToAnsi(const std::u16string& text)
{
    return text.empty() ? std::string() : Tessel::StringUtil::utf16ToGbk(text);
}

std::u16string CUiMainProc::ansiToWide(const std::string& text)
{
    return text.empty() ? std::u16string() : Tessel::StringUtil::gbkToUtf16(text);
}

bool CUiMainProc::copyTextToClipboard(const std::u16string& text)
{
    // Straight to UTF-8: characters that GBK lacks are kept.
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        std::uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80)
            utf8 += static_cast<char>(c);
        else if (c < 0x800)
            utf8 += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            utf8 += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        else
            utf8 += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                     static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    return Platform::NativeWindow::setClipboardText(utf8);
}
