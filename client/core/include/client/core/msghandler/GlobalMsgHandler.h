#pragma once
#include "tessel/msgserver/IMsgHandler.h"

#include <cstdint>

class IEntity;
class IGlobalProvider;
struct MapInfo;

// Module 0: the game as a whole. Entering the game, entities arriving and
// leaving, map and line changes, the way back to the log-in and character
// pages, the window title with the world level, weather, loading progress and
// micro-blog results.
class GlobalMsgHandler final : public Tessel::IMsgHandler
{
public:
    static const std::uint8_t ModuleId = 0;

    explicit GlobalMsgHandler(IGlobalProvider& provider) : m_provider(provider) {}
    std::uint8_t getModuleId() override { return ModuleId; }
    std::int32_t handle(std::uint32_t ctx, std::uint8_t subId, const void* data,
                        std::int32_t length) override;

private:
    void onEnterGame(const void* data, std::int32_t length);
    void onEntityArrived(const void* data, std::int32_t length);
    void onEntitiesLeft(const void* data, std::int32_t length);
    void onMapChange(const void* data, std::int32_t length);
    void onChangeLine(const void* data, std::int32_t length);
    void onMazeCountdown(const void* data, std::int32_t length);
    void onLineList(const void* data, std::int32_t length);
    void onWeather(const void* data, std::int32_t length);
    void onLeave(const void* data, std::int32_t length);
    void onGamePageMessage(std::uint8_t subId, const void* data, std::int32_t length);
    void onPlayerPosition(const void* data, std::int32_t length);
    void onPose(const void* data, std::int32_t length);
    void onLoadingProgress(double step);
    void onMicroBlogResult(const void* data, std::int32_t length);
    void onWorldLevel(const void* data, std::int32_t length);

    // The map's record, or null (logged when there is no map table).
    const MapInfo* findMap(std::int32_t mapId);
    // Loads the map's scenes and music; musicFirst plays the music before the
    // scene's map id is written.
    void enterMap(const MapInfo& map, std::int32_t mapId, std::int32_t x, std::int32_t y, bool musicFirst);
    void send(const void* data, std::int32_t length);
    void fireClientEvent(std::uint32_t eventId, const void* data, std::int32_t size);
    void setWindowVisible(const char* name, bool visible);
    void stopBoatShake(IEntity* mainPlayer);

    IGlobalProvider& m_provider;
};
