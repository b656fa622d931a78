#include "client/core/msghandler/ItemMsgHandler.h"

#include "client/core/entity/EntitySystemOf.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/msghandler/MainPlayerWindows.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "client/entity/EntityEventId.h"
#include "client/entity/EntitySystemKind.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/item/EquipGem.h"
#include "client/item/EquipProperty.h"
#include "client/item/IEquipObj.h"
#include "client/item/IEquipmentSubSystem.h"
#include "client/item/IItemBagSubSystem.h"
#include "client/item/IItemManager.h"
#include "client/ui/IMainPlayerItemRelatedUI.h"
#include "tessel/event/EventServer.h"
#include "tessel/stream/iStreambuffer.h"

namespace
{
const std::int32_t HeadFieldSize = 4;

enum ItemMsgType : std::uint8_t
{
    TypeUses = 28,
    TypeBound = 30,
    TypeDurability = 31,
    TypeGems = 32,
    TypeCreate = 35,
    TypeDestroy = 36,
    TypeLock = 38,
    TypeUnlock = 39,
    TypePlace = 46,
    TypeStateWord = 48,
    TypeExpiry = 51,
    TypeDetail = 58,
    TypeExtraValue = 66,
    TypeExtraFlag = 67,
};

// The record length of a type, the type byte counted; 0 for a type that is
// not tested or not handled.
std::int32_t requiredLength(std::uint8_t type)
{
    switch (type)
    {
    case TypeCreate:
        return 199;
    case TypeDestroy:
    case TypeLock:
    case TypeUnlock:
        return 5;
    case TypeBound:
    case TypeExtraFlag:
        return 6;
    case TypeUses:
    case TypeExtraValue:
    case TypeExpiry:
    case TypeStateWord:
        return 9;
    case TypeDurability:
        return 13;
    case TypeGems:
        return 66;
    case TypeDetail:
        return 95;
    default:
        return 0;
    }
}

bool isEquipType(std::uint8_t type)
{
    return type == TypeDurability || type == TypeGems || type == TypeStateWord || type == TypeDetail ||
           type == TypeExtraFlag;
}

const std::uint8_t ContainerBag = 0;
const std::uint8_t ContainerEquipment = 3;
const std::int32_t GemSlots = 5;
const std::int32_t PropertySlots = 9;

#pragma pack(push, 1)
struct ItemCreateRecord
{
    std::uint8_t type;
    std::uint32_t handle;
    std::int32_t itemId;
    std::int32_t value;
    std::int32_t usesLeft;
    std::int32_t price;
    std::uint16_t count;
    std::uint8_t bound;
    std::uint8_t propertyCount;
    EquipProperty properties[PropertySlots];
    std::uint8_t gemCount;
    EquipGem gems[GemSlots];
    std::uint16_t maxDurability;
    std::uint16_t wear;
    std::uint16_t durability;
    std::uint32_t strengthenInfo;
    std::uint8_t strengthenKind;
    std::uint32_t skillId1;
    std::uint32_t skillId2;
    std::int8_t element;
    std::int16_t elementValue;
    std::uint8_t quality;
};
#pragma pack(pop)
static_assert(sizeof(ItemCreateRecord) == 199, "item creation record is 199 bytes");
} // namespace

std::int32_t ItemMsgHandler::handle(std::uint32_t, std::uint8_t, const void* data, std::int32_t length)
{
    if (!data || !checkMsgLengthAtLeast(HeadFieldSize + 1, length))
        return 0;
    const std::uint8_t* body = static_cast<const std::uint8_t*>(data) + HeadFieldSize;
    const std::int32_t bodyLength = length - HeadFieldSize;
    const std::uint8_t type = body[0];
    if (type == TypePlace)
    {
        Tessel::iStreambuffer in(body, static_cast<std::uint32_t>(bodyLength));
        onPlace(in);
        return 0;
    }
    const std::int32_t required = requiredLength(type);
    if (required == 0)
        return 0;
    if (!checkMsgLength(required, bodyLength))
        return 0;
    IItemManager* items = m_provider.getItemManager();
    if (!items)
    {
        CLIENT_LOG_E("[ItemMsgHandler::handle]no item manager, item message %d dropped", type);
        return 0;
    }
    Tessel::iStreambuffer in(body, static_cast<std::uint32_t>(bodyLength));
    if (type == TypeCreate)
    {
        onCreate(*items, in);
        return 0;
    }

    std::uint8_t typeByte = 0;
    std::uint32_t handle = 0;
    in >> typeByte >> handle;
    IItemObj* item = items->getItem(handle);
    if (!item)
        return 0;
    if (type == TypeDestroy)
    {
        items->destroyItem(handle);
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "物品销毁,句柄[%d]", static_cast<int>(handle));
    }
    else if (type == TypeLock || type == TypeUnlock)
    {
        onBagLock(handle, type == TypeLock);
    }
    else if (isEquipType(type))
    {
        // Only equipment has these values; any other item would be written out of its kind.
        IEquipObj* equip = dynamic_cast<IEquipObj*>(item);
        if (!equip)
        {
            CLIENT_LOG_E("[ItemMsgHandler::handle]item %u is no equipment, item message %d dropped", handle,
                         type);
            return 0;
        }
        onEquipValue(*equip, type, in);
    }
    else
    {
        onItemValue(*item, type, in);
    }
    return 0;
}

void ItemMsgHandler::onCreate(IItemManager& items, Tessel::iStreambuffer& in)
{
    ItemCreateRecord r;
    in >> r;
    if (items.getItem(r.handle))
        items.destroyItem(r.handle);
    if (items.loadItem(r.handle, r.itemId, r.value, r.usesLeft, r.count, r.bound, r.price, r.quality))
    {
        items.setEquipData(r.handle, r.gemCount, r.propertyCount, r.maxDurability, r.wear, r.durability,
                           r.properties, r.gems, r.strengthenInfo, r.strengthenKind, r.skillId1, r.skillId2,
                           r.element, r.elementValue);
    }
    TESSEL_LOG(Client::instance(), Tessel::LOG_N, "物品创建,物品ID[%d]，句柄[%d]", r.itemId,
               static_cast<int>(r.handle));
}

void ItemMsgHandler::onItemValue(IItemObj& item, std::uint8_t type, Tessel::iStreambuffer& in)
{
    if (type == TypeBound)
    {
        std::uint8_t bound = 0;
        in >> bound;
        item.setBound(bound);
        return;
    }
    std::int32_t value = 0;
    in >> value;
    if (type == TypeUses)
        item.setUsesLeft(value);
    else if (type == TypeExtraValue)
        item.setPrice(value);
    else if (type == TypeExpiry)
        item.setValue(value);
}

void ItemMsgHandler::onEquipValue(IEquipObj& equip, std::uint8_t type, Tessel::iStreambuffer& in)
{
    switch (type)
    {
    case TypeDurability:
    {
        std::uint32_t limit = 0;
        std::uint32_t durability = 0;
        in >> limit >> durability;
        equip.setDurabilityLimit(static_cast<std::uint16_t>(limit));
        equip.setDurability(static_cast<std::uint16_t>(durability));
        refreshAfterDurability(equip.getHandle());
        break;
    }
    case TypeGems:
    {
        std::uint8_t count = 0;
        EquipGem gems[GemSlots];
        in >> count >> gems;
        equip.setGems(gems, count);
        if (IEntity* mainPlayer = m_provider.getMainPlayer())
        {
            const std::int32_t id = m_provider.getMainPlayerId();
            const Tessel::EventData args{&id, static_cast<std::int32_t>(sizeof(id))};
            if (Tessel::EventServer* events = mainPlayer->getEventServer())
                events->fire(EntityEventItemMessageApplied, &args);
        }
        break;
    }
    case TypeStateWord:
    {
        std::uint32_t state = 0;
        in >> state;
        equip.setStateWord(state);
        break;
    }
    case TypeDetail:
    {
        EquipProperty properties[PropertySlots];
        in >> properties;
        equip.setProperties(properties);
        break;
    }
    case TypeExtraFlag:
    {
        std::uint8_t flag = 0;
        in >> flag;
        equip.setExtraFlag(flag);
        break;
    }
    default:
        break;
    }
}

void ItemMsgHandler::refreshAfterDurability(std::uint32_t handle)
{
    IEntity* mainPlayer = m_provider.getMainPlayer();
    if (!mainPlayer)
        return;
    IMainPlayerProvider* windows = mainPlayerWindows(m_provider);
    IMainPlayerItemRelatedUI* itemWindows = windows ? windows->getMainPlayerItemRelatedUI() : nullptr;
    if (!itemWindows)
        return;
    IEquipmentSubSystem* equipment = entitySystemOf<IEquipmentSubSystem>(mainPlayer, SystemKindEquipment);
    if (equipment && equipment->isEquipped(handle))
    {
        itemWindows->refreshEquipPage();
        return;
    }
    if (IItemBagSubSystem* bag = entitySystemOf<IItemBagSubSystem>(mainPlayer, SystemKindItemBag))
        itemWindows->refreshBagPage(bag->getCurrentPage());
}

void ItemMsgHandler::onBagLock(std::uint32_t handle, bool lock)
{
    IItemBagSubSystem* bag = entitySystemOf<IItemBagSubSystem>(m_provider.getMainPlayer(), SystemKindItemBag);
    if (!bag)
        return;
    if (lock)
        bag->lockBagItem(handle, -1);
    else
        bag->unlockBagItem(handle, -1);
}

void ItemMsgHandler::onPlace(Tessel::iStreambuffer& in)
{
    std::uint8_t type = 0;
    std::uint8_t count = 0;
    std::uint8_t container = 0;
    in >> type >> count >> container;
    if (!in.good() || container > ContainerEquipment)
        return;
    // Entries {position, handle} while the reader holds them; the ones placed stay.
    auto forEachEntry = [&in, count](auto place)
    {
        for (std::uint8_t i = 0; i < count && in.good(); ++i)
        {
            std::uint8_t position = 0;
            std::uint32_t handle = 0;
            in >> position >> handle;
            if (in.good())
                place(handle, position);
        }
    };
    IEntity* mainPlayer = m_provider.getMainPlayer();
    if (container == ContainerEquipment)
    {
        if (IEquipmentSubSystem* equipment =
                entitySystemOf<IEquipmentSubSystem>(mainPlayer, SystemKindEquipment))
            forEachEntry([equipment](std::uint32_t handle, std::uint8_t slot)
                         { equipment->setEquip(handle, slot); });
        return;
    }
    IItemBagSubSystem* bag = entitySystemOf<IItemBagSubSystem>(mainPlayer, SystemKindItemBag);
    if (!bag)
        return;
    std::uint8_t page = 0;
    if (container == ContainerBag)
    {
        in >> page;
        if (!in.good())
            return;
    }
    forEachEntry([bag, container, page](std::uint32_t handle, std::uint8_t position)
                 { bag->setItemAtBySource(handle, position, container, page); });
    if (container != ContainerBag)
        return;
    IMainPlayerProvider* windows = mainPlayerWindows(m_provider);
    if (IMainPlayerItemRelatedUI* itemWindows = windows ? windows->getMainPlayerItemRelatedUI() : nullptr)
        itemWindows->refreshBagPage(page);
}
