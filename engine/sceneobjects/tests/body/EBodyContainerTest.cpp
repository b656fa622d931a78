// Body objects lending layers to the composer above them, through containers, and
// their records; container objects answering for the entity around them.
#include "EngineTestSupport.h"
#include "LoggedLines.h"
#include "PropertyTestSupport.h"

#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/sceneobjects/EBodyObject.h"
#include "engine/sceneobjects/EContainerObject.h"
#include "engine/sceneobjects/EEntityObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Ogre::EBodyLayer;
using Ogre::EBodyObject;
using Ogre::EContainerObject;
using Ogre::EEntityObject;
using Ogre::TOgreName;

using SceneObjectTest::linesWith;

namespace
{
constexpr std::uint32_t EBDO = Ogre::makeIdentifier("EBDO");

EBodyLayer* textureLayer(const char* sub, const char* texture, std::int32_t order = 0)
{
    auto* layer = new EBodyLayer();
    layer->subEntityName = TOgreName(sub);
    layer->operation = EBodyLayer::ETO_SetSubEntityTexture;
    layer->resourceName = TOgreName(texture);
    layer->layer = order;
    layer->passIndex = 0;
    layer->textureUnitIndex = 0;
    return layer;
}

// The trees own their children: the root deletes them.
struct Tree
{
    ~Tree()
    {
        for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        {
            if (Ogre::EObject* parent = (*it)->getParent())
                parent->removeChild(*it);
            delete *it;
        }
    }
    template <class T> T* add(T* object, Ogre::EObject* parent = nullptr)
    {
        owned.push_back(object);
        if (parent)
            parent->addChild(object);
        return object;
    }
    std::vector<Ogre::EObject*> owned;
};

class EBodyContainerTest : public ::testing::Test
{
protected:
    EngineTest::CapturedEngineLog m_log;
    Tree m_tree;
};
} // namespace

TEST_F(EBodyContainerTest, BodyWithoutLayersLoadsAndUnloadsUnderAnyParent)
{
    auto* entity = m_tree.add(new EEntityObject(TOgreName("e")));
    auto* loose = m_tree.add(new EBodyObject(TOgreName("loose")));
    auto* lonelyContainer = m_tree.add(new EContainerObject(TOgreName("c")));
    auto* underContainer = m_tree.add(new EBodyObject(TOgreName("b1")), lonelyContainer);
    auto* underEntity = m_tree.add(new EBodyObject(TOgreName("b2")), entity);
    for (EBodyObject* body : {loose, underContainer, underEntity})
    {
        body->prepare();
        EXPECT_TRUE(body->isApplied());
        body->unload();
        EXPECT_FALSE(body->isApplied());
    }
    EXPECT_TRUE(entity->getBodyComposer()->getRequest().layers.empty());
    EXPECT_EQ(linesWith(m_log, "EBodyObject"), 0u);
}

TEST_F(EBodyContainerTest, LayersReachTheEntityComposerThroughAContainerOnceAndComeBack)
{
    auto* entity = m_tree.add(new EEntityObject(TOgreName("e")));
    auto* container = m_tree.add(new EContainerObject(TOgreName("c")), entity);
    auto* body = m_tree.add(new EBodyObject(TOgreName("b")), container);
    body->addLayer(textureLayer("body", "armour.png"));
    body->addLayer(textureLayer("head", "helm.png", 1));
    std::vector<EBodyLayer>& lent = entity->getBodyComposer()->getRequest().layers;
    // A layer of another owner with equal fields stays when this body takes its own back.
    EBodyLayer foreign = *body->getLayers()[0];
    lent.push_back(foreign);

    body->prepare();
    body->prepare();
    ASSERT_EQ(lent.size(), 3u);
    EXPECT_EQ(lent[1].resourceName.toString(), "armour.png");
    EXPECT_EQ(lent[2].resourceName.toString(), "helm.png");
    EXPECT_EQ(lent[1].owner, body);
    EXPECT_EQ(lent[2].owner, body);

    body->unload();
    ASSERT_EQ(lent.size(), 1u);
    EXPECT_EQ(lent[0].owner, nullptr);
    body->destroyInstance();
    EXPECT_EQ(lent.size(), 1u);
}

TEST_F(EBodyContainerTest, LayersWithoutAnEntityAboveGiveOneLineAndNoComposition)
{
    auto* group = m_tree.add(new EContainerObject(TOgreName("top")));
    auto* inner = m_tree.add(new EContainerObject(TOgreName("inner")), group);
    auto* body = m_tree.add(new EBodyObject(TOgreName("b")), inner);
    body->addLayer(textureLayer("body", "armour.png"));
    body->prepare();
    EXPECT_EQ(linesWith(m_log, "has no body composer above it"), 1u);
    body->prepare();
    EXPECT_EQ(linesWith(m_log, "EBodyObject::prepare"), 1u);

    auto* loose = m_tree.add(new EBodyObject(TOgreName("loose")));
    loose->addLayer(textureLayer("body", "armour.png"));
    loose->prepare();
    EXPECT_EQ(linesWith(m_log, "is not under an entity"), 1u);
}

TEST_F(EBodyContainerTest, RecordOfEveryVersionReadsWhatItHolds)
{
    for (std::uint16_t version = 1; version <= 3; ++version)
    {
        SCOPED_TRACE(version);
        PropertyTest::MemorySerialiser memory;
        Ogre::Ext::StreamSerialiser& out = memory.writer();
        out.writeChunkBegin(EBDO, version);
        if (version >= 2)
        {
            const std::string key = "Armour";
            const std::int32_t priority = 4;
            out.write(&key);
            out.write(&priority);
        }
        const std::uint32_t count = 1;
        out.write(&count);
        const bool useIndex = true, alpha = true;
        const std::string sub = "body", texture = "red.png";
        const std::int32_t index = 2, operation = 5, order = 3;
        const std::int16_t pass = 1, unit = 2;
        out.write(&useIndex);
        out.write(&sub);
        out.write(&index);
        out.write(&operation);
        out.write(&order);
        out.write(&texture);
        out.write(&alpha);
        out.write(&pass);
        if (version >= 3)
            out.write(&unit);
        out.writeChunkEnd(EBDO);

        EBodyObject body{TOgreName("b")};
        body.loadData(memory.reader());
        EXPECT_EQ(body.getExclusiveKey().toString(), version >= 2 ? "Armour" : "");
        EXPECT_EQ(body.getExclusivePriority(), version >= 2 ? 4 : 0);
        ASSERT_EQ(body.getLayers().size(), 1u);
        const EBodyLayer& layer = *body.getLayers()[0];
        EXPECT_TRUE(layer.useIndex);
        EXPECT_EQ(layer.subEntityName.toString(), "body");
        EXPECT_EQ(layer.subEntityIndex, 2);
        EXPECT_EQ(layer.operation, 5);
        EXPECT_EQ(layer.layer, 3);
        EXPECT_EQ(layer.resourceName.toString(), "red.png");
        EXPECT_TRUE(layer.alphaTest);
        EXPECT_EQ(layer.passIndex, 1);
        EXPECT_EQ(layer.textureUnitIndex, version >= 3 ? 2 : -1);
    }
}

TEST_F(EBodyContainerTest, SavedBodyAndContainerReadBackEqual)
{
    EBodyObject body{TOgreName("b")};
    body.setExclusiveKey(TOgreName("Armour"));
    body.setExclusivePriority(-2);
    body.addLayer(textureLayer("body", "armour.png", 2));
    body.addLayer(textureLayer("", "", 0));
    PropertyTest::MemorySerialiser memory;
    body.saveData(memory.writer());
    EBodyObject copy{TOgreName("copy")};
    copy.loadData(memory.reader());
    EXPECT_EQ(copy.getExclusiveKey(), body.getExclusiveKey());
    EXPECT_EQ(copy.getExclusivePriority(), -2);
    ASSERT_EQ(copy.getLayers().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(copy.getLayers()[i]->cacheEquals(*body.getLayers()[i])) << i;

    EContainerObject container{TOgreName("c")};
    container.setExclusiveKey(TOgreName("Weapon"));
    container.setExclusivePriority(3);
    PropertyTest::MemorySerialiser boxes;
    container.saveData(boxes.writer());
    EContainerObject back{TOgreName("d")};
    back.loadData(boxes.reader());
    EXPECT_EQ(back.getExclusiveKey().toString(), "Weapon");
    EXPECT_EQ(back.getExclusivePriority(), 3);
}

TEST_F(EBodyContainerTest, DamagedLayerCountLeavesTheBodyAsItWas)
{
    PropertyTest::MemorySerialiser memory;
    Ogre::Ext::StreamSerialiser& out = memory.writer();
    out.writeChunkBegin(EBDO, 3);
    const std::string key = "K";
    const std::int32_t priority = 1;
    const std::uint32_t count = 1000000;
    out.write(&key);
    out.write(&priority);
    out.write(&count);
    out.writeChunkEnd(EBDO);
    EBodyObject body{TOgreName("b")};
    body.addLayer(textureLayer("body", "kept.png"));
    body.loadData(memory.reader());
    ASSERT_EQ(body.getLayers().size(), 1u);
    EXPECT_EQ(body.getLayers()[0]->resourceName.toString(), "kept.png");
    EXPECT_EQ(body.getExclusiveKey(), TOgreName());
    EXPECT_EQ(linesWith(m_log, "damaged \"EBDO\" chunk"), 1u);
}

TEST_F(EBodyContainerTest, ContainerAnswersForTheEntityAboveAndTheEntitiesBelow)
{
    auto* entity = m_tree.add(new EEntityObject(TOgreName("e")));
    entity->setMeshName(TOgreName("hero.mesh"));
    auto* container = m_tree.add(new EContainerObject(TOgreName("c")), entity);
    EXPECT_EQ(container->getBodyComposer(), entity->getBodyComposer());
    EXPECT_EQ(container->getMeshName().toString(), "hero.mesh");
    EXPECT_EQ(container->getEntityObject(), nullptr);
    std::vector<EEntityObject*> found;
    container->collectEntityObjects(found);
    EXPECT_TRUE(found.empty());

    // Priorities from the highest, then list order; excluded and disabled ones included.
    auto* low = m_tree.add(new EEntityObject(TOgreName("low")));
    low->setExclusiveKey(TOgreName("A"));
    low->setExclusivePriority(1);
    auto* high = m_tree.add(new EEntityObject(TOgreName("high")));
    high->setExclusiveKey(TOgreName("A"));
    high->setExclusivePriority(5);
    high->setFlag(Ogre::EObject::Excluded, true);
    auto* later = m_tree.add(new EEntityObject(TOgreName("later")));
    later->setExclusiveKey(TOgreName("A"));
    later->setExclusivePriority(1);
    later->setEnabled(false);
    container->addChild(low);
    container->addChild(high);
    container->addChild(later);
    m_tree.add(new EBodyObject(TOgreName("body")), container);
    EXPECT_EQ(container->getEntityObject(), high);
    container->collectEntityObjects(found);
    EXPECT_EQ(found, (std::vector<EEntityObject*>{high, low, later}));

    EContainerObject orphan{TOgreName("orphan")};
    EXPECT_EQ(orphan.getBodyComposer(), nullptr);
    EXPECT_EQ(orphan.getEntity(), nullptr);
    EXPECT_EQ(orphan.getMeshName(), TOgreName());
}
