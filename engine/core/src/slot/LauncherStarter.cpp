#include "engine/core/slot/LauncherStarter.h"

#include "engine/core/settings/ConfigFile.h"
#include "tessel/log/LogMacros.h"

#include <OgreException.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace Ogre
{
namespace
{
void logLaunchFailure(const std::string& commandLine, const std::string& directory, int code)
{
    const std::string text = std::string("正在尝试运行\"") + commandLine + "\"时发生错误\r\n错误信息：" +
                             std::strerror(code) + "错误码：" + std::to_string(code);
    FCL_LOG_E("launchProgram(%s , %s) failed %s", commandLine.c_str(), directory.c_str(), text.c_str());
}
} // namespace

LauncherStarter::LauncherStarter(std::string configPath) : mConfigPath(std::move(configPath)) {}

std::vector<std::string> LauncherStarter::splitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : commandLine)
    {
        if (c == '"')
        {
            quoted = !quoted;
            inWord = true;
        }
        else if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n'))
        {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        }
        else
        {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

bool LauncherStarter::launchProgram(const std::string& directory, const std::vector<std::string>& argv)
{
    std::string commandLine;
    for (const std::string& word : argv)
        commandLine += (commandLine.empty() ? "" : " ") + word;
    if (argv.empty() || argv[0].empty())
    {
        logLaunchFailure(commandLine, directory, ENOENT);
        return false;
    }
    std::vector<char*> args;
    for (const std::string& word : argv)
        args.push_back(const_cast<char*>(word.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t child = 0;
    // posix_spawn, not posix_spawnp: the program is the path given, never a PATH search.
    const int result = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
    {
        logLaunchFailure(commandLine, directory, result);
        return false;
    }
    // Not waited for by the caller; reaped in the background so it leaves no zombie.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
    return true;
}

bool LauncherStarter::startLauncher()
{
    std::string commandLine;
    std::string directory;
    try
    {
        Ext::ConfigFile settings;
        settings.load(mConfigPath);
        commandLine = settings.getSetting("LauncherCommandLine", "General");
        directory = settings.getSetting("LauncherDirectory", "General");
    }
    catch (const Ogre::Exception& e)
    {
        FCL_LOG_E("LauncherStarter: cannot read %s: %s", mConfigPath.c_str(), e.getDescription().c_str());
        return false;
    }
    const std::vector<std::string> argv = splitCommandLine(commandLine);
    if (argv.empty())
    {
        FCL_LOG_E("LauncherStarter: %s names no launcher (General/LauncherCommandLine)", mConfigPath.c_str());
        return false;
    }
    return launchProgram(directory, argv);
}
} // namespace Ogre
