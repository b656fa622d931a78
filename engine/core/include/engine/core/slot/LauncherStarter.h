#pragma once
#include <string>
#include <vector>

namespace Ogre
{
// Starts the game's launcher as "config/RuzoDirodazavu.cfg" names it (section
// "General": "LauncherCommandLine", "LauncherDirectory"). Nothing else is ever run:
// the command line is split into an argument vector and the program is started
// directly, never through a shell, and not waited for.
class LauncherStarter
{
public:
    explicit LauncherStarter(std::string configPath = "config/RuzoDirodazavu.cfg");

    // False (logged) when the settings cannot be read, name no program or the program
    // cannot be started.
    bool startLauncher();

    // Words separated by blanks; double quotes group blanks into a word and are dropped.
    static std::vector<std::string> splitCommandLine(const std::string& commandLine);
    // Starts argv[0] with that argument vector in the directory (the current one when
    // empty); a relative program path is taken from that directory.
    static bool launchProgram(const std::string& directory, const std::vector<std::string>& argv);

private:
    std::string mConfigPath;
};
} // namespace Ogre
