#include "platform/process/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace Platform
{
namespace
{
std::atomic<int> g_requests{0};

extern "C" void onQuitSignal(int)
{
    g_requests.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

void QuitSignal::install()
{
    struct sigaction sa = {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool QuitSignal::takeRequest()
{
    return g_requests.exchange(0, std::memory_order_relaxed) != 0;
}
} // namespace Platform
