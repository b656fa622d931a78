#pragma once
#include <cstdint>

namespace Ogre
{
// The effect manager's and effect pool's settings and figures. The library registers
// itself when its plug-in builds it; until then there is none.
class IEffectSystem
{
public:
    IEffectSystem() { slot() = this; }
    virtual ~IEffectSystem()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    static IEffectSystem* getSingletonPtr() { return slot(); }

    virtual void setPoolSize(int size) = 0;
    virtual void setPoolCacheTime(float seconds) = 0;
    virtual void setParticleEmissionScale(float scale) = 0;
    virtual std::uint32_t getPoolCachedCount() const = 0;
    virtual std::uint32_t getPoolHits() const = 0;
    virtual std::uint32_t getPoolMisses() const = 0;

private:
    static IEffectSystem*& slot()
    {
        static IEffectSystem* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
