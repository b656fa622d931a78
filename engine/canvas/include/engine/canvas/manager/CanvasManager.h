#pragma once
#include "engine/canvas/manager/ICanvasManager.h"

#include <map>

namespace Ogre
{
// The canvas table, main thread only. Owns every canvas it holds.
class CanvasManager : public ICanvasManager
{
public:
    CanvasManager();
    // Destroys the canvases left, in name order.
    ~CanvasManager() override;

    ICanvas* createCanvas(const TOgreName& name, bool withDefaultRenderer) override;
    void destroyCanvas(const TOgreName& name) override;
    void destroyCanvas(ICanvas* canvas) override;
    ICanvas* getCanvas(const TOgreName& name) const override;
    std::size_t getCanvasCount() const { return mCanvases.size(); }

    static CanvasManager* getSingletonPtr() { return msSingleton; }

private:
    std::map<TOgreName, ICanvas*> mCanvases;
    static CanvasManager* msSingleton;
};
} // namespace Ogre
