#include "engine/animation/shake/CameraShake.h"

#include "engine/animation/shake/CameraShakeAffector.h"

namespace Ogre
{
CameraShake::CameraShake() = default;

CameraShake::~CameraShake()
{
    clear();
}

bool CameraShake::init(const std::vector<CameraShakePara>& params)
{
    clear();
    mParams = params;
    bool ok = true;
    for (const CameraShakePara& para : mParams)
    {
        std::unique_ptr<CameraShakeAffector> affector(new CameraShakeAffector);
        ok = affector->init(para) && ok;
        affector->setEnabled(mEnabled);
        mAffectors.push_back(std::move(affector));
    }
    mInitialised = true;
    return ok;
}

void CameraShake::clear()
{
    mParams.clear();
    while (!mAffectors.empty())
        mAffectors.pop_back();
    mInitialised = false;
}

void CameraShake::setEnabled(bool enabled)
{
    mEnabled = enabled;
    for (auto& affector : mAffectors)
        affector->setEnabled(enabled);
}

Vector3 CameraShake::getOffset()
{
    if (mAffectors.empty())
        return Vector3::ZERO;
    Real sum = 0.0f;
    for (auto& affector : mAffectors)
    {
        Real value = affector->getWaveValue();
        if (affector->apply(value))
            sum += value;
    }
    return Vector3(0.0f, sum / static_cast<Real>(mAffectors.size()), 0.0f);
}

CameraShakeAffector* CameraShake::getAffector(std::size_t index) const
{
    return index < mAffectors.size() ? mAffectors[index].get() : nullptr;
}
} // namespace Ogre
