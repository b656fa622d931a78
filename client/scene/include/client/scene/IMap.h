#pragma once
#include "client/scene/MapHeader.h"

#include <cstdint>

// A map's cell grid, one int32 a cell, row after row.
class IMap
{
public:
    virtual void release() = 0;
    virtual bool save() = 0;
    virtual bool saveAs(const char* path) = 0;
    virtual bool clear() = 0;
    virtual bool setCell(std::uint32_t index, const std::int32_t* value) = 0;
    virtual bool setCellAt(std::uint32_t column, std::uint32_t row, const std::int32_t* value) = 0;
    virtual bool getCell(std::uint32_t index, std::int32_t* value) = 0;
    virtual bool getCellAt(std::uint32_t column, std::uint32_t row, std::int32_t* value) = 0;
    virtual bool setHeader(const MapHeader* header) = 0;
    virtual bool getHeader(MapHeader* header) = 0;

protected:
    ~IMap() = default;
};
