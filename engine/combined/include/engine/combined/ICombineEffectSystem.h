#pragma once

namespace Ogre
{
class IDisplayLayer;

// The combined-effect system as the display layer starts it. It registers itself when
// its plug-in builds it; until then there is none.
class ICombineEffectSystem
{
public:
    ICombineEffectSystem() { slot() = this; }
    virtual ~ICombineEffectSystem()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    static ICombineEffectSystem* getSingletonPtr() { return slot(); }

    virtual void setDisplayLayer(IDisplayLayer* displayLayer) = 0;

private:
    static ICombineEffectSystem*& slot()
    {
        static ICombineEffectSystem* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
