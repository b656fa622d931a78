#pragma once
#include <cstdint>

// Numbered tips from the tip table.
class ITipMsg
{
public:
    // Up to six text arguments, each may be null.
    virtual void show(std::int32_t entityHandle, std::int32_t tipId, const char* arg1 = nullptr,
                      const char* arg2 = nullptr, const char* arg3 = nullptr, const char* arg4 = nullptr,
                      const char* arg5 = nullptr, const char* arg6 = nullptr) = 0;

protected:
    ~ITipMsg() = default;
};
