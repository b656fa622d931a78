#pragma once
#include "client/tables/IRandomTargetCfg.h"

#include <functional>
#include <string>
#include <utility>

class IBiologySystemCfg;
class IItemManager;

// Reads "GameConfig/csv/Mission/Random*.csv" and draws the targets of random
// missions. Every draw is one call of the draw function (the C runtime's
// rand by default) taken modulo the range.
class RandomTargetCfg : public IRandomTargetCfg
{
public:
    RandomTargetCfg();

    // The monster table that monster targets must be found in (none: no monster is known).
    void setBiologyTableCfg(IBiologySystemCfg* biology) { m_biology = biology; }
    // Item targets must name an item the item manager knows (none: no item is known).
    void setItemManager(std::function<IItemManager*()> items) { m_items = std::move(items); }
    void setDraw(std::function<int()> draw) { m_draw = std::move(draw); }
    // Reads the files below another folder than the working one.
    void setRoot(std::string root) { m_root = std::move(root); }

    bool create() override;
    const RandomMissionEntry* findRandomMission(std::int32_t id) override;
    const RandomMissionMap& getRandomMissions() override { return m_missions; }
    const RandomMissionEntry* pickRandomMission(std::int32_t level, std::int32_t kind, bool flag) override;
    bool makeRandomTarget(std::uint32_t level, std::int32_t kind, RandomTargetResult& out,
                          std::int32_t mapId) override;
    const RandomWorldPos* getRandomWorldPos(std::int32_t mapId, bool inSet1) override;
    const RandomWorldPos* findWorldPos(std::int32_t id) override;
    bool getWorldPositions(std::int32_t mapId, std::vector<RandomWorldPos>& out) override;

    virtual void initRandomWorldPosCfg();
    virtual const CareerRandomTarget* findCareerTarget(std::uint32_t level);
    virtual const GhostKillRandomTarget* findGhostKillTarget(std::uint32_t level);
    virtual const TreasureRandomTarget* findTreasureTarget(std::uint32_t level);
    virtual const RunExerciseRandomTarget* findRunExerciseTarget(std::uint32_t level);
    virtual const BanPaiShangYeRandomTarget* findBanPaiShangYeTarget(std::uint32_t level);
    virtual const BanPaiJianSheRandomTarget* findBanPaiJianSheTarget(std::uint32_t level);
    const ZhiYuanRandomTarget* findZhiYuanTarget(std::uint32_t level);

    void initCareerRandomTargetCfg();
    void initGhostKillRandomTargetCfg();
    void initTreasureRandomTargetCfg();
    void initZhiYuanRandomTargetCfg();
    void initRunExerciseRandomTargetCfg();
    void initBanPaiShangYeRandomTargetCfg();
    void initBanPaiJianSheRandomTargetCfg();

private:
    std::uint32_t draw(std::uint32_t n) { return static_cast<std::uint32_t>(m_draw()) % n; }
    template <class T> const T& pick(const std::vector<T>& list) { return list[draw(static_cast<std::uint32_t>(list.size()))]; }
    bool monsterKnown(std::int32_t id);
    bool itemKnown(std::int32_t id);
    bool weightedDraw(const WeightedLists& lists, std::int32_t type, RandomTargetResult& out);
    // A monster drawn from ids, placed on a map drawn from mapIds; false without a position.
    bool drawPlaced(const IntList& ids, const IntList& mapIds, std::int32_t type, bool checkMonster,
                    RandomTargetResult& out);
    bool drawTarget(std::uint32_t level, std::int32_t kind, RandomTargetResult& out, std::int32_t mapId);
    std::string full(const char* path) const { return m_root + path; }

    RandomMissionMap m_missions;
    std::map<std::int32_t, CareerRandomTarget> m_career;
    std::map<std::int32_t, GhostKillRandomTarget> m_ghostKill;
    std::map<std::int32_t, TreasureRandomTarget> m_treasure;
    std::map<std::int32_t, RunExerciseRandomTarget> m_runExercise;
    std::map<std::int32_t, ZhiYuanRandomTarget> m_zhiYuan;
    std::map<std::int32_t, BanPaiShangYeRandomTarget> m_banPaiShangYe;
    std::map<std::int32_t, BanPaiJianSheRandomTarget> m_banPaiJianShe;
    std::map<std::int32_t, RandomWorldPos> m_positions;
    std::map<std::int32_t, std::vector<RandomWorldPos>> m_set1ByMap;
    std::map<std::int32_t, std::vector<RandomWorldPos>> m_set0ByMap;

    IBiologySystemCfg* m_biology = nullptr;
    std::function<IItemManager*()> m_items;
    std::function<int()> m_draw;
    std::string m_root;
};
