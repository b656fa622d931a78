#include "client/scene/GridDirection.h"

#include <cstring>

namespace
{
// [dx + 1][dy + 1]; the centre is never read.
const GridDirection kStepCodes[3][3] = {
    {6, 7, 0},
    {5, 0, 1},
    {4, 3, 2},
};

struct DirectionWords
{
    const char* compass;
    const char* screen;
};

const DirectionWords kWords[8] = {
    {"正西", "左"},   {"西南", "左下"}, {"正南", "下"},   {"东南", "右下"},
    {"正东", "右"},   {"东北", "右上"}, {"正北", "上"},   {"西北", "左上"},
};
} // namespace

GridDirection calcFarDirection(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    // 64-bit so far cells near the int32 limits do not overflow.
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    const std::int64_t a = 32 * (dx + dy);
    const std::int64_t e = 16 * (dx - dy);
    if (a == 0)
        return e < 0 ? 0 : 4;
    const float r = float(e) / float(a);
    const bool forward = a > 0;
    if (r >= 1.618f)
        return forward ? 4 : 0;
    if (r >= 0.236f)
        return forward ? 3 : 7;
    if (r > -0.236f)
        return forward ? 2 : 6;
    if (r > -1.618f)
        return forward ? 1 : 5;
    return forward ? 0 : 4;
}

bool calcGridDirection(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, GridDirection& direction)
{
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    if (dx == 0 && dy == 0)
        return false;
    if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)
        direction = kStepCodes[dx + 1][dy + 1];
    else
        direction = calcFarDirection(x0, y0, x1, y1);
    return true;
}

const char* gridDirectionCompassName(GridDirection code)
{
    return code < 8 ? kWords[code].compass : nullptr;
}

const char* gridDirectionScreenName(GridDirection code)
{
    return code < 8 ? kWords[code].screen : nullptr;
}

bool gridDirectionFromName(const char* gbkWord, GridDirection& code)
{
    if (!gbkWord)
        return false;
    for (GridDirection c = 0; c < 8; ++c)
        if (std::strcmp(gbkWord, kWords[c].compass) == 0 || std::strcmp(gbkWord, kWords[c].screen) == 0)
        {
            code = c;
            return true;
        }
    return false;
}
