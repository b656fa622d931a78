#pragma once
#include "client/tables/IUnionQiangDaoCfg.h"

class UnionQiangDaoCfg : public IUnionQiangDaoCfg
{
public:
    bool create() override;
    const BattleRangeRecord* findBattleRange(std::int32_t value) override;
    const QiangDaoRefreshRecord* getRefresh() override { return &m_refresh; }
    bool createFrom(const char* battlePath, const char* refreshPath);

private:
    std::vector<BattleRangeRecord> m_ranges;
    QiangDaoRefreshRecord m_refresh;
};
