#pragma once
#include "engine/canvas/html/HtmlColour.h"

#include <string>

namespace Ogre
{
class HtmlContainerCell;
class HtmlDivCell;
class HtmlRenderInterface;
class TagDiv;
class TagFont;

// One piece of rich text: the tags its markup says and the cells that show them.
class HtmlDocument
{
public:
    HtmlDocument();
    ~HtmlDocument();
    HtmlDocument(const HtmlDocument&) = delete;
    HtmlDocument& operator=(const HtmlDocument&) = delete;

    // Not owned; must outlive the document.
    void setRenderInterface(HtmlRenderInterface* renderer) { mRenderInterface = renderer; }
    HtmlRenderInterface* getRenderInterface() const { return mRenderInterface; }
    void setDefaultFont(const std::u16string& name, const HtmlColour& colour);
    void setErrorFont(const std::u16string& name, const HtmlColour& colour);
    TagFont* getDefaultFont() const { return mDefaultFont; }
    TagFont* getErrorFont() const { return mErrorFont; }

    // Appends the markup's tags and cells. Malformed markup stops the parse with a log
    // line; what was built before stays. False when nothing could be parsed at all.
    bool addHtml(const std::u16string& markup);
    bool setHtml(const std::u16string& markup);
    void clear();
    // Builds the cells again from the tags (splits of an earlier layout are undone).
    void rebuildCells();

    void setWidth(int width);
    void setFilterMask(int mask);
    int getWidth() const { return mWidth; }
    int getFilterMask() const { return mFilterMask; }
    void invalidateLayout();
    void layout(bool wrap);
    void draw(int clipTop, int clipBottom);

    int getContentWidth() const;
    int getContentHeight() const;
    HtmlContainerCell* getRootCell() const;
    TagDiv* getRootTag() const { return mRootTag; }

    void setCellSpritePosition(float x, float y);
    // -1, -1 when no cell carries a link of that href.
    void getLinkPosition(const std::u16string& href, int& x, int& y) const;
    bool getLinkInfoAt(int x, int y, std::u16string& href, std::u16string& value, int& id) const;

private:
    TagDiv* mRootTag = nullptr;
    HtmlDivCell* mRootCell = nullptr;
    HtmlRenderInterface* mRenderInterface = nullptr;
    TagFont* mDefaultFont = nullptr;
    TagFont* mErrorFont = nullptr;
    int mFilterMask = -1;
    int mWidth = 0;
};
} // namespace Ogre
