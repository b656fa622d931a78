#include "tessel/log/GlobalLogSource.h"

namespace Tessel
{
GlobalLogSource::GlobalLogSource() : TraceLogSource("<GLOBAL>") {}

GlobalLogSource& GlobalLogSource::instance()
{
    static GlobalLogSource source;
    return source;
}
} // namespace Tessel
