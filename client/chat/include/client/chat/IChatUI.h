#pragma once
#include <cstdint>

// The chat window.
class IChatUI
{
public:
    // Selects the input channel of that type; a channel the player may not use shows its
    // refusal tip.
    virtual void switchChannel(std::int32_t type, const char* name) = 0;

protected:
    ~IChatUI() = default;
};
