#pragma once
#include "client/battle/IFormationCfg.h"

#include <unordered_map>
#include <vector>

// "GameConfig/csv/Formation/Formation.csv", read once at start-up.
class FormationCfg : public IFormationCfg
{
public:
    const FormationInfo* find(std::int32_t formationId) override;
    // The first default of the kind in file order, so the answer does not depend on hashing.
    const FormationInfo* findDefault(std::int32_t kind) override;

    // A missing file leaves the table empty, silently.
    void load(const char* path = "GameConfig/csv/Formation/Formation.csv");

private:
    std::unordered_map<std::int32_t, FormationInfo> m_formations;
    std::vector<std::int32_t> m_fileOrder; // ids by first appearance
};
