#pragma once

namespace Tessel
{
// Stores or shows finished log lines.
class ILogger
{
public:
    virtual ~ILogger() = default;
    virtual void write(int level, const char* line) = 0;
    // Whether a per-source logger wants lines of the named source.
    virtual bool accepts(const char* sourceName) = 0;
};
} // namespace Tessel
