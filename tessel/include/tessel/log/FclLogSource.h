#pragma once
#include "tessel/log/LogSource.h"

namespace Tessel
{
// "FCL": the base library's own source.
class FclLogSource : public TraceLogSource
{
public:
    static FclLogSource& instance();

private:
    FclLogSource();
};
} // namespace Tessel
