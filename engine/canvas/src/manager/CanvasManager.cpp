#include "engine/canvas/manager/CanvasManager.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/renderer/DefaultCanvasRenderer.h"

#include <OgreException.h>

namespace Ogre
{
ICanvasManager* ICanvasManager::msSingleton = nullptr;
CanvasManager* CanvasManager::msSingleton = nullptr;

ICanvasManager::ICanvasManager()
{
    msSingleton = this;
}

ICanvasManager::~ICanvasManager()
{
    if (msSingleton == this)
        msSingleton = nullptr;
}

CanvasManager::CanvasManager()
{
    msSingleton = this;
}

CanvasManager::~CanvasManager()
{
    for (auto& entry : mCanvases)
        delete entry.second;
    mCanvases.clear();
    if (msSingleton == this)
        msSingleton = nullptr;
}

ICanvas* CanvasManager::createCanvas(const TOgreName& name, bool withDefaultRenderer)
{
    // A second canvas of a name would leave the first one unreachable and never freed.
    if (mCanvases.count(name))
        OGRE_EXCEPT(Exception::ERR_DUPLICATE_ITEM, "Item with name: " + name.toString() + " already exists!",
                    "CanvasManager::createCanvas");
    Canvas* canvas = new Canvas(name);
    if (withDefaultRenderer)
        canvas->setRenderer(new DefaultCanvasRenderer(canvas, 1024, 4096), true);
    mCanvases.emplace(name, canvas);
    return canvas;
}

void CanvasManager::destroyCanvas(const TOgreName& name)
{
    auto it = mCanvases.find(name);
    if (it == mCanvases.end())
        return;
    ICanvas* canvas = it->second;
    mCanvases.erase(it);
    delete canvas;
}

void CanvasManager::destroyCanvas(ICanvas* canvas)
{
    if (canvas)
        destroyCanvas(canvas->getName());
}

ICanvas* CanvasManager::getCanvas(const TOgreName& name) const
{
    auto it = mCanvases.find(name);
    return it == mCanvases.end() ? nullptr : it->second;
}
} // namespace Ogre
