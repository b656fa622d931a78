#pragma once
#include "launcher/LaunchRequest.h"
#include "platform/sharedmem/SharedMemory.h"

#include <string>

// Hands over to the client as the real launcher does, then starts it.
class Launcher
{
public:
    Launcher() = default;
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // The shared block, then [userLancher] value=1 in <clientDir>/config/Game.ini.
    // False (with the reason in error()) when either cannot be written.
    bool writeHandOver(const LaunchRequest& request);
    // Starts the client in its folder and waits for it; forwards SIGINT and
    // SIGTERM to it meanwhile. The client's exit status, 128 + signal when a
    // signal ended it, -1 when it could not be started.
    int runClient(const LaunchRequest& request);
    // Removes the shared block (the client has taken its copy by then).
    void removeHandOver();
    // Leaves config/Game.ini as writeHandOver found it (its exact bytes, or no file at
    // all), so a client started by hand later uses its own server again. True when
    // nothing was changed or the file is back; false with error() otherwise.
    bool restoreLaunchSetting();

    const std::string& error() const { return m_error; }

private:
    bool markLauncherStart(const std::string& clientDir);
    void rememberGameIni(const std::string& path, bool existed, std::string before);

    Platform::SharedMemory m_block;
    std::string m_mappingName;
    std::string m_error;
    // What writeHandOver changed in Game.ini.
    bool m_gameIniChanged = false;
    bool m_gameIniExisted = false;
    std::string m_gameIniPath;
    std::string m_gameIniBefore;
};
