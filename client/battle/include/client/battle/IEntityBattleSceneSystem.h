#pragma once
#include "client/entity/IEntitySystem.h"

// The battle-scene system of an entity (system kind 3).
class IEntityBattleSceneSystem : public IEntitySystem
{
public:
    // Set while the battle keeps the entity: a dying NPC then stays.
    virtual std::uint8_t isHeld() = 0;

    // The grid: 4 rows by 6 columns of entity ids, two rows a side.
    enum
    {
        GridRows = 4,
        GridColumns = 6
    };
    // The cell of an id; false when it is not in the grid (id 0 never is).
    virtual bool findInGrid(std::int32_t id, std::int32_t& row, std::int32_t& column) = 0;
    // The id in a cell, 0 outside the grid.
    virtual std::int32_t getGridId(std::int32_t row, std::int32_t column) = 0;
    // The other side's two rows; false when the row belongs to neither side.
    virtual bool getOpposingRows(std::int32_t row, std::int32_t& rowA, std::int32_t& rowB) = 0;
    virtual bool isInGrid(std::int32_t id) = 0;
    virtual bool isInFirstIdSet(std::int32_t id) = 0;
    virtual bool isInSecondIdSet(std::int32_t id) = 0;
    // 1 while the main player gives its instruction, 2 while its pet does.
    virtual std::uint8_t getInstructingSide() = 0;
    // The main player's pet in the battle.
    virtual std::uint32_t getPetHandle() = 0;
    // Either of the two automatic-battle values is set.
    virtual bool isAutoBattle() = 0;
    virtual void requestAutoBattle(std::uint8_t on) = 0;
    virtual void selectSkillTarget(std::int32_t skillId, std::int32_t targetId, std::int32_t insType) = 0;
    virtual void selfPetSelectAttackTarget(std::int32_t skillId, std::int32_t targetId, std::int32_t insType) = 0;
    // Set while the battle plays no dead action for its combatants.
    virtual bool isCoverBlocked() = 0;

protected:
    ~IEntityBattleSceneSystem() = default;
};
