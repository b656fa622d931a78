#pragma once
#include "client/skill/ICommonSkillCfg.h"

class CommonSkillCfg : public ICommonSkillCfg
{
public:
    bool create(const char* path) override;
    const std::list<CommonSkillGroup>& getGroups() override { return m_groups; }

private:
    std::list<CommonSkillGroup> m_groups;
};
