#include "client/pages/CharacterRecord.h"

#include "tessel/string/StringUtil.h"

#include <vector>

std::string CharacterRecord::gbkName(std::size_t bufferSize) const
{
    // The name ends within its 16 units even when the sender left out the zero.
    char16_t wide[17] = {};
    for (std::size_t i = 0; i < 16 && name[i]; ++i)
        wide[i] = name[i];
    std::vector<char> buffer(bufferSize + 1, 0);
    if (bufferSize == 0 || Tessel::wideToMultiByte(buffer.data(), wide, bufferSize, Tessel::CP_ACP) == 0)
        return std::string();
    return std::string(buffer.data());
}
