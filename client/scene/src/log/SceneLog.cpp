#include "client/scene/SceneLog.h"

#include "tessel/log/GlobalLogSource.h"

#include <atomic>

namespace
{
std::atomic<Tessel::LogSource*> g_source{nullptr};
}

Tessel::LogSource& sceneLog()
{
    Tessel::LogSource* source = g_source.load(std::memory_order_acquire);
    return source ? *source : Tessel::GlobalLogSource::instance();
}

void setSceneLog(Tessel::LogSource* source)
{
    g_source.store(source, std::memory_order_release);
}
