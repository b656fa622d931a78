// korv_scene2dbuilder <data folder> [<fuzz seed folder>]
// Writes the sample scene "Blank.s2d" with its layer, block and camera-area files into the
// data folder, and seed files for the scene fuzz target into the seed folder.
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/scene2d/block/StaticBlock.h"
#include "engine/scene2d/camera/CameraAreaManager.h"
#include "engine/scene2d/layer/Layer.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/scene/Scene2D.h"
#include "engine/scene2d/scene/Scene2DResource.h"
#include "engine/scene2d/system/Scene2DSystem.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>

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
        std::cerr << "usage: korv_scene2dbuilder <data folder> [<fuzz seed folder>]\n";
        return 2;
    }
    try
    {
        std::unique_ptr<Ogre::Root> root(new Ogre::Root("", "", ""));
        // The layers' cameras need buffers; no render system runs here.
        Ogre::DefaultHardwareBufferManager buffers;
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::Scene2DSystem system;
        bool ok = writeBlank(system, argv[1]);
        if (argc > 2)
            ok = writeSeeds(system, argv[2]) && ok;
        return ok ? 0 : 1;
    }
    catch (const Ogre::Exception& error)
    {
        std::cerr << error.getFullDescription() << "\n";
        return 1;
    }
}
