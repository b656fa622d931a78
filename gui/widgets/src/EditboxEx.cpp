#include "gui/widgets/EditboxEx.h"

#include "gui/widgets/EditboxTextItem.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <memory>

namespace CEGUI {
const String EditboxEx::EventNamespace("EditboxEx");
const String EditboxEx::WidgetTypeName("CEGUI/EditboxEx");
const String EditboxEx::EventCartoonInput("CartoonInput");
// The name the client's scripts subscribe, spelling included.
const String EditboxEx::EventLinkItemErased("LinkItemEarsed");

EditboxEx::EditboxEx(const String& type, const String& name) : Editbox(type, name), d_itemManager(this) {}

void EditboxEx::setCaratIndex(std::size_t index)
{
    index = std::min(index, d_itemManager.getItemCount());
    if (index == d_caretPos)
        return;
    d_caretPos = index;
    if (index == 0)
        d_textOffset = 0.0f;
    invalidate();
    WindowEventArgs args(this);
    onCaretMoved(args);
}

void EditboxEx::setSelection(std::size_t start, std::size_t end)
{
    const std::size_t count = d_itemManager.getItemCount();
    start = std::min(start, count);
    end = std::min(end, count);
    if (end < start)
        std::swap(start, end);
    if (start == d_selectionStart && end == d_selectionEnd)
        return;
    d_selectionStart = start;
    d_selectionEnd = end;
    invalidate();
    WindowEventArgs args(this);
    onTextSelectionChanged(args);
}

void EditboxEx::setMaxTextLength(std::size_t length)
{
    if (length == d_maxTextLen)
        return;
    d_maxTextLen = length;
    WindowEventArgs args(this);
    onMaximumTextLengthChanged(args);
}

std::size_t EditboxEx::getTextIndexFromPosition(const Vector2f& point) const
{
    if (!d_windowRenderer)
        CEGUI_THROW(InvalidRequestException(
            "Editbox::getTextIndexFromPosition: This function must be implemented by the window renderer"));
    return static_cast<EditboxWindowRenderer*>(d_windowRenderer)->getTextIndexFromPosition(point);
}

bool EditboxEx::insertItem(std::size_t index, EditboxItem* item)
{
    if (!item || d_itemManager.getTotalLength() + item->getLength() > d_maxTextLen)
        return false;
    d_itemManager.insertAt(index, item);
    setCaratIndex(d_caretPos + 1);
    invalidate();
    return true;
}

void EditboxEx::eraseItems(std::size_t start, std::size_t count)
{
    d_itemManager.erase(start, count);
    invalidate();
}

void EditboxEx::clearItems() { eraseItems(0, d_itemManager.getItemCount()); }

void EditboxEx::onLinkItemErased()
{
    WindowEventArgs args(this);
    fireEvent(EventLinkItemErased, args, EventNamespace);
}

void EditboxEx::fireTextChanged()
{
    WindowEventArgs args(this);
    fireEvent(EventTextChanged, args, Window::EventNamespace);
}

void EditboxEx::eraseSelectedText(bool modify)
{
    if (getSelectionLength() == 0)
        return;
    const std::size_t start = d_selectionStart;
    const std::size_t length = getSelectionLength();
    setCaratIndex(start);
    clearSelection();
    if (modify) {
        d_itemManager.erase(start, length);
        fireTextChanged();
    }
}

void EditboxEx::handleBackspace()
{
    if (isReadOnly())
        return;
    if (getSelectionLength() != 0) {
        const std::size_t start = d_selectionStart;
        d_itemManager.erase(start, getSelectionLength());
        setCaratIndex(start);
        clearSelection();
        fireTextChanged();
    } else if (d_caretPos > 0) {
        d_itemManager.eraseAt(d_caretPos - 1);
        setCaratIndex(d_caretPos - 1);
        fireTextChanged();
    }
    invalidate();
}

void EditboxEx::handleDelete()
{
    if (isReadOnly())
        return;
    if (getSelectionLength() != 0) {
        const std::size_t start = d_selectionStart;
        d_itemManager.erase(start, getSelectionLength());
        setCaratIndex(start);
        clearSelection();
        fireTextChanged();
    } else if (d_caretPos < d_itemManager.getItemCount()) {
        d_itemManager.eraseAt(d_caretPos);
        fireTextChanged();
    }
    invalidate();
}

void EditboxEx::handleCharLeft(uint sysKeys)
{
    if (d_caretPos > 0)
        setCaratIndex(d_caretPos - 1);
    if (sysKeys & Shift)
        setSelection(d_caretPos, d_dragAnchorIdx);
    else
        clearSelection();
}

void EditboxEx::handleCharRight(uint sysKeys)
{
    if (d_caretPos < d_itemManager.getItemCount())
        setCaratIndex(d_caretPos + 1);
    if (sysKeys & Shift)
        setSelection(d_caretPos, d_dragAnchorIdx);
    else
        clearSelection();
}

void EditboxEx::handleHome(uint sysKeys)
{
    setCaratIndex(0);
    if (sysKeys & Shift)
        setSelection(d_caretPos, d_dragAnchorIdx);
    else
        clearSelection();
}

void EditboxEx::handleEnd(uint sysKeys)
{
    setCaratIndex(d_itemManager.getItemCount());
    if (sysKeys & Shift)
        setSelection(d_caretPos, d_dragAnchorIdx);
    else
        clearSelection();
}

void EditboxEx::onCharacter(KeyEventArgs& e)
{
    Window::onCharacter(e);
    if (e.handled != 0 || !hasInputFocus() || isReadOnly())
        return;
    const Font* font = getFont();
    if (!font || !font->isCodepointAvailable(e.codepoint))
        return;

    std::unique_ptr<EditboxTextItem> item(new EditboxTextItem(font));
    item->setText(String(1, e.codepoint));

    // Check the fit as if the selection were gone, and delete nothing when the character
    // is refused: a full box must not lose the text the user had selected.
    std::size_t selectedLength = 0;
    for (std::size_t i = d_selectionStart; i < d_selectionEnd; ++i)
        selectedLength += d_itemManager.getItem(i)->getLength();
    if (d_itemManager.getTotalLength() - selectedLength + item->getLength() > d_maxTextLen) {
        WindowEventArgs args(this);
        onEditboxFullEvent(args);
        return;
    }

    const std::size_t at = getSelectionLength() != 0 ? d_selectionStart : d_caretPos;
    d_itemManager.erase(d_selectionStart, getSelectionLength());
    d_itemManager.insertAt(at, item.release());
    eraseSelectedText(false);
    ++d_caretPos;

    if (e.codepoint == '/') {
        d_codeCount = 1;
        d_codeBuffer.clear();
    }
    if (d_codeCount != 0) {
        d_codeBuffer += e.codepoint;
        ++d_codeCount;
        if (d_codeCount == 4) {
            CartoonInputEventArgs args(this, static_cast<std::uint32_t>(d_caretPos), d_codeBuffer);
            d_codeCount = 0;
            d_codeBuffer.clear();
            fireEvent(EventCartoonInput, args, EventNamespace);
        }
    }
    ++e.handled;
    invalidate(true);
}

void EditboxEx::onKeyDown(KeyEventArgs& e)
{
    Window::onKeyDown(e);
    if (e.handled != 0 || !hasInputFocus() || isReadOnly())
        return;
    switch (e.scancode) {
    case Key::Backspace:
        handleBackspace();
        break;
    case Key::Tab:
    case Key::Return:
    case Key::NumpadEnter: {
        WindowEventArgs args(this);
        onTextAcceptedEvent(args);
        break;
    }
    case Key::LeftShift:
    case Key::RightShift:
        if (getSelectionLength() == 0)
            d_dragAnchorIdx = d_caretPos;
        break;
    case Key::Home:
        handleHome(e.sysKeys);
        break;
    case Key::ArrowLeft:
        handleCharLeft(e.sysKeys);
        break;
    case Key::ArrowRight:
        handleCharRight(e.sysKeys);
        break;
    case Key::End:
        handleEnd(e.sysKeys);
        break;
    case Key::Delete:
        handleDelete();
        break;
    default:
        break;
    }
    ++e.handled;
}

void EditboxEx::onMouseButtonDown(MouseEventArgs& e)
{
    Window::onMouseButtonDown(e);
    if (e.button != LeftButton)
        return;
    if (captureInput()) {
        clearSelection();
        d_dragging = true;
        d_dragAnchorIdx = getTextIndexFromPosition(e.position);
        setCaratIndex(d_dragAnchorIdx);
    }
    ++e.handled;
}

void EditboxEx::onMouseButtonUp(MouseEventArgs& e)
{
    Window::onMouseButtonUp(e);
    if (e.button == LeftButton) {
        releaseInput();
        ++e.handled;
    }
}

void EditboxEx::onMouseDoubleClicked(MouseEventArgs& e) { Window::onMouseDoubleClicked(e); }

void EditboxEx::onMouseTripleClicked(MouseEventArgs& e) { Window::onMouseTripleClicked(e); }

void EditboxEx::onMouseMove(MouseEventArgs& e)
{
    Window::onMouseMove(e);
    if (d_dragging) {
        const std::size_t index = getTextIndexFromPosition(e.position);
        setCaratIndex(index);
        setSelection(d_caretPos, d_dragAnchorIdx);
    }
    ++e.handled;
}

void EditboxEx::onCaptureLost(WindowEventArgs& e)
{
    d_dragging = false;
    Window::onCaptureLost(e);
    ++e.handled;
}

void EditboxEx::onTextChanged(WindowEventArgs& e)
{
    Window::onTextChanged(e);
    clearSelection();
    if (d_caretPos > d_itemManager.getItemCount())
        setCaratIndex(d_itemManager.getItemCount());
    ++e.handled;
}

bool EditboxEx::validateWindowRenderer(const WindowRenderer* renderer) const
{
    return dynamic_cast<const EditboxWindowRenderer*>(renderer) != nullptr;
}
}  // namespace CEGUI
