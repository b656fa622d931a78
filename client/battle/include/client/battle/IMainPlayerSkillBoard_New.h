#pragma once

// The main player's skill board ("SkillUI").
class IMainPlayerSkillBoard_New
{
public:
    virtual void toggle() = 0;

protected:
    ~IMainPlayerSkillBoard_New() = default;
};
