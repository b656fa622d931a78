#pragma once
// A fixed-metric render interface and an initialised HTML system for the layout tests.
#include "EngineTestSupport.h"

#include "engine/canvas/html/HtmlCell.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/HtmlRenderInterface.h"
#include "engine/canvas/html/HtmlSystem.h"
#include "engine/canvas/html/TagA.h"
#include "engine/canvas/html/TagBase.h"
#include "engine/canvas/html/TagDiv.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace HtmlTest
{
// Every character is charWidth × charHeight; images come from a table.
class FakeRenderer : public Ogre::HtmlRenderInterface
{
public:
    struct Call
    {
        std::string what;
        std::u16string text;
        int x, y, w, h;
        Ogre::HtmlColour colour;
    };

    int charWidth = 10;
    int charHeight = 10;
    std::map<std::u16string, std::pair<int, int>> images;
    std::vector<std::u16string> imageLookups;
    std::vector<Call> calls;

    void getImageSize(const std::u16string& image, int& width, int& height) override
    {
        imageLookups.push_back(image);
        auto found = images.find(image);
        width = found == images.end() ? 0 : found->second.first;
        height = found == images.end() ? 0 : found->second.second;
    }
    void measureText(const std::u16string&, const std::u16string& text, int& width, int& height) override
    {
        width = static_cast<int>(text.size()) * charWidth;
        height = text.empty() ? 0 : charHeight;
    }
    int getFontHeight(const std::u16string&) override { return charHeight; }
    Ogre::HtmlCell* createCell(Ogre::TagBase*) override { return nullptr; }
    void drawImage(const std::u16string& image, int x, int y, int w, int h, float, float, float, float) override
    {
        calls.push_back({"image", image, x, y, w, h, {}});
    }
    void fillRect(int x, int y, int w, int h, const Ogre::HtmlColour& colour) override
    {
        calls.push_back({"rect", u"", x, y, w, h, colour});
    }
    void drawText(const std::u16string& text, int x, int y, int w, int h, const std::u16string&,
                  const Ogre::HtmlColour& colour, int) override
    {
        calls.push_back({"text", text, x, y, w, h, colour});
    }
    void drawLine(int x1, int y1, int x2, int y2, const Ogre::HtmlColour& colour) override
    {
        calls.push_back({"line", u"", x1, y1, x2 - x1, y2 - y1, colour});
    }
};

class HtmlFixture : public ::testing::Test
{
protected:
    EngineTest::CapturedEngineLog log;
    Ogre::HtmlSystem system;
    FakeRenderer renderer;
    Ogre::HtmlDocument document;

    HtmlFixture()
    {
        system.initialise();
        document.setRenderInterface(&renderer);
        document.setDefaultFont(u"Base", Ogre::HtmlColour::white());
    }

    // The cells directly under the root, in order.
    std::vector<Ogre::HtmlCell*> topCells() const
    {
        std::vector<Ogre::HtmlCell*> cells;
        for (Ogre::HtmlCell* cell = document.getRootCell()->getFirstChild(); cell; cell = cell->getNext())
            cells.push_back(cell);
        return cells;
    }
    std::vector<Ogre::TagBase*> topTags() const
    {
        std::vector<Ogre::TagBase*> tags;
        for (Ogre::TagBase* tag = document.getRootTag()->getFirstChild(); tag; tag = tag->getNextSibling())
            tags.push_back(tag);
        return tags;
    }
    bool logged(const std::string& part)
    {
        for (const auto& line : log.lines())
        {
            if (line.text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    void layoutAt(int width, bool wrap = true)
    {
        document.setWidth(width);
        document.layout(wrap);
    }
};
} // namespace HtmlTest
