#pragma once
#include "client/entity/IEntitySystem.h"

#include <cstdint>

// The system of an interactive logic object entity (system kind 21).
class ILogicObjSystem : public IEntitySystem
{
public:
    // Whether the main player may operate the object now.
    virtual bool canOperate() = 0;
    // Cells in each axis within which the object is operated; callers read it as 16 bits
    // (-1, 65535, when the object's record is missing).
    virtual std::uint16_t getOperatingRange() = 0;
    // Sends the operate request and shows the progress bar; false when refused.
    virtual bool operate() = 0;

protected:
    ~ILogicObjSystem() = default;
};
