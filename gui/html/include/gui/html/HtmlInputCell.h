#pragma once
// A cell of an HTML document that owns a GUI widget for an input element and keeps
// the widget over the cell while the document is laid out, scrolled and drawn.
#include "engine/canvas/html/HtmlInputCell.h"

#include <CEGUI/String.h>

#include <utility>

namespace Ogre {
class TagInput;
}

namespace CEGUI {
class HtmlInputCellInfo;
class Window;

class HtmlInputCell : public Ogre::HtmlInputCell
{
public:
    HtmlInputCell(Ogre::TagInput* element, const String& windowType);
    ~HtmlInputCell() override;

    static const HtmlInputCellInfo& getCellInfo();

    // (x, y): the containing cell's position in the document.
    void draw(Ogre::HtmlRenderInterface* renderer, int x, int y, int clipTop, int clipBottom) override;
    // The first pass makes the widget.
    void layout(int width, bool wrap, int filterMask) override;
    void setVisible(bool visible) override;
    void onNotDrawn() override;

    virtual const HtmlInputCellInfo& getInputCellInfo() const;
    virtual void createWidget(Window* parent);
    virtual void destroyWidget();
    // (value, validation pattern); two empty strings without a widget.
    virtual std::pair<String, String> getValue() const;

    void setParentWindow(Window* parent) { d_parentWindow = parent; }
    Window* getParentWindow() const { return d_parentWindow; }
    Window* getWidget() const { return d_widget; }
    const String& getWindowType() const { return d_windowType; }
    bool isKindOf(const HtmlInputCellInfo& info) const;
    Ogre::TagInput* getElement() const { return getInputTag(); }

protected:
    // Creates the widget of `type` under its name: the element's "name" unless the
    // parent already has a child of that name (then a generated one, with a warning),
    // else the parent's name, a number and "__auto_".
    Window* createNamedWidget(const String& type, bool useElementName = true);
    // Destroys a widget that failed its class test and throws with the message.
    [[noreturn]] void refuseWidget(Window* widget, const char* gbkMessage);
    // The widget's place in the document, from the cell and its ancestors.
    void placeAtDocumentPosition(Window* widget) const;
    // Whether the element lets the widget show at all ("visible").
    virtual bool elementVisible() const;
    void showIfAllowed(bool shown);

    Window* d_parentWindow = nullptr;
    Window* d_widget = nullptr;
    String d_windowType;
};
}  // namespace CEGUI
