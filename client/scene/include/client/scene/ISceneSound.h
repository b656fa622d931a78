#pragma once

// The scene music.
class ISceneSound
{
public:
    // Stops the current music and plays the named one in a loop.
    virtual void play(const char* name) = 0;

protected:
    ~ISceneSound() = default;
};
