#pragma once
#include "client/scene/ISceneSound.h"

#include <functional>

class IGlobalProvider;
namespace Ogre
{
class ISoundManagerWrapper;
class ISoundWrapper;
} // namespace Ogre

// The background music of the current scene through the display layer's sound manager.
class SceneSound : public ISceneSound
{
public:
    using SoundManagerSource = std::function<Ogre::ISoundManagerWrapper*()>;

    // Without a source, the sound manager of the game world's display layer.
    explicit SceneSound(IGlobalProvider& provider, SoundManagerSource source = SoundManagerSource());

    void play(const char* name) override;
    void playForMap(std::int32_t mapId) override;
    bool stop() override;
    void setVolume(float volume) override;

    float getVolume() const { return m_volume; }
    bool isPlaying() const { return m_sound != nullptr; }

private:
    Ogre::ISoundManagerWrapper* soundManager();

    IGlobalProvider& m_provider;
    SoundManagerSource m_source;
    Ogre::ISoundWrapper* m_sound = nullptr;
    // The manager that made m_sound, which alone may destroy it.
    Ogre::ISoundManagerWrapper* m_owner = nullptr;
    float m_volume = 1.0f;
    bool m_silenceReported = false;
};
