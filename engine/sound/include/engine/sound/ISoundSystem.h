#pragma once
#include <cstdint>

namespace Ogre
{
// The sound system as the display layer drives it. It registers itself when its plug-in
// builds it; until then there is none.
class ISoundSystem
{
public:
    ISoundSystem() { slot() = this; }
    virtual ~ISoundSystem()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    static ISoundSystem* getSingletonPtr() { return slot(); }

    virtual void update(float seconds) = 0;
    virtual void setHearingRange(float range) = 0;
    virtual void setAttenuation(int left, int right, int back) = 0;
    virtual std::uint32_t getLoadedSoundCount() const = 0;
    virtual std::uint32_t getSoundCount() const = 0;
    virtual std::uint32_t getPlayerCount() const = 0;

private:
    static ISoundSystem*& slot()
    {
        static ISoundSystem* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
