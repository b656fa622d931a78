#pragma once
#include <cstdint>
#include <string>

// Where a guide event comes from.
enum NewGuildEventSource : std::uint8_t
{
    GuideSourceNone = 0,
    GuideSourceGui = 1,    // "cegui"
    GuideSourceGlobal = 2, // "global"
    GuideSourceEntity = 3, // "entity"
};

// One step of the new-player guide. The scripts are kept as text: the guide
// runs only scripts of the client's own data.
struct NewGuildCfgItem
{
    bool activated = false;
    std::uint8_t activateSource = GuideSourceNone;
    std::string activateName;
    std::string activateParam;
    std::uint8_t endSource = GuideSourceNone;
    std::string endName;
    std::string endParam;
    std::int32_t endTime = 0;
    std::uint32_t startTick = 0;
    std::int32_t nodeId = 0;
    std::int32_t eventId = 0;
    std::int32_t posX = 0;
    std::int32_t posY = 0;
    bool needGuide = true;
    std::int32_t posLast = 0;
    std::int32_t posThird = 0;
    std::string activateScript;
    std::string endScript;
    bool guideDone = false;
};

class INewGuildCfg
{
public:
    // "ClientGameConfig/csv/NewGuildClient.csv"; marks the table as the client's. True always.
    virtual bool loadClientTable() = 0;
    // "GameConfig/csv/NewGuildLineSrv.csv". True always.
    virtual bool loadServerTable() = 0;
    // Client table only.
    virtual const NewGuildCfgItem* findByEvent(std::int32_t eventId) = 0;
    // Server table only.
    virtual const NewGuildCfgItem* findByNodeAndEvent(std::int32_t nodeId, std::int32_t eventId) = 0;
    virtual bool hasNodeEvent(std::int32_t nodeId, std::int32_t eventId) = 0;
    // The coordinates of the node's own row (event 0).
    virtual bool getNodePosition(std::int32_t nodeId, std::int32_t* x, std::int32_t* y) = 0;

protected:
    ~INewGuildCfg() = default;
};
