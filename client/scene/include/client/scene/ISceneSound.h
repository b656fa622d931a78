#pragma once

// The scene music.
class ISceneSound
{
public:
    // Stops the current music and plays the named one in a loop.
    virtual void play(const char* name) = 0;
    // Stops the music; false while the sound layer cannot (the caller logs).
    virtual bool stop() { return false; }

protected:
    ~ISceneSound() = default;
};
