#include "client/entities/StateRuleTable.h"

#include <initializer_list>

namespace
{
// Per requested state 1..31, the current states that forbid it.
const std::initializer_list<std::int32_t> kRules[31] = {
    {1, 2, 3, 4, 10, 14, 15, 16, 17},
    {1, 2, 3, 4, 7, 10, 14, 15, 16, 17, 18},
    {1, 2, 3, 4, 7, 13, 14, 15, 16, 17, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 10, 14, 16},
    {1, 2, 3, 4, 14, 16, 18},
    {1, 2, 3, 4, 7, 10, 14, 16, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 5, 7, 10, 14, 16, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 7, 10, 16, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 5, 7, 14, 16, 18},
    {1, 2, 3, 4, 7, 10, 14, 16, 17, 18},
    {2, 3, 4, 13, 14, 15, 16, 17, 18},
    {2, 3, 4, 7, 14, 16, 17, 18},
    {1, 2, 3, 4, 7, 13, 14, 16, 17, 18},
    {1, 2, 3, 4, 7, 13, 14, 16, 17, 18},
    {1, 2, 3, 4, 7, 10, 13, 14, 15, 16, 17, 18},
    {1, 2, 3, 4, 7, 14, 16, 17, 18},
    {4, 7, 16},
    {1, 2, 3, 4, 5, 7, 10, 13, 14, 15, 16, 17, 18},
    {1, 2, 3, 4, 7, 18},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18},
    {1, 2, 3, 4, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18},
    {1, 2, 3, 4, 7, 10, 13, 14, 16, 17, 18},
    {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18},
};
} // namespace

const StateRuleTable& StateRuleTable::instance()
{
    static const StateRuleTable table;
    return table;
}

StateRuleTable::StateRuleTable()
{
    for (std::int32_t requested = 1; requested < 32; ++requested)
    {
        for (std::int32_t state : kRules[requested - 1])
        {
            m_masks[requested] |= 1u << state;
            m_lists[requested].push_back(state);
        }
    }
}

std::uint32_t StateRuleTable::forbiddingMask(std::int32_t requested) const
{
    return requested >= 1 && requested < 32 ? m_masks[requested] : 0;
}

bool StateRuleTable::findBlocking(std::int32_t requested, std::uint32_t activeMask, std::int32_t& blocker) const
{
    blocker = 0;
    if (requested < 1 || requested >= 32)
        return false;
    if ((activeMask & m_masks[requested]) == 0)
        return true;
    for (std::int32_t state : m_lists[requested])
    {
        if (activeMask & (1u << state))
        {
            blocker = state;
            break;
        }
    }
    return false;
}
