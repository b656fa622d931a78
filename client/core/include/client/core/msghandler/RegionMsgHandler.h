#pragma once
#include "tessel/msgserver/IMsgHandler.h"

class IGlobalProvider;
class IRegionManager;
namespace Tessel
{
class iStreambuffer;
}

// Module 12: the main player's region changes and the team-query result
// lists. The payload is a 32-bit field (not read), then the message type.
class RegionMsgHandler final : public Tessel::IMsgHandler
{
public:
    static const std::uint8_t ModuleId = 12;

    explicit RegionMsgHandler(IGlobalProvider& provider) : m_provider(provider) {}
    std::uint8_t getModuleId() override { return ModuleId; }
    std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                        std::int32_t length) override;

private:
    void onRegionEntered(Tessel::iStreambuffer& in);
    void onTeamList(Tessel::iStreambuffer& in);
    void onPlayerList(Tessel::iStreambuffer& in);
    // Null (logged) while the region manager is not built.
    IRegionManager* regionManager();

    IGlobalProvider& m_provider;
};
