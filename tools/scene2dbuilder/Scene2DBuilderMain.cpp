// korv_scene2dbuilder <data folder> [<fuzz seed folder> | -] [<map picture folder>]
// Writes the sample scenes "Blank.s2d" and "Sample.s2d" (with its object resources
// "Sample.orb" and placed instances) with their layer, block and camera-area files into
// the data folder, seed files for the scene fuzz target into the seed folder, and with the
// folder of the sample maps' pictures the maps' scenes ("SampleTown.s2d", "SampleField.s2d").
// Beside each scene goes its transform file ("Blank.xml", ...), which takes the game's
// cells to the scene's pixels counted upwards, so that the small map works in cells.
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/stream/Stream.h"
#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/instance/ImageObjectInstanceKinds.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/resource/ObjectResourceManager.h"
#include "engine/scene2d/resource/StaticImageObjectResource.h"
#include "engine/scene2d/resource/TransformInfo.h"
#include "engine/scene2d/camera/CameraAreaManager.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/scene/Scene2DResource.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

namespace
{
using Ogre::TOgreName;
using Serialiser = Ogre::Ext::StreamSerialiser;

bool writeFile(const std::string& path, const std::function<void(Serialiser&)>& body)
{
    Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    {
        Serialiser serialiser(data);
        body(serialiser);
    }
    std::ofstream out(path, std::ios::binary);
    out << data->getAsString();
    if (!out)
    {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    std::cout << path << "\n";
    return true;
}

// The matrix M with flip(H) x M = the scene's cell-to-pixel mapping (pixel rows downwards).
bool writeTransform(const Ogre::Scene2D& scene, const std::string& folder, const std::string& name)
{
    const Ogre::Coordinate2D& coordinate = *scene.getCoordinate();
    const float far = 1000;
    const Ogre::Vector2 origin = coordinate.worldToPixel(Ogre::Vector2(0, 0));
    const Ogre::Vector2 alongX = (coordinate.worldToPixel(Ogre::Vector2(far, 0)) - origin) / far;
    const Ogre::Vector2 alongY = (coordinate.worldToPixel(Ogre::Vector2(0, far)) - origin) / far;
    const float height = scene.getPixelSize().y;
    const Ogre::Matrix3 transform(alongX.x, alongY.x, origin.x, -alongX.y, -alongY.y, height - origin.y, 0, 0, 1);
    const std::string path = folder + "/" + name + ".xml";
    if (!Ogre::writeTransformInfo(transform, path))
    {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    std::cout << path << "\n";
    return true;
}

// 2 x 2 tiles of 512 pixels; the further files are named after the scene.
Ogre::Scene2DHeader blankHeader()
{
    Ogre::Scene2DHeader header;
    header.width = 2;
    header.height = 2;
    header.tileWidth = header.tileHeight = 512;
    header.cellWidth = 8;
    header.cellHeight = 16;
    return header;
}

bool writeBlank(Ogre::Scene2DSystem& system, const std::string& folder)
{
    Ogre::Scene2D* scene = system.createScene(TOgreName("Blank"), blankHeader());
    auto* file = scene->getSceneResource();
    file->setStaticBlockFileName(TOgreName("Blank.sbsf"));
    file->setLayerManagerFileName(TOgreName("Blank.s2lm"));
    file->setCameraAreaFileName(TOgreName("Blank.carm"));

    Ogre::ILayerManager* layers = scene->getLayerManager();
    for (const char* name : {"far", "ground", "props", "near"})
        layers->CreateLayer(TOgreName(name));
    layers->getLayer(TOgreName("far"))->setParallaxFactor(Ogre::Vector2(0.5f, 0.5f));
    layers->setObjectLayer(layers->getLayer(TOgreName("ground")));
    layers->setLayerMerged(layers->getLayer(TOgreName("props")), true);

    // The extent's size, with a wall of blocked cells across the middle.
    Ogre::StaticBlock block;
    Ogre::StaticBlock* extent = scene->getExtentBlock();
    block.create(extent->getWidth(), extent->getHeight());
    for (std::int32_t column = 0; column < block.getWidth(); ++column)
        block.setCell(column, block.getHeight() / 2, 1);

    Ogre::CameraAreaManager areas;
    areas.addArea(0, 1024, 1024, 0);

    bool ok = writeFile(folder + "/Blank.s2d", [&](Serialiser& s) { file->write(s); });
    ok = writeFile(folder + "/Blank.s2lm", [&](Serialiser& s) { layers->writeLayerManager(s); }) && ok;
    ok = writeFile(folder + "/Blank.sbsf", [&](Serialiser& s) { block.save(s); }) && ok;
    ok = writeFile(folder + "/Blank.carm", [&](Serialiser& s) { areas.write(s); }) && ok;
    ok = writeTransform(*scene, folder, "Blank") && ok;
    system.destroyScene(scene);
    return ok;
}

// The sample images: name, size in pixels, anchor, depth share of the height.
struct SampleImage
{
    const char* name;
    float width, height;
    float anchorX;
    float depth;
};
const SampleImage SAMPLE_IMAGES[] = {
    {"SampleGround", 256, 256, 0, 0},
    {"SampleTownGround", 256, 256, 0, 0},
    {"SampleFieldGround", 256, 256, 0, 0},
    {"SampleTree", 64, 128, -32, 0.1f},
    {"SampleRock", 64, 32, -32, 0.5f},
};

struct NoPixels : public Ogre::ManualResourceLoader
{
    void loadResource(Ogre::Resource*) override {}
};

// Textures known by their size only: the builder reads no pixels.
class SizeOnlyTextureManager : public Ogre::DefaultTextureManager
{
    class SizeOnlyTexture : public Ogre::Texture
    {
    public:
        using Ogre::Texture::Texture;
        const Ogre::HardwarePixelBufferSharedPtr& getBuffer(size_t, size_t) override
        {
            static Ogre::HardwarePixelBufferSharedPtr none;
            return none;
        }

    protected:
        void createInternalResourcesImpl() override {}
        void freeInternalResourcesImpl() override {}
        void loadImpl() override {}
    };

protected:
    Ogre::Resource* createImpl(const Ogre::String& name, Ogre::ResourceHandle handle, const Ogre::String& group,
                               bool isManual, Ogre::ManualResourceLoader* loader, const Ogre::NameValuePairList*) override
    {
        return new SizeOnlyTexture(this, name, handle, group, isManual, loader);
    }
};

// The sample images' resources in one object file; textures of their sizes are declared so
// that the instances know their rectangles.
bool writeSampleResources(const std::string& folder)
{
    static NoPixels noPixels;
    Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(1024));
    bool ok = true;
    {
        Serialiser serialiser(data);
        Ogre::Stream graph(serialiser);
        for (const SampleImage& image : SAMPLE_IMAGES)
        {
            const std::string texture = std::string(image.name) + ".png";
            Ogre::TexturePtr declared = Ogre::TextureManager::getSingleton().create(
                texture, Ogre::RGN_DEFAULT, true, &noPixels);
            declared->setWidth(std::uint32_t(image.width));
            declared->setHeight(std::uint32_t(image.height));
            Ogre::ResourcePtr made = Ogre::IObjectResourceManager::getSingletonPtr()->createManual(
                TOgreName(std::string("StaticImageObjectResource.") + image.name), TOgreName("StaticImageObjectResource"));
            auto& resource = static_cast<Ogre::StaticImageObjectResource&>(*made);
            resource.setTextureName(TOgreName(texture));
            resource.setAnchor(Ogre::Vector2(image.anchorX, 0));
            const_cast<Ogre::Segment&>(*resource.getSegment(0)).zLayer = image.depth;
            resource.load();
            graph.addObject(&resource, false, 1);
        }
        ok = graph.save();
    }
    std::ofstream out(folder + "/Sample.orb", std::ios::binary);
    out << data->getAsString();
    if (!out || !ok)
    {
        std::cerr << "cannot write " << folder << "/Sample.orb\n";
        return false;
    }
    std::cout << folder << "/Sample.orb\n";
    return true;
}

void place(Ogre::Scene2D& scene, const char* layer, const char* image, int number, const Ogre::Vector2& pixel)
{
    auto* instance = new Ogre::StaticImageObjectInstance(
        TOgreName(std::string(image) + "_" + std::to_string(number)), TOgreName(std::string("StaticImageObjectResource.") + image));
    instance->setLayerName(TOgreName(layer));
    instance->setPixelPosition(pixel);
    instance->setScene(&scene);
    // The resource gives the instance its rectangle in the layer file.
    instance->loadResource();
    scene.getLayerManager()->getLayer(TOgreName(layer))->addObject(new Ogre::Scene2DObjectNode(&scene, instance));
}

// 8 x 8 tiles: ground images on "ground" (the object layer), trees on the merged "props",
// rocks on "near", placed on a fixed pseudo-random pattern.
bool writeSample(Ogre::Scene2DSystem& system, const std::string& folder)
{
    if (!writeSampleResources(folder))
        return false;
    Ogre::Scene2DHeader header = blankHeader();
    header.width = header.height = 8;
    Ogre::Scene2D* scene = system.createScene(TOgreName("Sample"), header);
    auto* file = scene->getSceneResource();
    file->setStaticBlockFileName(TOgreName("Sample.sbsf"));
    file->setLayerManagerFileName(TOgreName("Sample.s2lm"));
    file->setCameraAreaFileName(TOgreName("Sample.carm"));
    Ogre::ILayerManager* layers = scene->getLayerManager();
    for (const char* name : {"ground", "props", "near"})
        layers->CreateLayer(TOgreName(name));
    layers->setObjectLayer(layers->getLayer(TOgreName("ground")));
    layers->setLayerMerged(layers->getLayer(TOgreName("props")), true);

    const float size = 8 * 512;
    int number = 0;
    for (float y = 0; y < size; y += 256)
        for (float x = 128; x < size; x += 256)
            place(*scene, "ground", "SampleGround", number++, Ogre::Vector2(x - 128, y));
    std::uint32_t seed = 12345;
    auto next = [&seed](float range) {
        seed = seed * 1103515245u + 12345u;
        return float((seed >> 8) % 65536u) / 65536.0f * range;
    };
    for (int i = 0; i < 600; ++i)
        place(*scene, "props", "SampleTree", number++, Ogre::Vector2(std::floor(next(size)), std::floor(next(size))));
    for (int i = 0; i < 200; ++i)
        place(*scene, "near", "SampleRock", number++, Ogre::Vector2(std::floor(next(size)), std::floor(next(size))));

    Ogre::StaticBlock block;
    Ogre::StaticBlock* extent = scene->getExtentBlock();
    block.create(extent->getWidth(), extent->getHeight());
    Ogre::CameraAreaManager areas;
    areas.addArea(0, std::int32_t(size), std::int32_t(size), 0);

    bool ok = writeFile(folder + "/Sample.s2d", [&](Serialiser& s) { file->write(s); });
    ok = writeFile(folder + "/Sample.s2lm", [&](Serialiser& s) { layers->writeLayerManager(s); }) && ok;
    ok = writeFile(folder + "/Sample.sbsf", [&](Serialiser& s) { block.save(s); }) && ok;
    ok = writeFile(folder + "/Sample.carm", [&](Serialiser& s) { areas.write(s); }) && ok;
    ok = writeTransform(*scene, folder, "Sample") && ok;
    system.destroyScene(scene);
    return ok;
}

// The scene of a sample map: its ground in one colour, a rock on every blocked cell of the
// map's picture (the one its grid is built from) and a tree as a landmark on one cell.
struct MapScene
{
    const char* name;
    const char* ground;
    const char* picture; // file name in the picture folder
    int landmarkX, landmarkY;
};
const MapScene MAP_SCENES[] = {
    {"SampleTown", "SampleTownGround", "SampleTown.txt", 30, 20},
    {"SampleField", "SampleFieldGround", "SampleField.txt", 14, 20},
};

bool writeMapScene(Ogre::Scene2DSystem& system, const std::string& folder, const std::string& pictures,
                   const MapScene& map)
{
    std::ifstream in(pictures + "/" + map.picture);
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);)
        if (!row.empty())
            rows.push_back(row);
    if (rows.empty())
    {
        std::cerr << "cannot read " << pictures << "/" << map.picture << "\n";
        return false;
    }
    // 4 x 4 tiles: the map's middle cells, its start among them, lie inside the picture.
    Ogre::Scene2DHeader header = blankHeader();
    header.width = header.height = 4;
    const std::string name = map.name;
    Ogre::Scene2D* scene = system.createScene(TOgreName(name), header);
    auto* file = scene->getSceneResource();
    file->setStaticBlockFileName(TOgreName(name + ".sbsf"));
    file->setLayerManagerFileName(TOgreName(name + ".s2lm"));
    file->setCameraAreaFileName(TOgreName(name + ".carm"));
    Ogre::ILayerManager* layers = scene->getLayerManager();
    // The ground below everything; rocks and the landmark on the object layer, where the
    // characters stand among them (the ground's tiles there would cover the characters).
    for (const char* layer : {"ground", "near"})
        layers->CreateLayer(TOgreName(layer));
    layers->setObjectLayer(layers->getLayer(TOgreName("near")));

    const float size = 4 * 512;
    // The map's first rows lie above the picture (its cell (0, 0) at the picture's top
    // corner's world origin): the ground and the camera's area reach a tile higher, so the
    // camera centres on the start cell instead of stopping at the picture's edge.
    const float top = size + 512;
    int number = 0;
    for (float y = 0; y < top; y += 256)
        for (float x = 0; x < size; x += 256)
            place(*scene, "ground", map.ground, number++, Ogre::Vector2(x, y));
    // A cell's centre on the ground, in the scene's pixels.
    const Ogre::Coordinate2D& coordinate = *scene->getCoordinate();
    auto centre = [&coordinate](int x, int y) { return coordinate.worldToPixel(Ogre::Vector2(x + 0.5f, y + 0.5f)); };
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                place(*scene, "near", "SampleRock", number++, centre(int(x), int(y)));
    place(*scene, "near", "SampleTree", number++, centre(map.landmarkX, map.landmarkY));
    std::cout << name << ": cells (0, 0) and (20, 20) at " << centre(0, 0) << " " << centre(20, 20)
              << ", landmark at " << centre(map.landmarkX, map.landmarkY) << "\n";

    Ogre::StaticBlock block;
    Ogre::StaticBlock* extent = scene->getExtentBlock();
    block.create(extent->getWidth(), extent->getHeight());
    Ogre::CameraAreaManager areas;
    areas.addArea(0, std::int32_t(top), std::int32_t(size), 0);
    bool ok = writeFile(folder + "/" + name + ".s2d", [&](Serialiser& s) { file->write(s); });
    ok = writeFile(folder + "/" + name + ".s2lm", [&](Serialiser& s) { layers->writeLayerManager(s); }) && ok;
    ok = writeFile(folder + "/" + name + ".sbsf", [&](Serialiser& s) { block.save(s); }) && ok;
    ok = writeFile(folder + "/" + name + ".carm", [&](Serialiser& s) { areas.write(s); }) && ok;
    ok = writeTransform(*scene, folder, name) && ok;
    system.destroyScene(scene);
    return ok;
}

bool writeSeeds(Ogre::Scene2DSystem& system, const std::string& folder)
{
    Ogre::Scene2D* scene = system.createScene(TOgreName("Seeds"), blankHeader());
    Ogre::ILayerManager* layers = scene->getLayerManager();
    layers->CreateLayer(TOgreName("back"));
    layers->CreateLayer(TOgreName("front"));
    layers->getLayer(TOgreName("back"))->setOffset(Ogre::Vector2(16, 8));
    layers->getLayer(TOgreName("back"))->setUserValue(3);
    layers->setObjectLayer(layers->getLayer(TOgreName("front")));
    layers->setLayerMerged(layers->getLayer(TOgreName("back")), true);
    bool ok = writeFile(folder + "/two_layers.s2lm", [&](Serialiser& s) { layers->writeLayerManager(s); });
    ok = writeFile(folder + "/one_layer.s2dl",
                   [&](Serialiser& s) { layers->getLayer(TOgreName("back"))->writeLayer(s); }) && ok;
    system.destroyScene(scene);
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: korv_scene2dbuilder <data folder> [<fuzz seed folder> | -] [<map picture folder>]\n";
        return 2;
    }
    try
    {
        std::unique_ptr<Ogre::Root> root(new Ogre::Root("", "", ""));
        // The layers' cameras need buffers; no render system runs here.
        Ogre::DefaultHardwareBufferManager buffers;
        Ogre::MaterialManager::getSingleton().initialise();
        // The sample images are declared by size only: no pixels are read.
        SizeOnlyTextureManager textures;
        Ogre::ResourceGroupManager::getSingleton()._registerResourceManager("Texture", &textures);
        Ogre::PropertySystem properties;
        Ogre::Scene2DSystem system;
        Ogre::ObjectResourceManager resources;
        bool ok = writeBlank(system, argv[1]);
        ok = writeSample(system, argv[1]) && ok;
        if (argc > 2 && std::string(argv[2]) != "-")
            ok = writeSeeds(system, argv[2]) && ok;
        if (argc > 3)
            for (const MapScene& map : MAP_SCENES)
                ok = writeMapScene(system, argv[1], argv[3], map) && ok;
        return ok ? 0 : 1;
    }
    catch (const Ogre::Exception& error)
    {
        std::cerr << error.getFullDescription() << "\n";
        return 1;
    }
}
