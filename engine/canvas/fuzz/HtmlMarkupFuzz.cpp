// The HTML markup reader against arbitrary bytes, through parse, layout at a few
// widths, drawing, rebuild and hit tests. Nesting must stay within the parser's bound.
#include "engine/canvas/html/HtmlCell.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/HtmlParser.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/HtmlSystem.h"
#include "engine/canvas/html/TagBase.h"
#include "engine/canvas/html/TagDiv.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// Every character 7 × 12, every image 16 × 16.
class FixedMetrics : public Ogre::HtmlRenderInterface
{
public:
    void getImageSize(const std::u16string&, int& width, int& height) override { width = height = 16; }
    void measureText(const std::u16string&, const std::u16string& text, int& width, int& height) override
    {
        width = static_cast<int>(text.size()) * 7;
        height = 12;
    }
    int getFontHeight(const std::u16string&) override { return 12; }
    Ogre::HtmlCell* createCell(Ogre::TagBase*) override { return nullptr; }
    void drawImage(const std::u16string&, int, int, int, int, float, float, float, float) override { ++draws; }
    void drawText(const std::u16string&, int, int, int, int, const std::u16string&, const Ogre::HtmlColour&,
                  int) override
    {
        ++draws;
    }
    long draws = 0;
};

int tagDepth(const Ogre::TagBase* tag)
{
    int deepest = 0;
    for (const Ogre::TagBase* child = tag->getFirstChild(); child; child = child->getNextSibling())
        deepest = std::max(deepest, tagDepth(child) + 1);
    return deepest;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Ogre::HtmlSystem system;
    static bool initialised = (system.initialise(), true);
    (void)initialised;
    FixedMetrics metrics;
    Ogre::HtmlDocument document;
    document.setRenderInterface(&metrics);
    document.setDefaultFont(u"F", Ogre::HtmlColour::white());
    std::u16string markup;
    markup.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        markup.push_back(static_cast<char16_t>(data[i]));
    document.addHtml(markup);
    if (tagDepth(document.getRootTag()) > Ogre::HtmlParser::MAX_OPEN_ELEMENTS + 1)
        std::abort();
    for (int width : {0, 1, 57, 300})
    {
        document.setWidth(width);
        document.setFilterMask(width == 57 ? 2 : -1);
        document.layout(true);
        document.draw(0, 2147483647);
        std::u16string href, value;
        int id = 0;
        document.getLinkInfoAt(width / 2, 5, href, value, id);
        if (document.getContentHeight() < 0)
            std::abort();
    }
    document.rebuildCells();
    document.setWidth(120);
    document.layout(false);
    return 0;
}
