#pragma once
#include <functional>

class IEffectCfgParse;
class IItemManager;
class IMapCfg;

// Services of the client core that some tables read while they load or
// draw; each is asked for when needed and may answer null (not started).
struct TableServices
{
    std::function<IMapCfg*()> mapCfg;
    std::function<IItemManager*()> itemManager;
    // The effect definition parser the skill, creature and logic-object tables hand their effect cells to.
    std::function<IEffectCfgParse*()> effectCfgParse;
};
