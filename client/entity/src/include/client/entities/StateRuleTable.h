#pragma once
#include <cstdint>
#include <vector>

// Which current states forbid taking on a state: one table for the process,
// built on first use. Requested states 1..31, forbidding states 1..18.
class StateRuleTable
{
public:
    static const StateRuleTable& instance();

    // The mask of the states that forbid the requested one; 0 outside 1..31.
    std::uint32_t forbiddingMask(std::int32_t requested) const;
    // True when the state may be taken on with the given mask; else blocker is
    // the smallest active state that forbids it. Outside 1..31: false, blocker 0.
    bool findBlocking(std::int32_t requested, std::uint32_t activeMask, std::int32_t& blocker) const;

private:
    StateRuleTable();

    std::uint32_t m_masks[32] = {};
    std::vector<std::int32_t> m_lists[32];
};
