#pragma once
// A scene with a real scene manager (no render system) for the parts of a 2D scene.
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <memory>
#include <string>
#include <vector>

class SceneStub : public Ogre::IScene2D
{
public:
    Ogre::SceneManager* getSceneManager() const override { return manager; }
    Ogre::Coordinate2D* getCoordinate() const override { return &coordinate; }
    Ogre::Vector2 getPixelSize() const override { return pixelSize; }
    Ogre::StaticBlock* getExtentBlock() const override { return extentBlock; }
    Ogre::StaticBlock* getStaticBlock() const override { return staticBlock; }
    Ogre::ICameraAreaManager* getCameraAreaManager() const override { return cameraAreas; }
    Ogre::ILayerManager* getLayerManager() const override { return layers; }
    Ogre::IScene2DNavigator* getNavigator() const override { return nullptr; }
    Ogre::ICanvasRenderer* getCanvasRenderer() const override { return renderer; }
    void addStandAnimation(Ogre::MovableObject* object) override { standAdded.push_back(object); }
    void removeStandAnimation(Ogre::MovableObject* object) override { standRemoved.push_back(object); }
    Ogre::DataStreamPtr openFile(const std::string&) override { return Ogre::DataStreamPtr(); }
    void closeFile(const std::string&) override {}

    Ogre::SceneManager* manager = nullptr;
    Ogre::Vector2 pixelSize{1024, 1024};
    Ogre::StaticBlock* extentBlock = nullptr;
    Ogre::StaticBlock* staticBlock = nullptr;
    Ogre::ICameraAreaManager* cameraAreas = nullptr;
    Ogre::ILayerManager* layers = nullptr;
    Ogre::ICanvasRenderer* renderer = nullptr;
    std::vector<Ogre::MovableObject*> standAdded;
    std::vector<Ogre::MovableObject*> standRemoved;
    mutable Ogre::Coordinate2D coordinate{Ogre::Vector2(512, 512), Ogre::Vector2::ZERO, Ogre::Vector2(8, 16)};
};

struct SceneFixture
{
    SceneFixture()
    {
        Ogre::MaterialManager::getSingleton().initialise();
        manager = root->createSceneManager();
        scene.manager = manager;
    }
    std::unique_ptr<Ogre::Root> root{new Ogre::Root("", "", "")};
    Ogre::DefaultHardwareBufferManager buffers;
    Ogre::SceneManager* manager = nullptr;
    SceneStub scene;
};
