// Text, manual and movable-object sprites, text areas and neon text areas.
#include "CanvasTestSupport.h"
#include "FakeFont.h"

#include "engine/animation/InterpCurve.h"
#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/font/CanvasTextSteps.h"
#include "engine/canvas/overlay/NeonTextAreaOverlayElement.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "engine/canvas/sprite/ManualSprite.h"
#include "engine/canvas/sprite/TextSprite.h"

#include <OgreCamera.h>
#include <OgreFrameListener.h>
#include <OgreSceneManager.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using namespace CanvasTest;
using FontTest::FakeFont;
using Ogre::TOgreName;
using Ogre::Vector2;

// The canvas system with a font manager that also makes fake fonts.
class TextFixture : public ::testing::Test
{
protected:
    TextFixture()
    {
        Ogre::CanvasTextSteps::destroyFontManager();
        fonts.reset(new FontTest::TestFontManager());
        FontTest::addFakeFont(*fonts, "Fake");
    }
    ~TextFixture() override
    {
        Ogre::OverlayManager::getSingleton().destroyAllOverlays();
        target.removeAllViewports();
        setup.ogre.root.destroySceneManager(scene);
    }

    CanvasSetup setup;
    std::unique_ptr<FontTest::TestFontManager> fonts;
    Ogre::Canvas canvas{TOgreName("layer")};
    Ogre::SceneManager* scene = setup.ogre.root.createSceneManager();
    Ogre::Camera* camera = scene->createCamera("eye");
    FakeTarget target{"target", 1024, 768};
    Ogre::Viewport* viewport = target.addViewport(camera);
};

TEST_F(TextFixture, TextLinesRunDownTheCanvasAndGroupByPage)
{
    Ogre::TextSprite* text = canvas.createTextSprite(TOgreName("t"), Vector2(0, 0), TOgreName("Fake"), u"a\nb",
                                                     Vector2(1, 1), 7);
    text->setBlendType(2);
    text->updateGeometry();
    ASSERT_EQ(text->getGroupCount(), 1u);
    const Ogre::SpriteVertexGroup& group = text->getGroups().front();
    ASSERT_EQ(group.vertices.size(), 12u);
    EXPECT_FLOAT_EQ(group.vertices[0].y, 0);
    EXPECT_FLOAT_EQ(group.vertices[6].y, -20) << "b one line height lower";
    EXPECT_EQ(group.sourceFactor, 7);
    EXPECT_EQ(group.destFactor, 9);
    EXPECT_FALSE(group.depthCheck);
    EXPECT_EQ(text->getOption(), 7);
    EXPECT_LE(text->getBoundingBox().getMinimum().y, -20);

    Ogre::TextSprite* pages = canvas.createTextSprite(TOgreName("p"), Vector2(0, 0), TOgreName("Fake"), u"acb",
                                                      Vector2(1, 1), 0);
    pages->updateGeometry();
    ASSERT_EQ(pages->getGroupCount(), 2u);
    EXPECT_EQ(pages->getGroups().front().vertices.size(), 12u) << "the third glyph rejoins the first page's group";
    EXPECT_FLOAT_EQ(pages->getGroups().front().vertices[6].x, 20);
    EXPECT_FLOAT_EQ(pages->getGroups().back().vertices[0].u, 20.0f / 512);

    Ogre::TextSprite* none = canvas.createTextSprite(TOgreName("n"), Vector2(0, 0), TOgreName("Fake"), u"xyz",
                                                     Vector2(1, 1), 0);
    none->updateGeometry();
    EXPECT_EQ(none->getGroupCount(), 0u);
    EXPECT_EQ(none->getBoundingBox().getMaximum(), Ogre::Vector3::ZERO);
}

TEST_F(TextFixture, ATextWithoutItsFontIsLoggedAndDrawsNothing)
{
    Ogre::TextSprite* text = canvas.createTextSprite(TOgreName("t"), Vector2(0, 0), TOgreName("Nothing"), u"ab",
                                                     Vector2(1, 1), 0);
    text->updateGeometry();
    EXPECT_EQ(text->getGroupCount(), 0u);
    EXPECT_EQ(setup.ogre.linesWith("渲染文字:[ab]时找不到字体：Nothing").size(), 1u);

    // A font whose file no location holds: logged, nothing drawn, nothing thrown.
    const std::string script = "Lost\n{\n type truetype\n source missing.ttf\n}\n";
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("lost.fontdef", const_cast<char*>(script.data()),
                                                          script.size(), false, true));
    fonts->parseScript(stream, "");
    Ogre::TextSprite* lost = canvas.createTextSprite(TOgreName("l"), Vector2(0, 0), TOgreName("Lost"), u"ab",
                                                     Vector2(1, 1), 0);
    EXPECT_NO_THROW(lost->updateGeometry());
    EXPECT_EQ(lost->getGroupCount(), 0u);
    EXPECT_EQ(setup.ogre.linesStarting("渲染文字:[ab]时字体Lost载入失败").size(), 1u);
}

// Straight segments between the points, keyed by path length; records what was asked.
class FakeCurve : public Ogre::InterpCurve<Vector2>
{
public:
    static std::vector<float> evaluated;
    int addPoint(float key, const Vector2& value, std::uint8_t) override
    {
        keys.push_back(key);
        values.push_back(value);
        return static_cast<int>(keys.size()) - 1;
    }
    void autoSetTangents(float) override {}
    Vector2 eval(float key, const Vector2& fallback) const override
    {
        evaluated.push_back(key);
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (key <= keys[i])
                return values[i - 1] + (values[i] - values[i - 1]) * ((key - keys[i - 1]) / (keys[i] - keys[i - 1]));
        return keys.empty() ? fallback : values.back();
    }
    std::vector<float> keys;
    std::vector<Vector2> values;
};
std::vector<float> FakeCurve::evaluated;

struct CurveMaker
{
    CurveMaker() { Ogre::InterpCurve<Vector2>::maker() = [] { return static_cast<Ogre::InterpCurve<Vector2>*>(new FakeCurve); }; }
    ~CurveMaker() { Ogre::InterpCurve<Vector2>::maker() = nullptr; }
};

TEST_F(TextFixture, CurvesAreSampledEveryStepAndEndOnTheLastPoint)
{
    Ogre::ManualSprite* sprite = canvas.createManualSprite(TOgreName("m"));
    sprite->beginSection(4, Ogre::TexturePtr());
    sprite->addCurve({Vector2(0, 0), Vector2(10, 0)}, 3, Ogre::ColourValue::White);
    EXPECT_EQ(sprite->getGroupCount(), 1u) << "no curves without the animation system";
    EXPECT_EQ(setup.ogre.linesStarting("ManualSprite::addCurve").size(), 1u);

    CurveMaker curves;
    struct Case
    {
        float step;
        std::vector<float> keys;
    };
    for (const Case& c : {Case{3, {3, 6, 9, 10}}, Case{5, {5, 10}}, Case{20, {10}}})
    {
        FakeCurve::evaluated.clear();
        sprite->resetSection(0);
        sprite->addCurve({Vector2(0, 0), Vector2(10, 0)}, c.step, Ogre::ColourValue::White);
        EXPECT_EQ(FakeCurve::evaluated, c.keys) << c.step;
        Ogre::SpriteVertexGroup* strip = sprite->getSectionGroup(3);
        ASSERT_EQ(strip->vertices.size(), c.keys.size());
        EXPECT_FLOAT_EQ(strip->vertices.back().x, 10);
    }
}

TEST_F(TextFixture, SectionsAndTheirGroups)
{
    Ogre::ManualSprite* sprite = canvas.createManualSprite(TOgreName("m"));
    // Nothing current: logged, nothing added.
    sprite->addLine(Vector2(0, 0), Vector2(1, 1), Ogre::ColourValue::White);
    sprite->addSectionVertex(Vector2(0, 0), Vector2(0, 0), Ogre::ColourValue::White);
    EXPECT_EQ(sprite->getGroupCount(), 0u);
    EXPECT_EQ(setup.ogre.linesStarting("ManualSprite::").size(), 2u);

    EXPECT_EQ(sprite->beginSection(4, Ogre::TexturePtr()), 0u);
    sprite->addSectionVertex(Vector2(1, 2), Vector2(0, 0), Ogre::ColourValue::Red);
    Ogre::SpriteVertexGroup* lines = sprite->getSectionGroup(2);
    EXPECT_EQ(sprite->getSectionGroup(2), lines);
    sprite->addLine(Vector2(0, 0), Vector2(5, -3), Ogre::ColourValue::White);
    EXPECT_EQ(lines->vertices.size(), 2u);
    sprite->endSection();
    EXPECT_EQ(sprite->beginSection(1, Ogre::TexturePtr()), 1u);
    sprite->endSection();
    EXPECT_EQ(sprite->getGroupCount(), 3u);
    sprite->updateGeometry();
    EXPECT_EQ(sprite->getGroupCount(), 3u) << "a rebuild keeps the user's groups";
    EXPECT_EQ(sprite->getBoundingBox().getMaximum().x, 5);
    EXPECT_EQ(sprite->getBoundingBox().getMinimum().y, -3);

    EXPECT_THROW(sprite->resetSection(2), std::out_of_range);
    EXPECT_EQ(sprite->getCurrentSection(), nullptr);
    sprite->resetSection(0);
    EXPECT_EQ(sprite->getGroupCount(), 2u) << "the line group went, the first stays";
    EXPECT_TRUE(sprite->getGroups().front().vertices.empty());
}

TEST_F(TextFixture, AnAutoSizedTextAreaReportsItsCaptionsSize)
{
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().createOverlay(TOgreName("O"));
    overlay->setViewport(viewport);
    auto* area = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement(TOgreName("TextArea"), TOgreName("name")));
    area->setMetricsMode(Ogre::OverlayElement::GMM_PIXELS);
    area->setFontName(TOgreName("Fake"));
    area->setAlignment(Ogre::TextAreaOverlayElement::CENTER);
    overlay->addChild(area);
    area->setCaption(u"ab");
    EXPECT_NEAR(area->getWidth(), 20, 1e-3);
    EXPECT_NEAR(area->getHeight(), 20, 1e-3);
    area->setCaption(u"abc");
    EXPECT_NEAR(area->getWidth(), 30, 1e-3);
    ASSERT_NE(area->getSprite(), nullptr);
    EXPECT_EQ(area->getSprite()->getOption(), 1) << "stored, not applied";
    EXPECT_EQ(area->getSprite()->getPosition().x, area->getDerivedLeft());
}

Ogre::FrameEvent frame(float seconds)
{
    Ogre::FrameEvent event;
    event.timeSinceLastEvent = event.timeSinceLastFrame = seconds;
    return event;
}

TEST_F(TextFixture, TheNeonHighlightStepsEachPeriodAndWraps)
{
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().createOverlay(TOgreName("O"));
    overlay->setViewport(viewport);
    auto* neon = new Ogre::NeonTextAreaOverlayElement(TOgreName("neon"));
    neon->setMetricsMode(Ogre::OverlayElement::GMM_PIXELS);
    neon->setFontName(TOgreName("Fake"));
    neon->setPeriod(0.5f);
    neon->setCaption(u"abca");
    overlay->addChild(neon);
    overlay->_update();
    std::vector<std::uint32_t> seen{neon->getHighlightIndex()};
    // Steps at the 7th frame start, then about every fifth: four within 24 frames.
    for (int i = 0; i < 24; ++i)
    {
        neon->frameStarted(frame(0.1f));
        if (neon->getHighlightIndex() != seen.back())
            seen.push_back(neon->getHighlightIndex());
        overlay->_update();
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0, 1, 2, 3, 0}));
    // Mid-caption: three pieces side by side, the middle one in the front colour.
    while (neon->getHighlightIndex() != 2)
    {
        neon->frameStarted(frame(0.6f));
        overlay->_update();
    }
    ASSERT_NE(neon->getThirdSprite(), nullptr);
    EXPECT_EQ(neon->getSecondSprite()->getText(), u"c");
    EXPECT_NEAR(neon->getSecondSprite()->getPosition().x - neon->getSprite()->getPosition().x, 20.0f / 1024, 1e-6);
    EXPECT_NEAR(neon->getWidth(), 40, 1e-3);

    // A shorter caption through the property keeps the index past its end: it starts over.
    ASSERT_TRUE(neon->setPropertyByPath("caption", "a"));
    EXPECT_EQ(neon->getHighlightIndex(), 2u);
    neon->setFontName(TOgreName("Fake"));
    overlay->_update();
    EXPECT_EQ(neon->getHighlightIndex(), 0u);
    ASSERT_NE(neon->getSprite(), nullptr);
    EXPECT_EQ(neon->getSprite()->getText(), u"a");
    EXPECT_EQ(neon->getSprite()->getColour(), neon->getFrontColour());
}

TEST_F(TextFixture, ANeonStepWithoutAnOverlayDoesNothing)
{
    Ogre::NeonTextAreaOverlayElement neon(TOgreName("alone"));
    neon.setCaption(u"abc");
    neon.setPeriod(0.1f);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(neon.frameStarted(frame(0.5f)));
    EXPECT_EQ(neon.getHighlightIndex(), 0u);
}
} // namespace

#include "engine/canvas/sprite/MovableObjectSprite.h"
#include "engine/canvas/sprite/MovableObjectSpriteOperator.h"

#include <OgreManualObject.h>
#include <OgreSceneNode.h>

namespace
{
struct RecordingOperator : Ogre::MovableObjectSpriteOperator
{
    int updates = 0;
    Ogre::AxisAlignedBox bounds{Ogre::Vector3(-1, -2, 0), Ogre::Vector3(3, 4, 0)};
    void updateNode(Ogre::SceneNode* node) override
    {
        ++updates;
        node->setPosition(5, 6, 0);
    }
    Ogre::AxisAlignedBox getObjectBounds(Ogre::MovableObject*) override { return bounds; }
};

TEST_F(TextFixture, AMovableObjectSpriteHoldsItsObjectOnItsOwnNode)
{
    RecordingOperator op;
    Ogre::ManualObject* object = scene->createManualObject("thing");
    Ogre::MovableObjectSprite* sprite = canvas.createMovableObjectSprite(TOgreName("3d"), object, camera, &op);
    EXPECT_EQ(object->getParentSceneNode(), sprite->getNode());
    EXPECT_EQ(sprite->getCamera(), camera);
    sprite->updateGeometry();
    EXPECT_EQ(op.updates, 1);
    EXPECT_EQ(sprite->getNode()->getPosition(), Ogre::Vector3(5, 6, 0));
    EXPECT_EQ(sprite->getGroupCount(), 0u);
    EXPECT_EQ(sprite->getBoundingBox().getMaximum(), Ogre::Vector3(3, 4, 0));
    op.bounds.setInfinite();
    sprite->setAllDirty();
    EXPECT_TRUE(sprite->getBoundingBox().isInfinite());
    Ogre::Technique* none = nullptr;
    EXPECT_FALSE(sprite->renderableQueued(nullptr, 0, 0, &none, nullptr));
    canvas.destroySprite(sprite);
    EXPECT_FALSE(object->isAttached()) << "the object goes back to its owner";
    scene->destroyManualObject(object);
}
} // namespace
