#include "engine/animation/shake/CameraShakeManager.h"

#include "engine/animation/shake/CameraShake.h"

#include <algorithm>

namespace Ogre
{
CameraShakeManager* CameraShakeManager::msSingleton = nullptr;

CameraShakeManager::CameraShakeManager()
{
    msSingleton = this;
}

CameraShakeManager::~CameraShakeManager()
{
    for (CameraShake* shake : mShakes)
        delete shake;
    mShakes.clear();
    if (msSingleton == this)
        msSingleton = nullptr;
}

CameraShake* CameraShakeManager::createCameraShake(const std::vector<CameraShakePara>& params)
{
    CameraShake* shake = new CameraShake;
    shake->init(params);
    shake->setEnabled(false);
    mShakes.push_back(shake);
    return shake;
}

void CameraShakeManager::destroyCameraShake(CameraShake* shake)
{
    const auto found = std::find(mShakes.begin(), mShakes.end(), shake);
    if (found == mShakes.end())
        return;
    mShakes.erase(found);
    shake->clear();
    delete shake;
}

void CameraShakeManager::setEnabled(bool enabled)
{
    mEnabled = enabled;
    for (CameraShake* shake : mShakes)
        shake->setEnabled(enabled);
}
} // namespace Ogre
