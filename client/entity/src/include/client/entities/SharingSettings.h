#pragma once
#include "client/ui/SharingConfig.h"

#include <cstdint>
#include <string>

// Builds the micro-blog service's configuration: the two services' keys and
// secrets from the client settings file (section [Sharing]), the texts from
// the main player's creation record. A setting of the wrong form is left
// empty and named in the log; no key or secret is ever logged.
class SharingSettings
{
public:
    static const char* const DefaultFile;

    // The settings file read from then on (relative to the client folder).
    static void setFile(const std::string& path);
    // record holds at least the 585 bytes of a main player's creation record.
    static SharingConfig build(const std::uint8_t* record);
};
