#pragma once
#include "client/entity/IEntitySystem.h"

// The main player's bag (system kind 13).
class IItemBagSubSystem : public IEntitySystem
{
public:
    virtual std::uint8_t getCurrentPage() = 0;
    // hintIndex -1: search the whole bag.
    virtual void lockBagItem(std::uint32_t handle, std::int32_t hintIndex) = 0;
    virtual void unlockBagItem(std::uint32_t handle, std::int32_t hintIndex) = 0;
    // source 0 the bag (on page), 1 and 2 the other bag containers.
    virtual bool setItemAtBySource(std::uint32_t handle, std::uint8_t index, std::uint8_t source,
                                   std::uint8_t page) = 0;
    // Opens the bag for use in battle, or refuses with a tip when the round limit is reached.
    virtual void openForBattleUse() = 0;

protected:
    ~IItemBagSubSystem() = default;
};
