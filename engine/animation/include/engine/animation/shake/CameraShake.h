#pragma once
#include "engine/animation/shake/CameraShakePara.h"

#include <OgreVector.h>

#include <memory>
#include <vector>

namespace Ogre
{
class CameraShakeAffector;

// A decaying periodic offset for the camera: the mean of one affector per wave.
class CameraShake
{
public:
    CameraShake();
    ~CameraShake();
    CameraShake(const CameraShake&) = delete;
    CameraShake& operator=(const CameraShake&) = delete;

    // One affector per record, in order; false when one cannot start.
    bool init(const std::vector<CameraShakePara>& params);
    void clear();
    // The shake and every affector.
    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    bool isInitialised() const { return mInitialised; }

    // (0, m, 0): m the mean of the affectors' decayed values, refusing ones counting 0.
    Vector3 getOffset();

    const std::vector<CameraShakePara>& getParams() const { return mParams; }
    std::size_t getNumAffectors() const { return mAffectors.size(); }
    CameraShakeAffector* getAffector(std::size_t index) const;

private:
    bool mInitialised = false;
    bool mEnabled = true;
    std::vector<CameraShakePara> mParams;
    std::vector<std::unique_ptr<CameraShakeAffector>> mAffectors;
};
} // namespace Ogre
