#pragma once
#include "MockEntity.h"
#include "client/item/EquipGem.h"
#include "client/item/EquipProperty.h"
#include "client/item/IEquipObj.h"
#include "client/item/IEquipmentSubSystem.h"
#include "client/item/IItemBagSubSystem.h"
#include "client/item/IItemManager.h"
#include "client/item/IItemObj.h"

#include <gmock/gmock.h>

#define KORV_MOCK_ITEM_OBJ_METHODS                                                                           \
    MOCK_METHOD(std::uint32_t, getHandle, (), (override));                                                   \
    MOCK_METHOD(void, setBound, (std::uint8_t bound), (override));                                           \
    MOCK_METHOD(void, setValue, (std::int32_t value), (override));                                           \
    MOCK_METHOD(void, setUsesLeft, (std::int32_t usesLeft), (override));                                     \
    MOCK_METHOD(void, setPrice, (std::int32_t price), (override))

class MockItemObj : public IItemObj
{
public:
    KORV_MOCK_ITEM_OBJ_METHODS;
};

class MockEquipObj : public IEquipObj
{
public:
    KORV_MOCK_ITEM_OBJ_METHODS;
    MOCK_METHOD(void, setDurability, (std::uint16_t durability), (override));
    MOCK_METHOD(void, setDurabilityLimit, (std::uint16_t limit), (override));
    MOCK_METHOD(void, setGems, (const EquipGem* entries, std::int32_t count), (override));
    MOCK_METHOD(void, setProperties, (const EquipProperty* entries), (override));
    MOCK_METHOD(void, setStateWord, (std::uint32_t state), (override));
    MOCK_METHOD(void, setExtraFlag, (std::uint8_t flag), (override));
};

class MockItemManager : public IItemManager
{
public:
    MOCK_METHOD(IItemObj*, getItem, (std::uint32_t handle), (override));
    MOCK_METHOD(bool, loadItem,
                (std::uint32_t handle, std::int32_t itemId, std::int32_t value, std::int32_t usesLeft,
                 std::uint16_t count, std::uint8_t bound, std::int32_t price, std::uint8_t quality),
                (override));
    MOCK_METHOD(bool, setEquipData,
                (std::uint32_t handle, std::uint8_t gemCount, std::uint8_t propertyCount,
                 std::uint16_t maxDurability, std::uint16_t wear, std::uint16_t durability,
                 const EquipProperty* properties, const EquipGem* gems, std::uint32_t strengthenInfo,
                 std::uint8_t strengthenKind, std::uint32_t skillId1, std::uint32_t skillId2,
                 std::int8_t element, std::int16_t elementValue),
                (override));
    MOCK_METHOD(void, destroyItem, (std::uint32_t handle), (override));
};

class MockItemBagSubSystem : public MockSystemOf<IItemBagSubSystem>
{
public:
    MockItemBagSubSystem() : MockSystemOf(13) {}
    MOCK_METHOD(std::uint8_t, getCurrentPage, (), (override));
    MOCK_METHOD(void, lockBagItem, (std::uint32_t handle, std::int32_t hintIndex), (override));
    MOCK_METHOD(void, unlockBagItem, (std::uint32_t handle, std::int32_t hintIndex), (override));
    MOCK_METHOD(bool, setItemAtBySource,
                (std::uint32_t handle, std::uint8_t index, std::uint8_t source, std::uint8_t page),
                (override));
    MOCK_METHOD(void, openForBattleUse, (), (override));
};

class MockEquipmentSubSystem : public MockSystemOf<IEquipmentSubSystem>
{
public:
    MockEquipmentSubSystem() : MockSystemOf(15) {}
    MOCK_METHOD(bool, isEquipped, (std::uint32_t handle), (override));
    MOCK_METHOD(bool, setEquip, (std::uint32_t handle, std::uint8_t slot), (override));
};
