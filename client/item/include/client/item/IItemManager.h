#pragma once
#include <cstdint>

struct EquipGem;
struct EquipProperty;
struct ItemCfgRecord;
struct ItemSuitRecord;
struct ModelQueryRecord;
class IItemObj;

// The client's item objects, by item handle.
class IItemManager
{
public:
    // The live item of a handle, or null.
    virtual IItemObj* getItem(std::uint32_t handle) = 0;
    // False for a live handle or an item id without a table row.
    virtual bool loadItem(std::uint32_t handle, std::int32_t itemId, std::int32_t value,
                          std::int32_t usesLeft, std::uint16_t count, std::uint8_t bound, std::int32_t price,
                          std::uint8_t quality) = 0;
    virtual bool setEquipData(std::uint32_t handle, std::uint8_t gemCount, std::uint8_t propertyCount,
                              std::uint16_t maxDurability, std::uint16_t wear, std::uint16_t durability,
                              const EquipProperty* properties, const EquipGem* gems,
                              std::uint32_t strengthenInfo, std::uint8_t strengthenKind,
                              std::uint32_t skillId1, std::uint32_t skillId2, std::int8_t element,
                              std::int16_t elementValue) = 0;
    virtual void destroyItem(std::uint32_t handle) = 0;

    // Not built yet: the item tables answer false or null until they land; callers go on without them.
    // Copies the suit's record; false, out untouched, for an unknown suit.
    virtual bool getItemSuit(std::int32_t suitId, ItemSuitRecord* out)
    {
        (void)suitId;
        (void)out;
        return false;
    }
    // The item table's row of an item id, or null.
    virtual const ItemCfgRecord* getItemCfg(std::int32_t itemId)
    {
        (void)itemId;
        return nullptr;
    }
    // Copies the equipment-art record of an art id; false, out untouched, for an unknown id.
    virtual bool getEquipArtModel(std::int32_t artId, ModelQueryRecord* out)
    {
        (void)artId;
        (void)out;
        return false;
    }

protected:
    ~IItemManager() = default;
};
