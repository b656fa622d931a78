// Transports: a path of key points played as a node animation by an injected clock,
// the key points reported on the way, and the controller that hands out their ids.
#include "EngineTestSupport.h"
#include "LoggedLines.h"

#include "engine/sceneobjects/TransportController.h"
#include "engine/sceneobjects/TransportObject.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Ogre::tagITRANSPORTPOINT;
using Ogre::TransportInfo;
using Ogre::Vector3;

namespace
{
struct Heard : Ogre::ITransportKeyPointListener
{
    void onKeyPoint(const KeyPoint& reached) override { ids.push_back(reached.id); }
    std::vector<int> ids;
};

std::vector<tagITRANSPORTPOINT> path(std::initializer_list<Vector3> positions)
{
    std::vector<tagITRANSPORTPOINT> points;
    for (const Vector3& p : positions)
    {
        tagITRANSPORTPOINT point;
        point.id = static_cast<std::int32_t>(points.size()) + 100;
        point.type = 7;
        point.position = p;
        points.push_back(point);
    }
    return points;
}

class TransportTest : public ::testing::Test
{
protected:
    TransportTest() : m_root(new Ogre::Root("", "", ""))
    {
        m_scene = m_root->createSceneManager();
        m_node = m_scene->getRootSceneNode()->createChildSceneNode();
    }
    ~TransportTest() override
    {
        m_controller.reset();
        m_root->destroySceneManager(m_scene);
    }

    // A transport added to the controller and built over the path.
    Ogre::TransportObject* transport(const std::vector<tagITRANSPORTPOINT>& points, float speed,
                                     float ratio = 0, bool* built = nullptr)
    {
        auto* object = new Ogre::TransportObject([this] { return m_now; });
        object->create();
        std::int32_t id = 0;
        EXPECT_TRUE(m_controller->addTransport(object, id));
        TransportInfo info;
        info.id = id;
        info.speed = speed;
        info.sceneManager = m_scene;
        info.node = m_node;
        info.keyPoints = points;
        info.listener = &m_heard;
        info.startRatio = ratio;
        object->setInfo(info);
        const bool ok = object->build();
        if (built)
            *built = ok;
        else
            EXPECT_TRUE(ok);
        return object;
    }

    std::size_t linesWith(const std::string& text) { return SceneObjectTest::linesWith(m_log, text); }

    EngineTest::CapturedEngineLog m_log;
    std::unique_ptr<Ogre::Root> m_root;
    Ogre::SceneManager* m_scene = nullptr;
    Ogre::SceneNode* m_node = nullptr;
    std::unique_ptr<Ogre::TransportController> m_controller{new Ogre::TransportController()};
    std::uint64_t m_now = 10000;
    Heard m_heard;
};
} // namespace

TEST_F(TransportTest, PathBecomesAnAnimationTimedByItsLengthAndSpeed)
{
    Ogre::TransportObject* t = transport(path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), 5);
    TransportInfo info;
    t->getInfo(info);
    Ogre::Animation* animation = t->getTransportor()->getAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getName(), "Animation_" + std::to_string(info.id));
    EXPECT_FLOAT_EQ(animation->getLength(), 4.0f);
    EXPECT_EQ(animation->getInterpolationMode(), Ogre::Animation::IM_SPLINE);
    std::vector<float> times;
    for (const auto& entry : t->getTransportor()->getKeyTimes())
        times.push_back(entry.first);
    EXPECT_EQ(times, (std::vector<float>{0, 2, 4}));
    EXPECT_TRUE(m_node->getPosition().positionEquals(Vector3::ZERO));

    // Building again replaces the animation rather than adding a second.
    EXPECT_TRUE(t->build());
    EXPECT_TRUE(m_scene->hasAnimation("Animation_" + std::to_string(info.id)));
    EXPECT_EQ(m_scene->getAnimations().size(), 1u);
    EXPECT_EQ(t->getTransportor()->getKeyTimes().size(), 3u);
}

TEST_F(TransportTest, HalfwayStartReachesTheEndInHalfTheTimeTellingEachPointOnce)
{
    Ogre::TransportObject* t = transport(path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), 5, 0.5f);
    EXPECT_TRUE(m_node->getPosition().positionEquals(Vector3(10, 0, 0), 1e-3f)) << m_node->getPosition();
    EXPECT_TRUE(t->start());
    t->update(0);
    EXPECT_EQ(m_heard.ids, (std::vector<int>{101}));
    m_now += 1000;
    t->update(0);
    EXPECT_EQ(m_heard.ids, (std::vector<int>{101}));
    m_now += 1000;
    t->update(0);
    m_now += 500; // the time stops at the end
    t->update(0);
    EXPECT_TRUE(m_node->getPosition().positionEquals(Vector3(10, 10, 0), 1e-3f)) << m_node->getPosition();
    EXPECT_EQ(m_heard.ids, (std::vector<int>{101, 102}));
    // Turned along its way: the last stretch runs up +Y.
    EXPECT_GT((m_node->getOrientation() * Vector3::UNIT_X).y, 0.9f);

    // Stopped, it stays; started again, it goes back to where it started.
    t->stop();
    m_now += 1000;
    t->update(0);
    EXPECT_TRUE(m_node->getPosition().positionEquals(Vector3(10, 10, 0), 1e-3f));
    EXPECT_TRUE(t->start());
    t->update(0);
    EXPECT_TRUE(m_node->getPosition().positionEquals(Vector3(10, 0, 0), 1e-3f)) << m_node->getPosition();
}

TEST_F(TransportTest, FromTheStartTheFirstPointIsToldAtOnce)
{
    Ogre::TransportObject* t = transport(path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), 5);
    t->update(0);
    EXPECT_TRUE(m_heard.ids.empty()) << "not started";
    ASSERT_TRUE(t->start());
    t->update(0);
    EXPECT_EQ(m_heard.ids, (std::vector<int>{100}));
    m_now += 1950; // within 0.1 s of the second point: told early
    t->update(0);
    EXPECT_EQ(m_heard.ids, (std::vector<int>{100, 101}));
}

TEST_F(TransportTest, PathsWithoutAUsableDurationAreRefusedWithALine)
{
    struct Case
    {
        const char* what;
        std::vector<tagITRANSPORTPOINT> points;
        float speed;
        const char* line;
    };
    const Case cases[] = {
        {"two points", path({{0, 0, 0}, {1, 0, 0}}), 5, "关键点不足三个"},
        {"no length", path({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}), 5, "无法得到动画时长"},
        {"no speed", path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 0, "无法得到动画时长"},
        {"backwards", path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), -1, "无法得到动画时长"},
    };
    for (const Case& c : cases)
    {
        const std::size_t before = linesWith(c.line);
        bool built = true;
        Ogre::TransportObject* t = transport(c.points, c.speed, 0, &built);
        EXPECT_FALSE(built) << c.what;
        EXPECT_EQ(linesWith(c.line), before + 1) << c.what;
        EXPECT_FALSE(t->start()) << c.what;
        TransportInfo info;
        t->getInfo(info);
        EXPECT_EQ(info.keyPoints.size(), c.points.size()) << "the description keeps its points";
    }
}

TEST_F(TransportTest, TangentsAreCentralDifferencesWrappedOnClosedPaths)
{
    Ogre::Transportor open;
    TransportInfo info;
    info.keyPoints = path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    open.setup(info);
    open.computeTangents();
    const auto& o = open.getKeyPoints();
    EXPECT_EQ(o[0].direction, Vector3(5, 0, 0));
    EXPECT_EQ(o[1].direction, Vector3(5, 5, 0));
    EXPECT_EQ(o[2].direction, Vector3(0, 5, 0));

    Ogre::Transportor closed;
    info.keyPoints = path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}});
    closed.setup(info);
    closed.computeTangents();
    const auto& c = closed.getKeyPoints();
    EXPECT_EQ(c[0].direction, Vector3(0, -5, 0));
    EXPECT_EQ(c[3].direction, Vector3(0, -5, 0));

    // On the curve: the stored tangents at the ends of a stretch, the Hermite derivative inside.
    EXPECT_EQ(open.tangentAt(std::size_t(1), 0.0f), o[1].direction);
    EXPECT_EQ(open.tangentAt(std::size_t(0), 1.0f), o[1].direction);
    EXPECT_EQ(open.tangentAt(std::size_t(2), 0.3f), o[2].direction);
    const Vector3 middle =
        -1.5f * o[0].position + 1.5f * o[1].position - 0.25f * o[0].direction - 0.25f * o[1].direction;
    EXPECT_TRUE(open.tangentAt(std::size_t(0), 0.5f).positionEquals(middle, 1e-4f));
    EXPECT_TRUE(open.tangentAt(0.25f).positionEquals(middle, 1e-4f));
}

TEST_F(TransportTest, ControllerHandsOutIdsOneApartAndFindsAndRemovesByThem)
{
    std::int32_t first = 0, second = 0;
    auto* a = new Ogre::TransportObject();
    auto* b = new Ogre::TransportObject();
    ASSERT_TRUE(m_controller->addTransport(a, first));
    ASSERT_TRUE(m_controller->addTransport(b, second));
    EXPECT_EQ(second, first + 1);
    Ogre::ITransportObject* found = nullptr;
    ASSERT_TRUE(m_controller->findTransport(second, found));
    EXPECT_EQ(found, b);
    EXPECT_TRUE(m_controller->removeTransport(first));
    EXPECT_FALSE(m_controller->removeTransport(first));
    EXPECT_FALSE(m_controller->findTransport(first, found));
    EXPECT_FALSE(m_controller->findTransport(second + 1000, found));
    std::int32_t third = 0;
    ASSERT_TRUE(m_controller->addTransport(new Ogre::TransportObject(), third));
    EXPECT_EQ(third, second + 1) << "ids are never reused";
}
