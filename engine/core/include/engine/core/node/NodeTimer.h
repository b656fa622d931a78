#pragma once
#include <cstdint>
#include <functional>

namespace Ogre
{
// The time the time-driven node kinds read: the base root timer's milliseconds (0 when
// there is no base root). A replacement source serves tests.
class NodeTimer
{
public:
    static std::uint32_t getMilliseconds();
    // An empty function restores the base root's timer.
    static void setSource(std::function<std::uint32_t()> source);
};
} // namespace Ogre
