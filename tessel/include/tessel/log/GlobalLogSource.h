#pragma once
#include "tessel/log/LogSource.h"

namespace Tessel
{
// "<GLOBAL>": start-up and many client subsystems.
class GlobalLogSource : public TraceLogSource
{
public:
    static GlobalLogSource& instance();

private:
    GlobalLogSource();
};
} // namespace Tessel
