#pragma once
// A rendered-string component holding a whole HTML text: any window whose text parser
// is the HTML one shows its text through this.
#include <CEGUI/Event.h>
#include <CEGUI/RenderedStringComponent.h>

#include <memory>

namespace Ogre {
class HtmlDocument;
}

namespace CEGUI {
class HtmlWindowRenderer;

class RenderedStringHtmlComponent : public RenderedStringComponent
{
public:
    // Width a text is laid out at while no window is known.
    static constexpr int kUnboundWidth = 50000;

    RenderedStringHtmlComponent();
    ~RenderedStringHtmlComponent() override;

    // Without a font the window's, else the default context's, font is the text font.
    void setHtmlText(const String& text, const Font* font, const ColourRect* colours, const Window* window);
    void relayout() const;

    // A component made without a window takes the one it is first drawn or measured for.
    void draw(const Window* ref_wnd, GeometryBuffer& buffer, const Vector2f& position, const ColourRect* mod_colours,
              const Rectf* clip_rect, float vertical_space, float space_extra) const override;
    Sizef getPixelSize(const Window* ref_wnd) const override;
    bool canSplit() const override { return false; }
    RenderedStringComponent* split(const Window* ref_wnd, float split_point, bool first_component) override;
    // Shares the document and render bridge; has a resize subscription of its own.
    RenderedStringComponent* clone() const override;
    size_t getSpaceCount() const override { return 0; }
    void setSelection(const Window*, float, float) override {}

    Ogre::HtmlDocument* getDocument() const { return d_document.get(); }
    const Window* getWindow() const { return d_window; }

private:
    void bindWindow(const Window* window) const;
    void subscribeSized(const Window* window) const;
    bool onWindowSized(const EventArgs& args) const;

    std::shared_ptr<Ogre::HtmlDocument> d_document;
    std::shared_ptr<HtmlWindowRenderer> d_renderInterface;
    mutable Event::Connection d_sizedConnection;
    mutable const Window* d_window = nullptr;
    bool d_fontGiven = false;
};
}  // namespace CEGUI
