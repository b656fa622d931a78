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

std::string cutGbkName(const std::string& gbk, std::size_t maxBytes)
{
    // A lead byte 0x81-0xFE starts a two-byte character; it goes whole or not at all.
    std::size_t end = 0;
    while (end < gbk.size())
    {
        const std::size_t width = static_cast<unsigned char>(gbk[end]) >= 0x81 ? 2 : 1;
        if (end + width > maxBytes || end + width > gbk.size())
            break;
        end += width;
    }
    return gbk.substr(0, end);
}
