// The HTML canvas renderer: document pixels to canvas units, the enabled flag, the
// extent box and what a canvas cannot show.
#include "CanvasTestSupport.h"

#include "engine/canvas/html/HtmlCanvasRenderer.h"
#include "engine/canvas/html/HtmlCellText.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/TagFont.h"
#include "engine/canvas/html/TagInput.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace CanvasTest;
using Ogre::HtmlCanvasRenderer;
using Ogre::HtmlColour;

struct Span
{
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

Span spanOf(const Ogre::SpriteVertexGroup& group)
{
    Span span;
    for (const auto& vertex : group.vertices)
    {
        span.minX = std::min(span.minX, vertex.x);
        span.maxX = std::max(span.maxX, vertex.x);
        span.minY = std::min(span.minY, vertex.y);
        span.maxY = std::max(span.maxY, vertex.y);
    }
    return span;
}

class HtmlCanvasRendererTest : public ::testing::Test
{
protected:
    CanvasSetup setup;
    HtmlCanvasRenderer renderer{2.0f, 2.0f};
    Ogre::SpriteVertexGroupList groups;

    HtmlCanvasRendererTest() { renderer.setGroupList(&groups); }
};

TEST_F(HtmlCanvasRendererTest, RectanglesAndLinesMapToCanvasUnits)
{
    renderer.fillRect(10, 20, 30, 40, {1.0f, 0.0f, 0.0f, 1.0f});
    ASSERT_EQ(groups.size(), 1u);
    const Span rect = spanOf(groups.front());
    EXPECT_FLOAT_EQ(rect.minX, 5.0f);
    EXPECT_FLOAT_EQ(rect.maxX, 20.0f);
    EXPECT_FLOAT_EQ(rect.maxY, -10.0f);
    EXPECT_FLOAT_EQ(rect.minY, -30.0f);
    EXPECT_EQ(groups.front().vertices.front().colour, 0xFFFF0000u);
    EXPECT_TRUE(groups.front().depthCheck);

    renderer.drawLine(0, 0, 8, 4, HtmlColour::white());
    ASSERT_EQ(groups.size(), 2u);
    const Span line = spanOf(groups.back());
    EXPECT_FLOAT_EQ(line.maxX, 4.0f);
    EXPECT_FLOAT_EQ(line.minY, -2.0f);
}

TEST_F(HtmlCanvasRendererTest, DisabledDrawsNothingButStillMeasures)
{
    Ogre::TextureManager::getSingleton().createManual("html.png", Ogre::Ext::ResourceManagerHelper::getGroup(),
                                                      Ogre::TEX_TYPE_2D, 12, 6, 0, Ogre::PF_A8R8G8B8);
    renderer.setEnabled(false);
    renderer.fillRect(0, 0, 5, 5, HtmlColour::white());
    renderer.drawLine(0, 0, 5, 5, HtmlColour::white());
    renderer.drawImage(u"html.png", 0, 0, 5, 5, 0, 0, 1, 1);
    renderer.drawText(u"x", 0, 0, 5, 5, u"F", HtmlColour::white(), 3);
    EXPECT_TRUE(groups.empty());
    int width = 0, height = 0;
    renderer.getImageSize(u"html.png", width, height);
    EXPECT_EQ(width, 12);
    EXPECT_EQ(height, 6);

    renderer.setEnabled(true);
    renderer.drawImage(u"html.png", 2, 4, 12, 6, 0, 0, 1, 1);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NE(groups.front().texture, nullptr);
}

TEST_F(HtmlCanvasRendererTest, ExtentBoxFromTheOrigin)
{
    Ogre::HtmlDocument document;
    document.setRenderInterface(&renderer);
    document.setDefaultFont(u"F", HtmlColour::white());
    document.getRootCell()->setWidthValue(200, 0);
    document.getRootCell()->setMinimumHeight(100, 1);
    document.setWidth(300);
    document.layout(true);
    Ogre::AxisAlignedBox box;
    renderer.getExtentBox(document, box);
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(0, -50, 0));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(100, 0, 0));

    Ogre::AxisAlignedBox unchanged;
    renderer.setEnabled(false);
    renderer.getExtentBox(document, unchanged);
    EXPECT_TRUE(unchanged.isNull());
}

TEST_F(HtmlCanvasRendererTest, AnInputShowsItsErrorTextInRed)
{
    Ogre::TagInput input;
    EXPECT_EQ(renderer.createCell(&input), nullptr);
    Ogre::HtmlDocument document;
    document.setRenderInterface(&renderer);
    document.setDefaultFont(u"F", HtmlColour::white());
    document.setHtml(u"<input type=\"button\"/>");
    auto* text = dynamic_cast<Ogre::HtmlCellText*>(document.getRootCell()->getFirstChild());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), u"Not Implement input tag type:button");
    EXPECT_EQ(text->getFont()->colour, (HtmlColour{1.0f, 0.0f, 0.0f, 1.0f}));
}
} // namespace
