#pragma once
#include <cstdint>

namespace Tessel
{
class ICrashDumpListener;
struct CrashContext;

// The process's last line of defence: on a fault escaping every handler it
// writes a dump file and a text crash report.
class ICrashDump
{
public:
    virtual int setListener(ICrashDumpListener* listener) = 0;
    virtual int removeListener(ICrashDumpListener* listener) = 0;
    virtual void setDumpLocation(const char* dir, const char* name, bool timeStamped) = 0;
    virtual unsigned setSection(unsigned index, int value) = 0;
    virtual void setDumpType(int type) = 0;
    virtual std::uint32_t getExceptionCode(const CrashContext* crash) = 0;
    virtual const char* getExceptionName(const CrashContext* crash) = 0;
    virtual std::uint64_t getCrashOffset(const CrashContext* crash) = 0;
    virtual const char* getCrashModule(const CrashContext* crash) = 0;
    virtual void writeLine(const char* text) = 0;
    // The crash module's product version, four 16-bit parts from the most significant.
    virtual bool getModuleVersion(const CrashContext* crash, std::uint64_t* version) = 0;
    virtual const char* getCallStack() = 0;
    virtual int writeDumpFile(const char* prefix, const CrashContext* crash) = 0;
    virtual const char* getDumpFileName() = 0;
    virtual const char* getReportFileName() = 0;
    virtual void setFileCallback(void (*callback)(const char* path)) = 0;

protected:
    ~ICrashDump() = default;
};
} // namespace Tessel
