#pragma once
#include "client/tables/ILineDataCfg.h"

// Header-name table by line number; a repeated line takes the later row.
class LineDataCfg : public ILineDataCfg
{
public:
    bool create(std::FILE* report) override;
    const LineRecord* findLine(std::int32_t lineId) override;
    const LineMap* getLineMap() override { return &m_lines; }
    bool createFrom(const char* path, std::FILE* report);

private:
    LineMap m_lines;
};
