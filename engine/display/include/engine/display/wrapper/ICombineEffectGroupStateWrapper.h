#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>

namespace Ogre
{
class IStageStateWrapper;

// A playing combined-effect group as the client sees it; the combined-effect wrappers
// build it.
class ICombineEffectGroupStateWrapper
{
public:
    virtual ~ICombineEffectGroupStateWrapper() = default;
    virtual const TOgreName& getName() const = 0;
    virtual void reset() = 0;
    virtual std::uint16_t getStageCount() const = 0;
    virtual IStageStateWrapper* getStage(std::uint16_t index) = 0;
};
} // namespace Ogre
