#include "client/scenesystems/SceneSystems.h"

#include "client/core/globalprovider/GlobalProvider.h"
#include "client/scenesystems/navigation/AutoPathFinding.h"
#include "client/scenesystems/region/RegionManager.h"
#include "client/scenesystems/scene/SceneSound.h"
#include "platform/time/Clock.h"

SceneSystems::SceneSystems(GlobalProvider& provider) : m_provider(provider)
{
    GlobalServices& services = provider.services();
    m_sceneSound = std::make_unique<SceneSound>(provider);
    services.sceneSound = m_sceneSound.get();
    m_regionManager = std::make_unique<RegionManager>(
        provider, [] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); });
    services.regionManager = m_regionManager.get();
    m_autoPathFinding = std::make_unique<AutoPathFinding>(provider);
    services.autoPathFinding = m_autoPathFinding.get();
    m_autoPathFinding->subscribeEvents();
}

SceneSystems::~SceneSystems()
{
    m_autoPathFinding->unsubscribeEvents();
    GlobalServices& services = m_provider.services();
    services.autoPathFinding = nullptr;
    services.regionManager = nullptr;
    services.sceneSound = nullptr;
}
