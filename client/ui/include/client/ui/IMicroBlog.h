#pragma once
#include <cstdint>

// Micro-blog sharing.
class IMicroBlog
{
public:
    virtual void onPostResult(std::int32_t service, std::int32_t index, std::int32_t result,
                              std::int32_t errorCode, std::int32_t returnCode) = 0;

protected:
    ~IMicroBlog() = default;
};
