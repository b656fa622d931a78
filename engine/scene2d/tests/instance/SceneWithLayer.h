#pragma once
// A scene with one layer "props" whose canvas is real, the object resource manager and
// the property system: what object instances need to build their sprites.
#include "RenderTestSupport.h"
#include "../block/SceneStub.h"

#include "engine/canvas/manager/CanvasManager.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/scene2d/layer/LayerManager.h"
#include "engine/scene2d/resource/ObjectResourceManager.h"

#include <gtest/gtest.h>

#include <OgreMaterialManager.h>

#include <memory>

namespace InstanceTest
{
using namespace Ogre;

struct NoPixels : public ManualResourceLoader
{
    void loadResource(Ogre::Resource*) override {}
};

struct SceneWithLayer : public ::testing::Test
{
    NoPixels noPixels;
    RenderTest::OgreSetup ogre;
    PropertySystem properties;
    std::unique_ptr<ObjectResourceManager> resources{new ObjectResourceManager()};
    CanvasManager canvases;
    SceneStub scene;
    std::unique_ptr<LayerManager> layers;

    SceneWithLayer()
    {
        MaterialManager::getSingleton().initialise();
        layers.reset(new LayerManager(&scene));
        scene.layers = layers.get();
        layers->CreateLayer(TOgreName("props"));
    }
    ~SceneWithLayer() override
    {
        layers.reset();
        resources.reset();
    }

};
} // namespace InstanceTest
