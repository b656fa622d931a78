#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreDataStream.h>
#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include <string>

namespace Ogre
{
class Coordinate2D;
class ICameraAreaManager;
class ICanvasRenderer;
class ILayerManager;
class IScene2DNavigator;
class StaticBlock;

// One loaded 2D map as its parts see it.
class IScene2D : public OgreObject
{
    OGRE_DECLARE_CLASS(IScene2D)

public:
    ~IScene2D() override = default;
    virtual SceneManager* getSceneManager() const = 0;
    virtual Coordinate2D* getCoordinate() const = 0;
    // Width and height in tiles times the tile size.
    virtual Vector2 getPixelSize() const = 0;
    virtual StaticBlock* getExtentBlock() const = 0;
    virtual StaticBlock* getStaticBlock() const = 0;
    virtual ICameraAreaManager* getCameraAreaManager() const = 0;
    virtual ILayerManager* getLayerManager() const = 0;
    virtual IScene2DNavigator* getNavigator() const = 0;
    virtual ICanvasRenderer* getCanvasRenderer() const = 0;
    // The "Stand" animation of an entity standing in the scene runs with the scene.
    virtual void addStandAnimation(MovableObject* object) = 0;
    virtual void removeStandAnimation(MovableObject* object) = 0;
    // The scene's data files by base name; null when there is no such file.
    virtual DataStreamPtr openFile(const std::string& name) = 0;
    virtual void closeFile(const std::string& name) = 0;
};
} // namespace Ogre
