#include "SceneWithLayer.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/manager/CanvasManager.h"
#include "engine/canvas/sprite/LineSprite.h"
#include "engine/canvas/sprite/MaterialRectSprite.h"
#include "engine/canvas/sprite/RectSprite.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/ObjectBag.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/resource/ResourceLoaderObject.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/instance/ImageObjectHitTestUserData.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/instance/ObjectInstanceFactory.h"
#include "engine/scene2d/instance/ThreeDObjectInstanceKinds.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/resource/MaterialObjectResource.h"
#include "engine/scene2d/resource/ObjectResourceManager.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"

#include <gtest/gtest.h>

#include <OgreException.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
using namespace Ogre;
using Serialiser = Ext::StreamSerialiser;

struct InstanceFixture : public InstanceTest::SceneWithLayer
{
    // A static image resource over a declared texture of that size.
    StaticImageObjectResource& image(const std::string& name, const Vector2& size, const Vector2& anchor,
                                     std::initializer_list<Segment> segments)
    {
        const std::string texture = name + ".png";
        // Textures load without a render system only as manual ones.
        TexturePtr declared = ogre.textures.create(texture, Ext::ResourceManagerHelper::getGroup(), true, &noPixels);
        declared->setWidth(std::uint32_t(size.x));
        declared->setHeight(std::uint32_t(size.y));
        ResourcePtr made = resources->createManual(TOgreName(name), TOgreName("StaticImageObjectResource"));
        auto& resource = static_cast<StaticImageObjectResource&>(*made);
        resource.setTextureName(TOgreName(texture));
        resource.setAnchor(anchor);
        resource.setSegmentCount(0);
        for (const Segment& segment : segments)
        {
            resource.setSegmentCount(resource.getSegmentCount() + 1);
            const_cast<Segment&>(*resource.getSegment(resource.getSegmentCount() - 1)) = segment;
        }
        return resource;
    }

    template <class T> std::unique_ptr<T> placed(const std::string& name, const std::string& resource, const Vector2& at)
    {
        std::unique_ptr<T> instance(new T(TOgreName(name), TOgreName(resource)));
        instance->setLayerName(TOgreName("props"));
        instance->setPixelPosition(at);
        instance->setScene(&scene);
        return instance;
    }

    // The object as a layer node's postload data.
    static DataStreamPtr postloadData(OgreObject& object)
    {
        DataStreamPtr data(new DynamicMemoryDataStream(256));
        {
            Stream writer(data, Serialiser::ENDIAN_LITTLE, false);
            object.addToStream(writer, 1);
            EXPECT_TRUE(writer.saveObjects());
        }
        data->seek(0);
        return data;
    }

    // Bytes as an object-graph entry: key, name, then the body.
    static DataStreamPtr entry(const std::function<void(Serialiser&)>& body)
    {
        DataStreamPtr out(new DynamicMemoryDataStream(256));
        {
            Serialiser s(out);
            // A leading chunk puts the stream header first, as in a whole object stream.
            s.writeChunkBegin(makeIdentifier("LEAD"), 1);
            s.writeChunkEnd(makeIdentifier("LEAD"));
            const std::uint32_t key = 1;
            s.write(&key);
            s.writeName(TOgreName("tree"));
            body(s);
        }
        out->seek(0);
        return out;
    }

    template <class T> OgreObject* read(const DataStreamPtr& data)
    {
        Serialiser serialiser(data);
        serialiser.readChunkBegin();
        serialiser.readChunkEnd(makeIdentifier("LEAD"));
        Stream stream(serialiser);
        ObjectInstanceFactory<T> factory;
        return factory.createAndLoad(stream);
    }
};

TEST_F(InstanceFixture, PixelPositionsRoundHalvesAwayFromZero)
{
    const struct
    {
        Vector2 in, out;
    } cases[] = {{{2.5f, -2.5f}, {3, -3}}, {{0.49f, -0.49f}, {0, 0}}, {{-0.5f, 0.5f}, {-1, 1}}, {{7.2f, -7.7f}, {7, -8}}};
    StaticImageObjectInstance instance(TOgreName("tree"), TOgreName("StaticImageObjectResource.tree"));
    for (const auto& c : cases)
    {
        instance.setPixelPosition(c.in);
        EXPECT_EQ(c.out, instance.getPixelPosition()) << c.in;
    }
    // Through the property the same rounding applies.
    instance.setPropertyText("PixelPosition", "1.5 -1.5");
    EXPECT_EQ(Vector2(2, -2), instance.getPixelPosition());
    EXPECT_EQ("", instance.getPropertyText("NoSuchProperty"));
    instance.setPropertyText("Scale", "2 3 1");
    EXPECT_EQ(Vector3(2, 3, 1), instance.getScale());
}

TEST_F(InstanceFixture, SavedInstanceReadsBackAndOldRecordsConvert)
{
    auto instance = placed<StaticImageObjectInstance>("tree", "StaticImageObjectResource.tree", Vector2(-40, 75));
    instance->setScale(Vector3(2, 1, 1));
    std::unique_ptr<OgreObject> copy(instance->clone());
    auto* back = StaticImageObjectInstance::castFrom(copy.get());
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(TOgreName("tree"), back->getName());
    EXPECT_EQ(TOgreName("StaticImageObjectResource.tree"), back->getResourceName());
    EXPECT_EQ(Vector2(-40, 75), back->getPixelPosition());
    EXPECT_EQ(TOgreName("props"), back->getLayerName());
    EXPECT_EQ(Vector3(2, 1, 1), back->getScale());

    // Version 1 held the position as floats.
    std::unique_ptr<OgreObject> v1(read<StaticImageObjectInstance>(entry([](Serialiser& s) {
        s.writeChunkBegin(makeIdentifier("2DOI"), 1);
        s.writeName(TOgreName("tree"));
        s.writeName(TOgreName("StaticImageObjectResource.tree"));
        s.writeName(TOgreName());
        const Vector2 position(1.5f, 2.5f);
        s.write(&position);
        s.writeName(TOgreName("props"));
        s.writeChunkEnd(makeIdentifier("2DOI"));
    })));
    ASSERT_NE(nullptr, v1);
    EXPECT_EQ(Vector2(2, 3), static_cast<ObjectInstance*>(v1.get())->getPixelPosition());

    // The chunkless form holds a world position, converted when the scene is known.
    std::unique_ptr<OgreObject> old(read<StaticImageObjectInstance>(entry([](Serialiser& s) {
        s.writeName(TOgreName("tree"));
        s.writeName(TOgreName("StaticImageObjectResource.tree"));
        s.writeName(TOgreName());
        const Vector2 world(10, 20);
        s.write(&world);
        s.writeName(TOgreName("nowhere"));
    })));
    ASSERT_NE(nullptr, old);
    auto* oldInstance = static_cast<ObjectInstance*>(old.get());
    EXPECT_EQ(Vector2(0, 0), oldInstance->getPixelPosition());
    oldInstance->setScene(&scene);
    const Vector2 expected = scene.coordinate.worldToPixel(Vector2(10, 20));
    EXPECT_EQ(Vector2(Real(ObjectInstance::nearestPixel(expected.x)), Real(ObjectInstance::nearestPixel(expected.y))),
              oldInstance->getPixelPosition());
}

TEST_F(InstanceFixture, NewerRecordsAreRefusedNotMisread)
{
    const struct
    {
        const char* chunk;
        std::uint16_t version;
    } cases[] = {{"2DOI", 3}, {"IMOI", 2}};
    for (const auto& c : cases)
    {
        const std::string chunk = c.chunk;
        const std::uint16_t version = c.version;
        std::unique_ptr<OgreObject> object(read<StaticImageObjectInstance>(entry([&](Serialiser& s) {
            if (chunk == "IMOI")
            {
                s.writeChunkBegin(makeIdentifier("2DOI"), 2);
                s.writeName(TOgreName("tree"));
                s.writeName(TOgreName("StaticImageObjectResource.tree"));
                s.writeName(TOgreName());
                const std::int32_t pixel[2] = {1, 2};
                s.write(pixel, 2);
                s.writeName(TOgreName("props"));
                s.writeChunkEnd(makeIdentifier("2DOI"));
            }
            s.writeChunkBegin(makeIdentifier(chunk.c_str()), version);
            const Vector3 scale(5, 5, 5);
            s.write(&scale);
            s.writeChunkEnd(makeIdentifier(chunk.c_str()));
        })));
        EXPECT_EQ(nullptr, object) << chunk;
    }
    EXPECT_FALSE(ogre.linesStarting("[2D] object instance \"tree\" refused").empty());
}

TEST_F(InstanceFixture, SegmentsBecomeSpritesOrderedByTheirDepthLines)
{
    image("StaticImageObjectResource.house", Vector2(100, 50), Vector2(-50, 0), {{0, 1, 0.2f}});
    auto house = placed<StaticImageObjectInstance>("house", "StaticImageObjectResource.house", Vector2(300, 120));
    ASSERT_TRUE(house->initialise());
    ASSERT_EQ(1u, house->getSprites().size());
    auto* sprite = static_cast<RectSprite*>(house->getSprites()[0]);
    EXPECT_EQ(Vector2(-50, 0), sprite->getCorner0());
    EXPECT_EQ(Vector2(50, 50), sprite->getCorner1());
    EXPECT_NEAR(-0.004999f, sprite->getUV0().x, 1e-6f);
    EXPECT_NEAR(-0.009998f, sprite->getUV0().y, 1e-6f);
    EXPECT_NEAR(0.995001f, sprite->getUV1().x, 1e-6f);
    EXPECT_NEAR(0.990002f, sprite->getUV1().y, 1e-6f);
    EXPECT_EQ(120 + 10, sprite->getZOrder());
    EXPECT_EQ(Vector2(300, 120), sprite->getPosition());
    EXPECT_EQ(0x20000u, sprite->getQueryFlags());

    // A second initialise builds nothing more; a rebuild takes new names.
    const TOgreName first = sprite->getName();
    ASSERT_TRUE(house->initialise());
    EXPECT_EQ(1u, house->getSprites().size());
    house->uninitialise();
    EXPECT_TRUE(house->getSprites().empty());
    ASSERT_TRUE(house->initialise());
    EXPECT_NE(first, house->getSprites()[0]->getName());

    image("StaticImageObjectResource.hall", Vector2(200, 100), Vector2(0, 0), {{0, 0.5f, 0.1f}, {0.5f, 0.5f, 0.9f}});
    auto hall = placed<StaticImageObjectInstance>("hall", "StaticImageObjectResource.hall", Vector2(0, 40));
    ASSERT_TRUE(hall->initialise());
    ASSERT_EQ(2u, hall->getSprites().size());
    EXPECT_EQ(40 + 10, hall->getSprites()[0]->getZOrder());
    EXPECT_EQ(40 + 90, hall->getSprites()[1]->getZOrder());
    EXPECT_EQ(Vector2(100, 0), static_cast<RectSprite*>(hall->getSprites()[1])->getCorner0());
}

TEST_F(InstanceFixture, InitialiseRefusesMissingOrMistypedResources)
{
    auto missing = placed<StaticImageObjectInstance>("ghost", "NoSuchClass.ghost", Vector2(0, 0));
    try
    {
        missing->initialise();
        ADD_FAILURE() << "no exception";
    }
    catch (const Exception& error)
    {
        EXPECT_NE(std::string::npos, error.getDescription().find("NoSuchClass"));
    }
    EXPECT_FALSE(missing->isInitialised());

    image("StaticImageObjectResource.rock", Vector2(10, 10), Vector2(0, 0), {{0, 1, 0}});
    auto mistyped = placed<MaterialObjectInstance>("rock", "StaticImageObjectResource.rock", Vector2(0, 0));
    try
    {
        mistyped->initialise();
        ADD_FAILURE() << "no exception";
    }
    catch (const InvalidParametersException& error)
    {
        EXPECT_EQ("不正确的类型:StaticImageObjectResource,name:StaticImageObjectResource.rock", error.getDescription());
        EXPECT_EQ("MaterialObjectInstance::initialise", error.getSource());
    }
    EXPECT_FALSE(mistyped->isInitialised());
}

TEST_F(InstanceFixture, HitTestLinesFollowTheSegments)
{
    image("StaticImageObjectResource.wall", Vector2(90, 30), Vector2(-45, 0),
          {{0, 0.3f, 0.5f}, {0.3f, 0.3f, 0.5f}, {0.6f, 0.4f, 1}});
    auto wall = placed<StaticImageObjectInstance>("wall", "StaticImageObjectResource.wall", Vector2(10, 10));
    ASSERT_TRUE(wall->initialise());
    wall->createHitTestLines();
    const auto& lines = wall->getHitTestLines();
    ASSERT_EQ(9u, lines.size());
    const char* names[] = {"wall_zLayer_0", "wall_start_0", "wall_end_0", "wall_zLayer_1", "wall_start_1",
                           "wall_end_1",    "wall_zLayer_2", "wall_start_2", "wall_end_2"};
    for (std::size_t i = 0; i < 9; ++i)
    {
        EXPECT_EQ(TOgreName(names[i]), lines[i]->getName());
        EXPECT_FALSE(lines[i]->isVisible());
        auto* data = any_cast<ImageObjectHitTestUserData*>(lines[i]->getUserAny());
        EXPECT_EQ(wall.get(), data->owner);
        EXPECT_EQ(std::int32_t(i / 3), data->index);
    }
    wall->setHitTestVisible(true);
    EXPECT_TRUE(lines[4]->isVisible());
    // Rebuilding keeps the lines; destroying removes them from the canvas.
    ICanvas* canvas = layers->getLayer(TOgreName("props"))->getCanvas();
    wall->destroyHitTestLines();
    EXPECT_EQ(nullptr, canvas->getSprite(TOgreName("wall_end_2")));

    image("StaticImageObjectResource.bare", Vector2(10, 10), Vector2(0, 0), {});
    auto bare = placed<StaticImageObjectInstance>("bare", "StaticImageObjectResource.bare", Vector2(0, 0));
    ASSERT_TRUE(bare->initialise());
    bare->createHitTestLines();
    EXPECT_TRUE(bare->getHitTestLines().empty());
}

TEST_F(InstanceFixture, StampWritesTheFootprintRoundedToCells)
{
    // One cell whose pixel point is the world point (3.6, 1.2): rounding gives column 4,
    // where truncating would give 3. A cell far outside the grid writes nothing.
    StaticImageObjectResource& resource = image("StaticImageObjectResource.post", Vector2(8, 8), Vector2(0, 0), {{0, 1, 0}});
    IDynamicBlock& footprint = *resource.getDynamicBlock();
    footprint.setCellSize(scene.coordinate.worldToPixel(Vector2(3.6f, 1.2f)));
    DynamicBlockData cell;
    cell.x = 1;
    cell.y = 1;
    cell.flags = 0x0f;
    footprint.addCell(cell);
    cell.x = 100;
    footprint.addCell(cell);
    auto post = placed<StaticImageObjectInstance>("post", "StaticImageObjectResource.post", Vector2(0, 0));
    ASSERT_TRUE(post->initialise());
    StaticBlock block;
    block.create(8, 8);
    post->stampDynamicBlock(block);
    ASSERT_NE(nullptr, block.getCell(4, 1));
    EXPECT_EQ(0x0f, *block.getCell(4, 1));
    EXPECT_EQ(0, *block.getCell(3, 1));
    std::size_t written = 0;
    for (std::size_t i = 0; i < 64; ++i)
        written += *block.getCellByIndex(i) != 0;
    EXPECT_EQ(1u, written);
}

TEST_F(InstanceFixture, ThreeDNodeIsPlacedOnlyAfterAChange)
{
    MeshObjectInstance hero(TOgreName("hero"), TOgreName("MeshObjectResource.hero"));
    hero.setScene(&scene);
    hero.setPixelPosition(Vector2(64, 32));
    SceneNode node(nullptr);
    hero.updateNode(&node);
    const Vector2 world = scene.coordinate.pixelToWorld(Vector2(64, 32));
    EXPECT_EQ(Vector3(world.x, 0, world.y), node.getPosition());
    EXPECT_FALSE(hero.isTransformDirty());
    node.setPosition(Vector3(1, 2, 3));
    hero.updateNode(&node);
    EXPECT_EQ(Vector3(1, 2, 3), node.getPosition());
    hero.setPropertyText("Scale", "2 2 2");
    EXPECT_TRUE(hero.isTransformDirty());
    hero.updateNode(&node);
    EXPECT_EQ(Vector3(2, 2, 2), node.getScale());
}
} // namespace

namespace
{
TEST_F(InstanceFixture, AnObjectWhoseResourceIsMissingStaysOnTheMapUndrawn)
{
    StaticImageObjectInstance ghost(TOgreName("ghost"), TOgreName("NoSuchClass.ghost"));
    ghost.setLayerName(TOgreName("props"));
    Scene2DObjectNode node(&scene);
    node.setPostloadData(postloadData(ghost));
    node.setActive(true);
    ASSERT_TRUE(node.preload(true));
    ASSERT_TRUE(node.loadResources(true));
    EXPECT_NO_THROW(EXPECT_TRUE(node.createObject()));
    auto* built = StaticImageObjectInstance::castFrom(node.getObject());
    ASSERT_NE(nullptr, built);
    EXPECT_FALSE(built->isInitialised());
    EXPECT_FALSE(ogre.linesStarting("[2D] object \"ghost\" not drawn").empty());
}

TEST_F(InstanceFixture, AWrittenInstanceListsItsResourceOnceAsAShareLoader)
{
    image("StaticImageObjectResource.elm", Vector2(20, 40), Vector2(0, 0), {{0, 1, 0.5f}});
    auto first = placed<StaticImageObjectInstance>("elm1", "StaticImageObjectResource.elm", Vector2(0, 0));
    auto second = placed<StaticImageObjectInstance>("elm2", "StaticImageObjectResource.elm", Vector2(40, 0));
    ASSERT_TRUE(first->initialise());
    ASSERT_TRUE(second->initialise());
    DataStreamPtr data(new DynamicMemoryDataStream(256));
    Stream writer(data, Serialiser::ENDIAN_LITTLE, false);
    first->addToStream(writer, 1);
    second->addToStream(writer, 1);
    std::size_t loaders = 0;
    for (const ObjectBag& entry : writer.getBag())
    {
        if (auto* loader = ResourceLoaderObject::castFrom(entry.object))
        {
            ++loaders;
            EXPECT_TRUE(entry.shared);
            EXPECT_EQ(0, entry.include);
            EXPECT_EQ(first->getResource(), loader->getResource());
        }
    }
    EXPECT_EQ(1u, loaders);
    ResourceLoaderObject::releaseLoaders(writer);
}
} // namespace

namespace
{
class FileList : public ReferanceResourceVisitor
{
public:
    void visit(Ext::Resource*, Ext::Resource* resource, int depth) override
    {
        resources.push_back(resource->getName().toString() + "@" + std::to_string(depth));
    }
    void visitFile(Ext::Resource*, const TOgreName& file, int depth) override
    {
        files.push_back(file.toString() + "@" + std::to_string(depth));
    }
    std::vector<std::string> resources;
    std::vector<std::string> files;
};

// A layer reports the files of its objects: a loaded one as it is, one still saved built for the report.
TEST_F(InstanceFixture, ALayersReferencedFilesIncludeItsObjectsResources)
{
    image("StaticImageObjectResource.elm", Vector2(20, 40), Vector2(0, 0), {{0, 1, 0.5f}});
    image("StaticImageObjectResource.oak", Vector2(20, 40), Vector2(0, 0), {{0, 1, 0.5f}});
    auto* layer = dynamic_cast<Layer*>(layers->getLayer(TOgreName("props")));
    ASSERT_NE(nullptr, layer);

    StaticImageObjectInstance* live =
        new StaticImageObjectInstance(TOgreName("elm1"), TOgreName("StaticImageObjectResource.elm"));
    live->setLayerName(TOgreName("props"));
    live->setScene(&scene);
    ASSERT_TRUE(live->initialise());
    std::unique_ptr<Scene2DObjectNode> liveNode(new Scene2DObjectNode(&scene, live));
    layer->addObject(liveNode.get());

    StaticImageObjectInstance saved(TOgreName("oak1"), TOgreName("StaticImageObjectResource.oak"));
    saved.setLayerName(TOgreName("props"));
    auto* later = new Scene2DObjectNode(&scene);
    later->setBounds(AxisAlignedBox2D(5000, 5000, 5100, 5100));
    later->setPostloadData(postloadData(saved));
    layer->addObject(later);

    FileList list;
    layer->visitReferences(&list, nullptr, 1);
    std::sort(list.files.begin(), list.files.end());
    EXPECT_EQ(list.files, (std::vector<std::string>{"StaticImageObjectResource.elm.png@3",
                                                    "StaticImageObjectResource.oak.png@3"}));
    std::sort(list.resources.begin(), list.resources.end());
    EXPECT_EQ(list.resources, (std::vector<std::string>{"StaticImageObjectResource.elm@2",
                                                        "StaticImageObjectResource.oak@2"}));
    // Built for the report only: gone again, out of the layer's range.
    EXPECT_EQ(nullptr, later->getObject());
    EXPECT_EQ(Scene2DObjectNode::STATE_EMPTY, later->getLoadState());
    EXPECT_FALSE(later->isActive());
    EXPECT_EQ(live, liveNode->getObject()) << "a loaded object stays";
    layer->removeObject(liveNode.get());
    liveNode->unloadObject(true);
}
} // namespace
