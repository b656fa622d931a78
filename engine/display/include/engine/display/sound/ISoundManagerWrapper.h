#pragma once

namespace Ogre
{
// One playing sound of the display layer's sound manager.
class ISoundWrapper
{
public:
    virtual void setVolume(float volume) = 0;

protected:
    ~ISoundWrapper() = default;
};

// The display layer's sound manager, as the client plays through it.
class ISoundManagerWrapper
{
public:
    // Plays the named sound as a 2D sound; null when none could be made.
    virtual ISoundWrapper* play2D(const char* name, bool flagA, bool flagB, bool flagC, void* extra) = 0;
    // Stops and destroys a sound that play2D made.
    virtual void destroySound(ISoundWrapper* sound) = 0;

protected:
    ~ISoundManagerWrapper() = default;
};
} // namespace Ogre
