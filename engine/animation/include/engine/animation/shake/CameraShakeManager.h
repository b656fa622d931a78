#pragma once
#include "engine/animation/shake/CameraShakePara.h"

#include <vector>

namespace Ogre
{
class CameraShake;

// Owns the live camera shakes and switches them all on or off at once.
class CameraShakeManager
{
public:
    CameraShakeManager();
    ~CameraShakeManager();
    CameraShakeManager(const CameraShakeManager&) = delete;
    CameraShakeManager& operator=(const CameraShakeManager&) = delete;

    static CameraShakeManager* getSingletonPtr() { return msSingleton; }

    // Initialised and switched off, parts included: the caller switches it on by the
    // manager's flag.
    CameraShake* createCameraShake(const std::vector<CameraShakePara>& params);
    // A shake this manager does not hold is ignored.
    void destroyCameraShake(CameraShake* shake);
    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    std::size_t getNumCameraShakes() const { return mShakes.size(); }

private:
    std::vector<CameraShake*> mShakes;
    bool mEnabled = true;
    static CameraShakeManager* msSingleton;
};
} // namespace Ogre
