#pragma once
#include "tessel/crashdump/CrashContext.h"
#include "tessel/crashdump/ICrashDump.h"
#include "tessel/crashdump/ICrashDumpListener.h"

#include <cstdarg>
#include <cstddef>
#include <string>

namespace Tessel
{
// The crash handler: catches the fault signals on an alternate signal stack and
// writes "<dir>/<name>[_stamp].dmp" (registers, memory map, stack memory) and
// "<dir>/<name>[_stamp].log", the text report (exception and system, modules,
// processes, registers, call stack). One instance per process.
class CCrashDump : public ICrashDump
{
public:
    // Report switches.
    enum Section
    {
        SectionReport = 0,
        SectionSystem = 1,
        SectionModules = 2,
        SectionUnused = 3,
        SectionProcesses = 4,
        SectionRegisters = 5,
        SectionCallStack = 6,
        SectionDump = 7,
        SectionCount = 8,
    };
    // Dump types: a normal dump, and one with the memory the registers point at.
    static constexpr int DumpNormal = 0;
    static constexpr int DumpWithIndirectMemory = 0x40;
    static constexpr std::size_t MessageBufferSize = 20480;
    static constexpr std::size_t LineCapacity = 4096;
    static constexpr std::size_t PathCapacity = 520;

    // The process's instance, made on the shared pool on first use.
    static CCrashDump* instance();
    static void destroyInstance();
    // The handler's work for one fault; the result tells the signal handler how to go on.
    static int filter(const CrashContext* crash);

    CCrashDump();
    ~CCrashDump();
    CCrashDump(const CCrashDump&) = delete;
    CCrashDump& operator=(const CCrashDump&) = delete;

    int setListener(ICrashDumpListener* listener) override;
    int removeListener(ICrashDumpListener* listener) override;
    void setDumpLocation(const char* dir, const char* name, bool timeStamped) override;
    unsigned setSection(unsigned index, int value) override;
    void setDumpType(int type) override;
    std::uint32_t getExceptionCode(const CrashContext* crash) override;
    const char* getExceptionName(const CrashContext* crash) override;
    std::uint64_t getCrashOffset(const CrashContext* crash) override;
    const char* getCrashModule(const CrashContext* crash) override;
    void writeLine(const char* text) override;
    bool getModuleVersion(const CrashContext* crash, std::uint64_t* version) override;
    const char* getCallStack() override;
    int writeDumpFile(const char* prefix, const CrashContext* crash) override;
    const char* getDumpFileName() override { return m_lastDumpPath; }
    const char* getReportFileName() override { return m_lastReportPath; }
    void setFileCallback(void (*callback)(const char* path)) override { m_fileCallback = callback; }

    // Installs the signal handlers again, keeping the ones they replace.
    void installFilter();
    // The listener of the process, or null.
    static ICrashDumpListener* listener();
    // The report as built so far.
    const std::string& report() const { return m_report; }
    int section(unsigned index) const { return index < SectionCount ? m_sections[index] : 0; }
    int dumpType() const { return m_dumpType; }

    static const char* exceptionName(std::uint32_t code);

private:
    void restoreFilter();
    void writeDump(const CrashContext* crash, const char* path, int type);
    void buildReport(const CrashContext* crash);
    void writeReport();
    void systemSection(const CrashContext* crash);
    void moduleList();
    void moduleBlock(int module);
    void processList();
    void registers(const CrashContext* crash);
    void callStack(const CrashContext* crash);
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void accumulate(const char* text);
    void finishLine();
    void flushAccumulator();
    void filePath(char* out, const char* extension) const;
    void fileCreated(const char* path);
    int crashModuleIndex(const CrashContext* crash);

    int m_sections[SectionCount];
    int m_dumpType;
    std::string m_report;
    struct LineAccumulator
    {
        CCrashDump* owner;
        std::size_t length;
        char buffer[LineCapacity + 1];
    } m_line;
    std::string m_dumpDir;
    std::string m_dumpName;
    char m_lastDumpPath[256];
    char m_lastReportPath[256];
    bool m_timeStamped = false;
    void (*m_fileCallback)(const char*) = nullptr;
};
} // namespace Tessel
