#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class ICanvas;

// Creates, finds and destroys the canvases of the 2D layers by name.
class ICanvasManager : public Ext::GeneralAllocatedObject
{
public:
    ICanvasManager();
    virtual ~ICanvasManager();

    // With the default renderer the canvas owns a renderer of 1024 vertices and 4096
    // indices. A name in use raises ItemIdentityException; the first canvas stays.
    virtual ICanvas* createCanvas(const TOgreName& name, bool withDefaultRenderer) = 0;
    virtual void destroyCanvas(const TOgreName& name) = 0;
    virtual void destroyCanvas(ICanvas* canvas) = 0;
    virtual ICanvas* getCanvas(const TOgreName& name) const = 0;

    static ICanvasManager* getSingletonPtr() { return msSingleton; }

private:
    static ICanvasManager* msSingleton;
};
} // namespace Ogre
