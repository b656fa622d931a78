#pragma once
#include "client/core/launch/LaunchBlock.h"
#include "platform/sharedmem/SharedMemory.h"
#include "tessel/string/String.h"

#include <cstdint>
#include <string>

// The launch hand-over, read once at start before any window exists: the
// launcher's shared block when "config/Game.ini" says the launcher started
// the client, else the server address from "config/Game.ini" itself.
class LaunchConfig
{
public:
    static const char* const MappingName; // "Falmore"
    // MappingName, or the name in KORV_HANDOVER_NAME: shared blocks outlive a killed
    // launcher here, so runs side by side (tests) each take their own name.
    static std::string defaultMappingName();

    // folder: the client folder holding "config/" (empty: the working directory).
    explicit LaunchConfig(const std::string& folder = std::string(),
                          const std::string& mappingName = defaultMappingName());

    // Fills launchData (the registry's block). False when "config/Game.ini" is
    // missing or, in the launcher case, when the shared block is missing or too
    // small; launchData is then left as it was.
    bool load(LaunchBlock& launchData);

    const Tessel::String& getServerName() const { return m_serverName; }
    // After a failed load: "config/Game.ini" asks for the launcher but it handed
    // nothing over (the client was started by hand).
    bool isHandOverMissing() const { return m_handOverMissing; }
    std::int32_t getClientType() const { return m_clientType; }

private:
    bool copyFromLauncher(LaunchBlock& launchData);

    std::string m_folder;
    std::string m_mappingName;
    Tessel::String m_serverName;
    std::int32_t m_clientType = 0;
    bool m_handOverMissing = false;
    // Kept open after the copy, as the launcher expects.
    Platform::SharedMemory m_mapping;
};
