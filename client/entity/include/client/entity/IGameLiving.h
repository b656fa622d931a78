#pragma once
#include "client/entity/EntityPoint.h"

#include <cstdint>

// The view of an entity on the map: its model view with the head panels.
class IGameLiving
{
public:
    // Builds the model view of the model for the entity.
    virtual void create(std::int32_t handle, const char* modelName, bool isMainPlayer, std::int32_t entityViewFlag,
                        std::int32_t mountViewFlag) = 0;
    // Uninitialises and deletes the view (one that fades out goes to the game scene first).
    virtual void release() = 0;
    virtual bool loadEquip(const char* part, const char* model) = 0;
    virtual bool unloadEquip(const char* part) = 0;
    virtual void moveTo(const EntityWorldPoint& target, float speed, std::int32_t flags, bool run) = 0;
    virtual bool movePath(const EntityGroundPoint* points, std::int32_t count, float speed, std::int32_t flags,
                          bool run) = 0;
    virtual void moveToInTime(const EntityWorldPoint& target, float time, std::int32_t flags, bool run) = 0;
    // yaw in radians
    virtual void setDirection(float yaw) = 0;
    virtual void setScale(float x, float y, float z) = 0;
    // x and z span the ground, y is the height.
    virtual void getPosition(float& x, float& y, float& z) = 0;
    // Places the view at the centre of the map cell.
    virtual void setPosition(std::int32_t cellX, std::int32_t cellY) = 0;
    virtual bool showHeadUpText(bool show) = 0;
    // Plays the named action group on the model.
    virtual bool playAction(const char* group) = 0;
    virtual void setSelected(bool selected) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() = 0;
    // Forwards to the model view: the load-time value creation sets (1.5), and the
    // flag that is false before and true after a model change.
    virtual void setModelLoadValue(float value) = 0;
    virtual void setModelReady(bool ready) = 0;
    virtual bool changeModel(const char* modelName) = 0;
    // Automatic effect groups of the model, by group name.
    virtual bool playAutoGroup(const char* group) = 0;
    virtual bool hasAutoGroup(const char* group) = 0;
    // Stops an automatic group that playAutoGroup started; false when none plays.
    virtual bool stopAutoGroup(const char* group) = 0;
    // Stops the movement track of the model on screen (the mount's while riding).
    virtual void stopMove() = 0;
    // Stops and jumps to the cell's centre when the model is more than 2 cells away.
    virtual bool snapToCell(std::int32_t cellX, std::int32_t cellY) = 0;
    // The model view's move speed, applied at once.
    virtual void setMoveSpeed(float speed) = 0;

protected:
    ~IGameLiving() = default;
};
