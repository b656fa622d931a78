#include "tessel/process/ClientCounter.h"
#include "../log/LogTestSupport.h"
#include "KorvTestPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
// Points the counter's lock files at a private folder for the test's life.
struct RuntimeDir
{
    RuntimeDir()
    {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        hadOld = old != nullptr;
        if (old)
            previous = old;
        ::setenv("XDG_RUNTIME_DIR", dir.path.c_str(), 1);
    }
    ~RuntimeDir()
    {
        if (hadOld)
            ::setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    TempDir dir;
    std::string previous;
    bool hadOld = false;
};

// A counting client process: it claims a slot, reports it and holds it
// until its standard input closes.
struct Client
{
    Client()
    {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        char* argv[] = {const_cast<char*>(KORV_CLIENTCOUNTER_PATH), nullptr};
        if (::posix_spawn(&pid, KORV_CLIENTCOUNTER_PATH, &actions, nullptr, argv, environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        toChild = in[1];
        fromChild = out[0];
    }
    ~Client() { finish(); }

    // The slot number the client printed, or -1.
    int slot()
    {
        char line[32] = {};
        std::size_t n = 0;
        while (n + 1 < sizeof(line) && ::read(fromChild, line + n, 1) == 1 && line[n] != '\n')
            ++n;
        int value = -1;
        return std::sscanf(line, "slot %d", &value) == 1 ? value : -1;
    }
    // Closes its input and waits for it to exit.
    void finish()
    {
        if (toChild >= 0)
            ::close(toChild);
        toChild = -1;
        if (fromChild >= 0)
            ::close(fromChild);
        fromChild = -1;
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
        pid = -1;
    }

    pid_t pid = -1;
    int toChild = -1;
    int fromChild = -1;
};
} // namespace

TEST(ClientCounter, FourProcessesStartedTogetherTakeZeroToThree)
{
    RuntimeDir runtime;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 4; ++i)
        clients.push_back(std::make_unique<Client>());
    std::multiset<int> slots;
    std::vector<int> byClient;
    for (auto& c : clients)
    {
        ASSERT_GT(c->pid, 0);
        byClient.push_back(c->slot());
        slots.insert(byClient.back());
    }
    EXPECT_EQ(slots, (std::multiset<int>{0, 1, 2, 3}));

    // The holder of the second slot leaves; the next client takes that slot again.
    const auto second = std::find(byClient.begin(), byClient.end(), 1) - byClient.begin();
    clients[second]->finish();
    Client next;
    EXPECT_EQ(next.slot(), 1);
    // With all three held, a newcomer gets 3 and holds nothing.
    Client fifth;
    EXPECT_EQ(fifth.slot(), 3);
}

TEST(ClientCounter, InProcessClaimAndRelease)
{
    RuntimeDir runtime;
    // Closing without a claim does nothing.
    CloseControlHandle();
    EXPECT_EQ(ControlCreating(), ClientExistNone);
    Client other;
    EXPECT_EQ(other.slot(), 1);
    CloseControlHandle();
    CloseControlHandle();
    Client third;
    EXPECT_EQ(third.slot(), 0);
}

TEST(ClientCounter, AnUnusableLockFolderCountsAsAFreeSlot)
{
    RuntimeDir runtime;
    ::setenv("XDG_RUNTIME_DIR", (runtime.dir.path / "missing").c_str(), 1);
    EXPECT_EQ(ControlCreating(), ClientExistNone);
    CloseControlHandle();
}

TEST(ClientCounter, TheCounterIsExportedFromTheExecutable)
{
    const std::string command = std::string(KORV_CLIENTCOUNTER_PATH) + " --exports";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
