#pragma once
#include "client/core/launch/LaunchConfig.h"

#include <cstdint>
#include <string>
#include <vector>

// What the launcher hands over and whom it starts.
struct LaunchRequest
{
    std::string clientDir = ".";   // the client folder: holds config/, the client's working directory
    std::string address = "127.0.0.1";
    std::int32_t port = 8666;
    std::string serverName;        // GBK
    std::string loginField1;       // raw bytes
    std::string loginField2;
    std::string mappingName = LaunchConfig::defaultMappingName();
    std::vector<std::string> clientArgs; // the program, then its arguments
};
