#pragma once
#include "client/tables/IUnionSkillLearnCfg.h"

// Union skill levels grouped by skill, in the order skills first appear.
class UnionSkillLearnCfg : public IUnionSkillLearnCfg
{
public:
    bool create() override;
    const std::vector<UnionSkillGroup>* getSkills() override { return &m_groups; }
    bool createFrom(const char* path);

private:
    std::vector<UnionSkillGroup> m_groups;
};
