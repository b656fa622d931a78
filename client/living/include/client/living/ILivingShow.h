#pragma once
#include <cstdint>

namespace Ogre
{
class IModelViewWrapper;
}

// The name, title and head effects of a view. Its subsystem builds it; until then a view
// has none and its forwarding operations log once.
class ILivingShow
{
public:
    virtual ~ILivingShow() = default;
    // entityMode: the view of an entity, else the mount of the handle's rider.
    virtual void init(std::int32_t handle, Ogre::IModelViewWrapper* modelView, bool entityMode) = 0;
    virtual void setPanelsVisible(bool visible) = 0;
    virtual void setHeadUpIcon(std::int32_t kind) = 0;
    virtual void setTeamLeaderEffect(bool on) = 0;
    virtual void setVipLevel(std::int32_t level) = 0;
    virtual void showBattleName(bool inBattle, bool enemy) = 0;
    virtual void showBloodBar() = 0;
    virtual void hideBloodBar() = 0;
    virtual void moveVipIcon(float x, float y) = 0;
    virtual void updateCharmStarEffect() = 0;
    virtual void removeBattleEffect() = 0;
};
