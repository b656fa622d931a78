#pragma once
#include <cstdint>

// The scene music: one sound at a time, at a volume that outlives the music.
class ISceneSound
{
public:
    // Stops the current music; a null name starts none.
    virtual void play(const char* name) = 0;
    // The music of the map's row; an unknown map only stops.
    virtual void playForMap(std::int32_t mapId) = 0;
    // Silences the music; true once nothing plays.
    virtual bool stop() = 0;
    // Applies now when music plays, and to every later music.
    virtual void setVolume(float volume) = 0;

protected:
    ~ISceneSound() = default;
};
