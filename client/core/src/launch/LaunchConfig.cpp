#include "client/core/launch/LaunchConfig.h"

#include "client/core/log/Client.h"
#include "tessel/cfgreader/IniConfig.h"

#include <cstdlib>
#include <cstring>

const char* const LaunchConfig::MappingName = "Falmore";

std::string LaunchConfig::defaultMappingName()
{
    const char* chosen = std::getenv("KORV_HANDOVER_NAME");
    return chosen && *chosen ? std::string(chosen) : std::string(MappingName);
}

LaunchConfig::LaunchConfig(const std::string& folder, const std::string& mappingName)
    : m_folder(folder.empty() || folder.back() == '/' ? folder : folder + "/"), m_mappingName(mappingName)
{
}

bool LaunchConfig::load(LaunchBlock& launchData)
{
    m_handOverMissing = false;
    Tessel::IniConfig game;
    if (!game.loadFile((m_folder + "config/Game.ini").c_str()))
    {
        CLIENT_LOG_E("没有配置文件game.ini");
        return false;
    }
    if (game.getInt("userLancher", "value", 1) == 1)
    {
        Tessel::IniConfig clientType;
        if (clientType.loadFile((m_folder + "config/GameClientType.ini").c_str()))
        {
            m_clientType = clientType.getInt("clientType", "value", 0);
            clientType.reset();
        }
        return copyFromLauncher(launchData);
    }
    launchData.setAddress(game.getString("华东电信一区", "ip", "127.0.0.1").c_str());
    launchData.setPort(game.getInt("华东电信一区", "port", 8666));
    return true;
}

bool LaunchConfig::copyFromLauncher(LaunchBlock& launchData)
{
    if (!m_mapping.open(m_mappingName.c_str()))
    {
        m_handOverMissing = true;
        CLIENT_LOG_E("[LaunchConfig::load]no hand-over block %s: the client was not started by the launcher",
                     m_mappingName.c_str());
        return false;
    }
    auto* view = static_cast<std::uint8_t*>(m_mapping.map());
    if (!view)
        return false;
    // A short block would be read past its end.
    if (m_mapping.viewSize() < LaunchBlock::Size)
    {
        CLIENT_LOG_E("[LaunchConfig::load]hand-over block %s holds %u bytes, %u needed", m_mappingName.c_str(),
                     static_cast<unsigned>(m_mapping.viewSize()), static_cast<unsigned>(LaunchBlock::Size));
        m_mapping.unmap();
        return false;
    }
    launchData.clear();
    std::memcpy(launchData.data(), view, LaunchBlock::Size);
    // Tells the launcher the block was taken.
    view[0] = 0xFF;
    view[1] = 0xFF;
    m_serverName = launchData.getServerName();
    m_mapping.unmap();
    return true;
}
