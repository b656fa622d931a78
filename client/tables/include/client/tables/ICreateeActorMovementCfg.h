#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <vector>

// Codes of the GUI operations that activate or hide an entry.
enum UiOperationCode : std::int32_t
{
    UiOpLeftClick = 1,
    UiOpComboSelect = 2,
    UiOpGlobalEvent = 3,
};

struct MovementKeyFrame
{
    std::int32_t keyTime = 0;
    float channel1 = 0.0f;
    std::int32_t channel2 = 0;
    float channel3 = 0.0f;
    std::int32_t channel4 = 0;
    float channel5 = 0.0f;
};

// One GUI window that moves along key frames when its event happens.
struct ActorMovementRecord
{
    std::int32_t orderId = 0;
    std::vector<Tessel::String> activateParamPieces;
    Tessel::String activateParam;
    std::vector<std::int32_t> activateOps;
    std::int32_t responseCount = 0;
    Tessel::String moveWindow;
    bool hideWhileWatching = false;
    bool showWhilePlaying = false;
    bool hideWhenDone = false;
    std::vector<MovementKeyFrame> keyFrames;
    // Kept by the UI animation player.
    float runtimeFloat1 = 0.0f;
    float runtimeFloat2 = 0.0f;
    std::int32_t runtimeInt1 = 0;
    std::int32_t runtimeInt2 = 0;
};

class ICreateeActorMovementCfg
{
public:
    // Reads "GameConfig/csv/Land/CreateActorMovement.csv".
    virtual bool LoadCfg() = 0;
    // Every entry in file order; the animation player writes the runtime fields.
    virtual std::vector<ActorMovementRecord>& getAllMovements() = 0;

protected:
    ~ICreateeActorMovementCfg() = default;
};
