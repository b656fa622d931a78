#pragma once
#include "engine/canvas/sprite/Sprite.h"

#include <memory>
#include <string>

namespace Ogre
{
class HtmlCanvasRenderer;
class HtmlDocument;

// An HTML document drawn on a canvas through an HTML canvas renderer; laid out with
// wrapping at its layout width, its top-left corner at the sprite's origin.
class HtmlSprite : public Sprite
{
    OGRE_DECLARE_CLASS(HtmlSprite)
public:
    HtmlSprite(const TOgreName& name, ICanvas* canvas);
    ~HtmlSprite() override;

    // Not owned: the caller keeps the renderer alive while the sprite draws.
    void setRenderer(HtmlCanvasRenderer* renderer);
    HtmlCanvasRenderer* getHtmlRenderer() const { return mRenderer; }
    void setFilterMask(int mask);
    void setLayoutWidth(int width);
    void setDefaultFont(const std::u16string& name, const ColourValue& colour);
    void addHtml(const std::u16string& html);
    void setHtml(const std::u16string& html);
    int getContentWidth() const;
    int getContentHeight() const;
    HtmlDocument& getDocument() { return *mDocument; }

    // Cells that own sprites follow the new position.
    void setPosition(const Vector2& position) override;
    void buildGeometry() override;
    void updateBoundingBox() override;

private:
    HtmlCanvasRenderer* mRenderer = nullptr;
    std::unique_ptr<HtmlDocument> mDocument;
};
} // namespace Ogre
