#pragma once
#include <string>

// The nine texts the micro-blog service is configured with when the main
// player enters. The services' application keys and secrets are client
// settings, never values of the program, and are never written to a log.
struct SharingConfig
{
    enum Text
    {
        FirstAppKey = 0,    // 9 decimal digits
        FirstAppSecret = 1, // 32 hexadecimal digits
        RecordText377 = 2,
        RecordText443 = 3,
        RecordText410 = 4,
        Unused = 5,
        SecondAppKey = 6,    // 10 decimal digits
        SecondAppSecret = 7, // 32 hexadecimal digits
        RecordText476 = 8,
        TextCount = 9
    };
    std::string texts[TextCount];
};
