#pragma once
#include "tessel/log/ITraceSink.h"

#include <cstdint>
#include <memory>

namespace Tessel
{
struct LogFileState;

// Trace sink writing lines to "dir/name(n)[_stamp].log", rolling over to the
// next number once the file passes its size limit.
class CTraceFile : public ITraceSink
{
public:
    static const int CheckInterval = 100;

    CTraceFile();
    ~CTraceFile() override;
    CTraceFile(const CTraceFile&) = delete;
    CTraceFile& operator=(const CTraceFile&) = delete;

    void write(const TraceItem& item, const char* text) override;
    void onModule(int moduleId, const char* name) override;

    bool open(const char* dir, const char* name, bool timeStamped);
    void setSizeLimit(std::uint32_t bytes);
    void close();
    const char* getFileName() const;

private:
    // Opens the next numbered file once the size limit is passed.
    static bool reopen(void* owner);

    std::unique_ptr<LogFileState> m_state;
};
} // namespace Tessel
