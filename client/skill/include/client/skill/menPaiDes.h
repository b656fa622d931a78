#pragma once
#include "client/skill/IMenPaiDes.h"

#include <vector>

// The sect descriptions, every row in file order.
class menPaiDes : public IMenPaiDes
{
public:
    bool create(const char* path) override;
    SectDescriptionRecord getSectDescription(std::int32_t sectId, std::int32_t branch) override;

private:
    std::vector<SectDescriptionRecord> m_records;
};
