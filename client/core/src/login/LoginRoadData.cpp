#include "client/core/login/LoginRoadData.h"

#include "client/core/login/LoginCodec.h"

LoginRoadData& LoginRoadData::instance()
{
    static LoginRoadData data;
    return data;
}

std::size_t LoginRoadData::firstOpenLine() const
{
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i].open != 0 && lines[i].lineId < 11)
            return i;
    }
    return lines.size();
}

std::size_t LoginRoadData::indexOfLine(std::uint32_t lineId) const
{
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i].lineId == lineId)
            return i;
    }
    return lines.size();
}

const ServerLineEntry* LoginRoadData::findByName(const std::string& name) const
{
    for (const ServerLineEntry& entry : lines)
    {
        if (LoginCodec::fieldText(entry.name, sizeof entry.name) == name)
            return &entry;
    }
    return nullptr;
}

void LoginRoadData::reset()
{
    lines.clear();
    session = SessionRecord{};
    currentLineName.clear();
}
