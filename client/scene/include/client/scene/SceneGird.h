#pragma once
#include "client/scene/ISceneGird.h"

class IMap;

// The cell grid of the current map, copied from its archive.
class SceneGird : public ISceneGird
{
public:
    std::int32_t getWidth() const override { return m_width; }
    std::int32_t getHeight() const override { return m_height; }
    bool getCell(std::int32_t column, std::int32_t row, std::int32_t* value) const override;
    const std::vector<std::int32_t>& getCells() const override { return m_cells; }
    bool contains(const RoutePoint& point) const override;
    void addDynamicBlock(std::int32_t column, std::int32_t row, std::int32_t delta) override;
    void addOccupant(std::int32_t column, std::int32_t row, std::int32_t delta) override;
    bool setTempBlock(std::int32_t column, std::int32_t row, std::uint8_t on) override;
    bool isBlocked(std::int32_t column, std::int32_t row) const override;
    bool setLogicObjectCell(std::int32_t column, std::int32_t row, std::uint8_t on) override;
    bool isBlockedWithObjects(std::int32_t column, std::int32_t row) const override;
    bool setExtraBlock(std::int32_t column, std::int32_t row, std::uint8_t on) override;

    // Copies the map's cells, counts at 0; false (logged) for a null map or one too big to hold.
    bool loadFromMap(IMap* map);

private:
    bool inside(std::int32_t column, std::int32_t row) const
    {
        return column >= 0 && row >= 0 && column < m_width && row < m_height;
    }
    std::size_t indexOf(std::int32_t column, std::int32_t row) const
    {
        return std::size_t(column) + std::size_t(m_width) * std::size_t(row);
    }
    void addCount(std::vector<std::uint16_t>& counts, std::int32_t flag, const char* what, std::int32_t column,
                  std::int32_t row, std::int32_t delta);
    // Atomic, for the planners' unlocked reads (readCellRelaxed).
    void storeCell(std::size_t i, std::int32_t value) { __atomic_store_n(&m_cells[i], value, __ATOMIC_RELAXED); }
    bool setFlag(std::int32_t column, std::int32_t row, std::int32_t flag, bool on);
    bool testMask(std::int32_t column, std::int32_t row, std::int32_t mask) const;

    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::vector<std::int32_t> m_cells;
    std::vector<std::uint16_t> m_dynamicBlockCounts;
    std::vector<std::uint16_t> m_occupantCounts;
};
