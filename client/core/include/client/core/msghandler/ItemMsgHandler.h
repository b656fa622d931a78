#pragma once
#include "tessel/msgserver/IMsgHandler.h"

class IEquipObj;
class IGlobalProvider;
class IItemManager;
class IItemObj;
namespace Tessel
{
class iStreambuffer;
}

// Module 13: keeps the client's item objects in step with the server. The
// payload is a 32-bit field (not read), then the item message type, which
// selects the work (the sub id is not used).
class ItemMsgHandler final : public Tessel::IMsgHandler
{
public:
    static const std::uint8_t ModuleId = 13;

    explicit ItemMsgHandler(IGlobalProvider& provider) : m_provider(provider) {}
    std::uint8_t getModuleId() override { return ModuleId; }
    std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                        std::int32_t length) override;

private:
    void onCreate(IItemManager& items, Tessel::iStreambuffer& in);
    void onItemValue(IItemObj& item, std::uint8_t type, Tessel::iStreambuffer& in);
    void onEquipValue(IEquipObj& equip, std::uint8_t type, Tessel::iStreambuffer& in);
    void onBagLock(std::uint32_t handle, bool lock);
    void onPlace(Tessel::iStreambuffer& in);
    void refreshAfterDurability(std::uint32_t handle);

    IGlobalProvider& m_provider;
};
