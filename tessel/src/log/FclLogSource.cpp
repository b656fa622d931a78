#include "tessel/log/FclLogSource.h"

namespace Tessel
{
FclLogSource::FclLogSource() : TraceLogSource("FCL") {}

FclLogSource& FclLogSource::instance()
{
    static FclLogSource source;
    return source;
}
} // namespace Tessel
