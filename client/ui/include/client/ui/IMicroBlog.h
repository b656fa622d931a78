#pragma once
#include <cstdint>

struct SharingConfig;

// Micro-blog sharing.
class IMicroBlog
{
public:
    virtual void onPostResult(std::int32_t service, std::int32_t index, std::int32_t result,
                              std::int32_t errorCode, std::int32_t returnCode) = 0;
    // The services' settings and the player's sharing texts.
    virtual void configure(const SharingConfig& config) = 0;

protected:
    ~IMicroBlog() = default;
};
