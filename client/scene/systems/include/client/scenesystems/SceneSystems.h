#pragma once
#include <memory>

class AutoPathFinding;
class GlobalProvider;
class RegionManager;
class SceneSound;

// The scene's systems of the running client: made by the program before the
// registry starts, handed to it as services, taken back when they go. The
// registry's start-up reads the region tables through the interface; the walk
// listens to the registry's events while it exists.
class SceneSystems
{
public:
    explicit SceneSystems(GlobalProvider& provider);
    ~SceneSystems();
    SceneSystems(const SceneSystems&) = delete;
    SceneSystems& operator=(const SceneSystems&) = delete;

private:
    GlobalProvider& m_provider;
    std::unique_ptr<SceneSound> m_sceneSound;
    std::unique_ptr<RegionManager> m_regionManager;
    std::unique_ptr<AutoPathFinding> m_autoPathFinding;
};
