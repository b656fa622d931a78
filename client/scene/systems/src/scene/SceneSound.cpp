#include "client/scenesystems/scene/SceneSound.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/scene/IGameWorld3d.h"
#include "client/scene/IMapCfg.h"
#include "client/scene/MapInfo.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "engine/display/sound/ISoundManagerWrapper.h"

SceneSound::SceneSound(IGlobalProvider& provider, SoundManagerSource source)
    : m_provider(provider), m_source(std::move(source))
{
}

Ogre::ISoundManagerWrapper* SceneSound::soundManager()
{
    if (m_source)
        return m_source();
    IGameWorld3d* world = m_provider.getGameWorld3d();
    Ogre::IDisplayLayer* layer = world ? world->getDisplayLayer() : nullptr;
    return layer ? layer->getSoundManagerWrapper() : nullptr;
}

void SceneSound::play(const char* name)
{
    stop();
    if (!name)
        return;
    Ogre::ISoundManagerWrapper* manager = soundManager();
    if (!manager)
    {
        // Said once: every map change would repeat it.
        if (!m_silenceReported)
            TESSEL_LOG(::Client::instance(), Tessel::LOG_N, "SceneSound::play no sound manager: the scene stays silent (%s)",
                       name);
        m_silenceReported = true;
        return;
    }
    m_sound = manager->play2D(name, true, true, true, nullptr);
    if (!m_sound)
        return;
    m_owner = manager;
    m_sound->setVolume(m_volume);
}

void SceneSound::playForMap(std::int32_t mapId)
{
    stop();
    IMapCfg* maps = m_provider.getMapCfg();
    const MapInfo* map = maps ? maps->find(mapId) : nullptr;
    if (map)
        play(map->sceneMusic.c_str());
}

bool SceneSound::stop()
{
    if (m_sound && m_owner)
        m_owner->destroySound(m_sound);
    m_sound = nullptr;
    m_owner = nullptr;
    return true;
}

void SceneSound::setVolume(float volume)
{
    m_volume = volume;
    if (m_sound)
        m_sound->setVolume(volume);
}
