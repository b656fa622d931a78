#pragma once
#include "client/tables/TableIntPair.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// A level target and its award: a weapon by career (kind 1) or pets (kind 0).
struct TargetAwardRecord
{
    std::int32_t targetId = 0;
    Tessel::String title;
    Tessel::String text;
    std::int32_t targetLevel = 0;
    std::int32_t awardKind = 0;
    std::vector<TableIntPair> careerAwards; // (item id, career code)
    std::vector<TableIntPair> petAwards;
};

class ITargetAwardCfg
{
public:
    // Reads "GameConfig/csv/TargetAward/TargetAward.csv"; false only when it does not open.
    virtual bool create(std::FILE* report) = 0;
    virtual const TargetAwardRecord* findTarget(std::int32_t targetId) = 0;
    virtual const std::vector<TargetAwardRecord>& getTargetList() = 0;

protected:
    ~ITargetAwardCfg() = default;
};
