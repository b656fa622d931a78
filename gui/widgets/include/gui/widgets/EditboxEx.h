#pragma once
// A single-line edit box whose content is a row of items: each typed character is one
// item, and the program may put pictures or links in between. Carat, selection, drag
// anchor and maximum length count items. "/" and two more characters raise "CartoonInput".
// CEGUI's Editbox setters are not virtual: ours hide them and the input handlers are ours.
#include "gui/widgets/CEditboxExItemManager.h"

#include <CEGUI/widgets/Editbox.h>

#include <cstdint>
#include <string>

namespace CEGUI {
class EditboxItem;

class CartoonInputEventArgs : public WindowEventArgs
{
public:
    CartoonInputEventArgs(Window* window, std::uint32_t carat, const String& code)
        : WindowEventArgs(window), caratIndex(carat), code(code)
    {
    }
    std::uint32_t caratIndex;  // after the code's last character
    String code;
};

class EditboxEx : public Editbox
{
public:
    static const String EventNamespace;
    static const String WidgetTypeName;
    static const String EventCartoonInput;
    static const String EventLinkItemErased;

    EditboxEx(const String& type, const String& name);

    void setCaratIndex(std::size_t index);
    std::size_t getCaratIndex() const { return d_caretPos; }
    void setSelection(std::size_t start, std::size_t end);
    std::size_t getSelectionStart() const { return d_selectionStart; }
    std::size_t getSelectionEnd() const { return d_selectionEnd; }
    std::size_t getSelectionLength() const { return d_selectionEnd - d_selectionStart; }
    void setMaxTextLength(std::size_t length);
    // Asks the window renderer; throws without one.
    std::size_t getTextIndexFromPosition(const Vector2f& point) const;

    // Refuses (false, the item not taken) when it would pass the maximum length.
    bool insertItem(std::size_t index, EditboxItem* item);
    void eraseItems(std::size_t start, std::size_t count);
    void clearItems();
    CEditboxExItemManager& getItemManager() { return d_itemManager; }
    const CEditboxExItemManager& getItemManager() const { return d_itemManager; }

    float getTextOffset() const { return d_textOffset; }
    void setTextOffset(float offset) { d_textOffset = offset; }

    void onLinkItemErased();

protected:
    void eraseSelectedText(bool modify);
    void handleBackspace();
    void handleDelete();
    void handleCharLeft(uint sysKeys);
    void handleCharRight(uint sysKeys);
    void handleHome(uint sysKeys);
    void handleEnd(uint sysKeys);
    void clearSelection() { setSelection(0, 0); }
    void fireTextChanged();

    void onCharacter(KeyEventArgs& e) override;
    void onKeyDown(KeyEventArgs& e) override;
    void onMouseButtonDown(MouseEventArgs& e) override;
    void onMouseButtonUp(MouseEventArgs& e) override;
    void onMouseDoubleClicked(MouseEventArgs& e) override;
    void onMouseTripleClicked(MouseEventArgs& e) override;
    void onMouseMove(MouseEventArgs& e) override;
    void onCaptureLost(WindowEventArgs& e) override;
    void onTextChanged(WindowEventArgs& e) override;
    bool validateWindowRenderer(const WindowRenderer* renderer) const override;

private:
    CEditboxExItemManager d_itemManager;
    int d_codeCount = 0;
    String d_codeBuffer;
    float d_textOffset = 0.0f;
};
}  // namespace CEGUI
