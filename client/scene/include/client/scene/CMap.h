#pragma once
#include "client/scene/IMap.h"

#include <string>
#include <vector>

// A map archive in memory.
class CMap : public IMap
{
public:
    static CMap* create();

    void release() override;
    bool save() override;
    bool saveAs(const char* path) override;
    bool clear() override;
    bool setCell(std::uint32_t index, const std::int32_t* value) override;
    bool setCellAt(std::uint32_t column, std::uint32_t row, const std::int32_t* value) override;
    bool getCell(std::uint32_t index, std::int32_t* value) override;
    bool getCellAt(std::uint32_t column, std::uint32_t row, std::int32_t* value) override;
    bool setHeader(const MapHeader* header) override;
    bool getHeader(MapHeader* header) override;

    void setName(const char* name);
    const std::string& getName() const { return m_name; }

    // Reads the archive at path; false (logged) for a missing file or one whose header does not
    // match its bytes.
    bool load(const char* path);
    // width x height zero cells; false for a side above MapMaxSide or no memory.
    bool resize(const MapHeader& header);

    // Made by create, ended by release (the tracking allocator counts them).
    CMap() = default;
    ~CMap() = default;
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

private:
    // The index of (column, row), or cellCount when it lies outside.
    std::uint64_t indexOf(std::uint32_t column, std::uint32_t row) const;

    std::vector<std::int32_t> m_cells;
    MapHeader m_header{0, 0, 0};
    std::string m_name;
    std::uint32_t m_cellCount = 0;
};
