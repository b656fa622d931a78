#include "launcher/Launcher.h"

#include "client/core/launch/LaunchBlock.h"
#include "tessel/cfgreader/IniConfig.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
volatile sig_atomic_t runningClient = 0;

bool readWhole(const std::string& path, std::string& out)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[4096];
    std::size_t got;
    out.clear();
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

void forwardSignal(int signal)
{
    if (runningClient > 0)
        ::kill(static_cast<pid_t>(runningClient), signal);
}
} // namespace

Launcher::~Launcher()
{
    m_block.close();
}

bool Launcher::writeHandOver(const LaunchRequest& request)
{
    LaunchBlock block;
    block.setAddress(request.address.c_str());
    block.setPort(request.port);
    block.setServerName(request.serverName.c_str());
    block.setLoginField(1, request.loginField1.data(), request.loginField1.size());
    block.setLoginField(2, request.loginField2.data(), request.loginField2.size());

    m_mappingName = request.mappingName;
    if (!m_block.create(m_mappingName.c_str(), LaunchBlock::Size))
    {
        m_error = "cannot create the shared block " + m_mappingName + ": " + std::strerror(errno);
        return false;
    }
    void* view = m_block.map();
    if (!view)
    {
        m_error = "cannot map the shared block " + m_mappingName;
        return false;
    }
    std::memcpy(view, block.data(), LaunchBlock::Size);
    m_block.unmap();
    return markLauncherStart(request.clientDir);
}

bool Launcher::markLauncherStart(const std::string& clientDir)
{
    const std::string folder = clientDir + "/config";
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        m_error = "no client folder: " + folder + " is missing";
        return false;
    }
    const std::string path = folder + "/Game.ini";
    Tessel::IniConfig game;
    if (game.loadFile(path.c_str()))
    {
        if (game.getInt("userLancher", "value", 0) == 1)
            return true; // already set: the file is left as its owner wrote it
        std::string before;
        if (!readWhole(path, before))
        {
            m_error = "cannot read " + path;
            return false;
        }
        if (game.setInt("userLancher", "value", 1) && game.save())
        {
            rememberGameIni(path, true, std::move(before));
            return true;
        }
        m_error = "cannot write " + path;
        return false;
    }
    rememberGameIni(path, false, std::string());
    std::FILE* file = std::fopen(path.c_str(), "wx");
    if (!file)
    {
        m_error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fputs("[userLancher]\nvalue=1\n", file) >= 0;
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    m_error = "cannot write " + path;
    return false;
}

int Launcher::runClient(const LaunchRequest& request)
{
    if (request.clientArgs.empty())
    {
        m_error = "no client program given";
        return -1;
    }
    // The program is found by its path, never through the search path; a
    // relative path is taken from here, before the client's folder is entered.
    char program[PATH_MAX];
    if (!::realpath(request.clientArgs[0].c_str(), program))
    {
        m_error = "no client program " + request.clientArgs[0] + ": " + std::strerror(errno);
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& arg : request.clientArgs)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0)
    {
        m_error = std::string("cannot start the client: ") + std::strerror(errno);
        return -1;
    }
    if (child == 0)
    {
        if (::chdir(request.clientDir.c_str()) != 0)
            ::_exit(127);
        ::execv(program, argv.data());
        ::_exit(127);
    }

    runningClient = child;
    struct sigaction forward = {};
    forward.sa_handler = forwardSignal;
    sigemptyset(&forward.sa_mask);
    struct sigaction oldInt = {};
    struct sigaction oldTerm = {};
    ::sigaction(SIGINT, &forward, &oldInt);
    ::sigaction(SIGTERM, &forward, &oldTerm);

    int status = 0;
    pid_t done;
    do
        done = ::waitpid(child, &status, 0);
    while (done < 0 && errno == EINTR);

    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGTERM, &oldTerm, nullptr);
    runningClient = 0;

    if (done < 0)
    {
        m_error = std::string("lost the client: ") + std::strerror(errno);
        return -1;
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        m_error = "the client could not be started (exit status 127)";
    return WEXITSTATUS(status);
}

void Launcher::rememberGameIni(const std::string& path, bool existed, std::string before)
{
    m_gameIniChanged = true;
    m_gameIniExisted = existed;
    m_gameIniPath = path;
    m_gameIniBefore = std::move(before);
}

bool Launcher::restoreLaunchSetting()
{
    if (!m_gameIniChanged)
        return true;
    if (!m_gameIniExisted)
    {
        if (std::remove(m_gameIniPath.c_str()) != 0 && errno != ENOENT)
        {
            m_error = "cannot remove " + m_gameIniPath + ": " + std::strerror(errno);
            return false;
        }
        m_gameIniChanged = false;
        return true;
    }
    std::FILE* file = std::fopen(m_gameIniPath.c_str(), "wb");
    bool written = file && std::fwrite(m_gameIniBefore.data(), 1, m_gameIniBefore.size(), file) == m_gameIniBefore.size();
    if (file && std::fclose(file) != 0)
        written = false;
    if (!written)
    {
        m_error = "cannot restore " + m_gameIniPath;
        return false;
    }
    m_gameIniChanged = false;
    return true;
}

void Launcher::removeHandOver()
{
    m_block.close();
    if (!m_mappingName.empty())
        Platform::SharedMemory::remove(m_mappingName.c_str());
}
