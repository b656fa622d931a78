#pragma once
#include "client/core/login/LoginRecords.h"

#include <cstddef>
#include <string>
#include <vector>

// What the client keeps along the login road, process-wide: the line list in
// the order received, the session record and the name of the line server it
// was last sent to.
class LoginRoadData
{
public:
    static LoginRoadData& instance();

    std::vector<ServerLineEntry> lines;
    SessionRecord session{};
    std::string currentLineName;

    // The first open entry with a line number below 11; the entry count when none.
    std::size_t firstOpenLine() const;
    // The first entry with that line number; the entry count when none.
    std::size_t indexOfLine(std::uint32_t lineId) const;
    // The first entry of that name; null when none.
    const ServerLineEntry* findByName(const std::string& name) const;
    void reset();
};
