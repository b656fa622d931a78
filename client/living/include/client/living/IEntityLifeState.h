#pragma once

// One state of an entity's life-state machine.
class IEntityLifeState
{
public:
    virtual bool isDeadState() = 0;
    virtual void enter() = 0;

protected:
    ~IEntityLifeState() = default;
};
