#pragma once
#include <cstdint>
#include <string>

// One socket event carried from the link thread to the main thread.
struct LinkEventRecord
{
    std::int32_t index = 0;
    std::string text; // owned copy of the message text
    bool hasText = false;
    std::int32_t code = 0;
    // For an error: the socket's connection serial when it was posted.
    std::int32_t serial = 0;

    const char* textOrNull() const { return hasText ? text.c_str() : nullptr; }
};
