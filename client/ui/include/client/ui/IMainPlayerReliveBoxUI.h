#pragma once

// The box that offers the dead main player its relive choices.
class IMainPlayerReliveBoxUI
{
public:
    virtual void show(bool visible) = 0;

protected:
    ~IMainPlayerReliveBoxUI() = default;
};
