#pragma once
#include "client/entity/EntityPoint.h"
#include "tessel/string/String.h"

#include <cstdint>

namespace Ogre
{
class IModelViewWrapper;
}

// A number or word that flies up over a head.
struct FloatingTextRecord
{
    Tessel::String text;
    // 1 to 4: the image font and the animation
    std::int32_t kind = 0;
    bool critical = false;
    bool attachFlag = false;
    // a short word shown above the text; empty when none
    Tessel::String secondText;
    // the property-restraint sign after the text; 0 for none
    std::uint8_t restraintKind = 0;
};

// The body of one living thing in the 3D world: its model view, its actions,
// moves, head panels and name display. The operations keep their fixed order.
class IGameLiving
{
public:
    // entityViewFlag: the view of an entity; mountViewFlag: the mount of the rider handle.
    virtual void create(std::int32_t handle, const char* modelName, bool isMainPlayer, std::int32_t entityViewFlag,
                        std::int32_t mountViewFlag) = 0;
    // Uninitialises and deletes the view.
    virtual void release() = 0;
    virtual bool loadEquip(const char* part, const char* model) = 0;
    virtual bool unloadEquip(const char* part) = 0;
    virtual void moveTo(const EntityWorldPoint& target, float speed, std::int32_t flags, bool run) = 0;
    // False for fewer than two points.
    virtual bool movePath(const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t flags,
                          bool run) = 0;
    virtual void moveToInTime(const EntityWorldPoint& target, float time, std::int32_t flags, bool run) = 0;
    virtual void stopMove() = 0;
    // Corrects a drift of more than two cells from the server's cell.
    virtual bool snapToCell(std::int32_t cellX, std::int32_t cellY) = 0;
    // yaw in radians
    virtual void setDirection(float yaw) = 0;
    virtual void faceTowards(float x, float y, float z) = 0;
    virtual float getDirection() = 0;
    virtual void turnBy(float yaw) = 0;
    virtual void turnTowards(float x, float y, float z) = 0;
    virtual void setScale(float x, float y, float z) = 0;
    // x and z span the ground, y is the height; unchanged without a model view.
    virtual void getPosition(float& x, float& y, float& z) = 0;
    virtual void getHeadUpTextScale(float& scale) = 0;
    virtual bool reserved17(std::int32_t value) = 0;
    virtual bool reserved18(std::int32_t value) = 0;
    virtual bool reserved19(std::int32_t first, std::int32_t second) = 0;
    // Places the view at the centre of the map cell.
    virtual void setPosition(std::int32_t cellX, std::int32_t cellY) = 0;
    virtual bool setMotionMode(std::int32_t mode) = 0;
    virtual bool reserved22(std::int32_t value) = 0;
    virtual bool showHeadUpText(bool show) = 0;
    virtual bool setAppearanceEffect(const char* name) = 0;
    virtual bool showAppearanceEffect(bool show) = 0;
    // Plays the named action group on the model.
    virtual bool playAction(const char* group) = 0;
    virtual bool stopAction(const char* group) = 0;
    virtual bool setSelectionEffectType(std::int32_t type) = 0;
    virtual bool showSelectionEffect(bool show) = 0;
    // True when the group was created.
    virtual bool tryPlayAction(const char* group) = 0;
    virtual bool endAction(const char* group) = 0;
    // Played once, then destroyed by the group manager.
    virtual bool playActionOnce(const char* group) = 0;
    virtual bool showShadow() = 0;
    virtual bool showHeadAnimation(const char* templateName, const char* text) = 0;
    virtual void setPendingDestroy(bool pending) = 0;
    virtual void setSelected(bool selected) = 0;
    virtual void fadeByTime(float startOpacity, float endOpacity, float duration) = 0;
    // Null before create, after unInit and when creation failed.
    virtual Ogre::IModelViewWrapper* getModelView() = 0;
    virtual std::int32_t getEntityHandle() = 0;
    virtual bool unInit() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() = 0;
    virtual void stopMoveAction() = 0;
    virtual void setHeadUpIcon(std::int32_t kind) = 0;
    virtual void setTeamLeaderEffect(bool on) = 0;
    virtual void setVipLevel(std::int32_t level) = 0;
    virtual void showBattleName(bool inBattle, bool enemy) = 0;
    virtual void addFloatingText(const char* text, std::int32_t kind, bool critical, bool attachFlag,
                                 const char* secondText, std::uint8_t restraintKind) = 0;
    virtual void showChatBubble(const char* text) = 0;
    virtual void showNpcSpeech(const char* text) = 0;
    virtual void showChatEmote(std::int32_t emoteId) = 0;
    virtual void showNpcEmote(std::int32_t emoteId) = 0;
    virtual void showBloodBar() = 0;
    virtual void hideBloodBar() = 0;
    virtual void showStallName(bool show, std::int32_t handle) = 0;
    virtual void refreshStallName() = 0;
    virtual bool hasOpenStall() = 0;
    virtual void setPanelsVisible(bool visible) = 0;
    virtual void moveVipIcon(float x, float y) = 0;
    virtual void updateCharmStarEffect() = 0;
    virtual void removeBattleEffect() = 0;
    virtual void showFloatingText(const FloatingTextRecord& record) = 0;
    // How far the model must turn to face from one point towards the other.
    virtual float angleTo(const EntityWorldPoint& from, const EntityWorldPoint& to) = 0;
    virtual bool reserved64(std::int32_t value) = 0;

    // The entity's shortcuts to its model view, after the operations above: the load-time
    // value creation sets (1.5), the flag that is false before and true after a model
    // change, the model change, and automatic groups by group name.
    virtual void setModelLoadValue(float value) = 0;
    virtual void setModelReady(bool ready) = 0;
    virtual bool changeModel(const char* modelName) = 0;
    virtual bool playAutoGroup(const char* group) = 0;
    virtual bool hasAutoGroup(const char* group) = 0;
    // Stops an automatic group that playAutoGroup started; false when none plays.
    virtual bool stopAutoGroup(const char* group) = 0;
    // The model view's move speed, applied at once.
    virtual void setMoveSpeed(float speed) = 0;

protected:
    ~IGameLiving() = default;
};
