#pragma once
#include <cstdint>

// The quick bars of the main interface.
class IQuickPanel
{
public:
    // Uses slot 0 to 7 of the visible quick bar; nothing when none is visible.
    virtual void useSlot(std::int32_t slot) = 0;

protected:
    ~IQuickPanel() = default;
};
