#include "tessel/crashdump/CCrashDump.h"

#include "ProcessMaps.h"
#include "StackWalker.h"
#include "tessel/crashdump/MiniVersion.h"
#include "tessel/memory/PoolNew.h"

#include <elf.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Tessel
{
namespace
{
const int Signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
const int SignalCount = sizeof(Signals) / sizeof(Signals[0]);
const std::size_t AltStackSize = 512 * 1024;
// A handler stuck on a lock the crash left held must not hang the process.
const unsigned WatchdogSeconds = 30;
// How much of the crashing thread's stack goes into the dump.
const std::uint64_t MaxStackBytes = 1024 * 1024;
const std::uint32_t AccessViolation = 0xC0000005;
// The processor type number the platform gives x86-64 processors.
const int ProcessorTypeX8664 = 8664;

// Process-wide state of the handler: static so that the handler allocates nothing.
CCrashDump* s_instance = nullptr;
ICrashDumpListener* s_listener = nullptr;
std::atomic<bool> s_guardArmed{true};
std::atomic<pid_t> s_handlerThread{0};
struct sigaction s_previous[SignalCount];
bool s_hasPrevious[SignalCount];
void* s_altStack = nullptr;
char s_message[CCrashDump::MessageBufferSize];
char s_line[CCrashDump::MessageBufferSize];
char s_crashModule[CCrashDump::PathCapacity];
char s_scratch[64 * 1024];
ProcessMaps s_maps;
StackWalker::Frame s_frames[StackWalker::MaxFrames];
StackWalker::Symbol s_symbol;

struct ExceptionName
{
    std::uint32_t code;
    const char* name;
};
const ExceptionName ExceptionNames[] = {
    {0x40010005, "Control-C"},
    {0x40010008, "Control-Break"},
    {0x80000002, "Datatype Misalignment"},
    {0x80000003, "Breakpoint"},
    {0xC0000005, "Access Violation"},
    {0xC0000006, "In Page Error"},
    {0xC0000017, "No Memory"},
    {0xC000001D, "Illegal Instruction"},
    {0xC0000025, "Noncontinuable Exception"},
    {0xC0000026, "Invalid Disposition"},
    {0xC000008C, "Array Bounds Exceeded"},
    {0xC000008D, "float Denormal Operand"},
    {0xC000008E, "float Divide by Zero"},
    {0xC000008F, "float Inexact Result"},
    {0xC0000090, "float Invalid Operation"},
    {0xC0000091, "float Overflow"},
    {0xC0000092, "float Stack Check"},
    {0xC0000093, "float Underflow"},
    {0xC0000094, "Integer Divide by Zero"},
    {0xC0000095, "Integer Overflow"},
    {0xC0000096, "Privileged Instruction"},
    {0xC00000FD, "Stack Overflow"},
    {0xC0000142, "DLL Initialization Failed"},
    {0xE06D7363, "Microsoft C++ Exception"},
};

pid_t currentThread()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

const greg_t* registersOf(const CrashContext* crash)
{
    if (!crash || !crash->machine)
        return nullptr;
    return static_cast<const ucontext_t*>(crash->machine)->uc_mcontext.gregs;
}

// The platform's exception code for a fault signal.
std::uint32_t codeOf(int sig, const siginfo_t* info, const greg_t* regs)
{
    switch (sig)
    {
    case SIGSEGV:
    {
        std::uint64_t addr = reinterpret_cast<std::uint64_t>(info->si_addr);
        std::uint64_t sp = regs ? static_cast<std::uint64_t>(regs[REG_RSP]) : 0;
        // A fault just below the stack pointer is the stack running out.
        if (sp && addr <= sp + 4096 && sp - addr < 64 * 1024)
            return 0xC00000FD;
        return AccessViolation;
    }
    case SIGBUS:
        return info->si_code == BUS_ADRALN ? 0x80000002 : 0xC0000006;
    case SIGFPE:
        switch (info->si_code)
        {
        case FPE_INTDIV:
            return 0xC0000094;
        case FPE_INTOVF:
            return 0xC0000095;
        case FPE_FLTDIV:
            return 0xC000008E;
        case FPE_FLTOVF:
            return 0xC0000091;
        case FPE_FLTUND:
            return 0xC0000093;
        case FPE_FLTRES:
            return 0xC000008F;
        case FPE_FLTSUB:
            return 0xC000008C;
        default:
            return 0xC0000090;
        }
    case SIGILL:
        return info->si_code == ILL_PRVOPC || info->si_code == ILL_PRVREG ? 0xC0000096 : 0xC000001D;
    case SIGTRAP:
        return 0x80000003;
    default:
        return 0x40000015; // abort: the platform's fatal application exit
    }
}

void makeContext(int sig, siginfo_t* info, void* uc, CrashContext& crash)
{
    crash.signal = sig;
    crash.machine = uc;
    const greg_t* regs = registersOf(&crash);
    crash.code = codeOf(sig, info, regs);
    crash.address = regs ? static_cast<std::uint64_t>(regs[REG_RIP]) : 0;
    if (crash.code == AccessViolation)
    {
        // Bit 1 of the page-fault error code marks a write.
        crash.parameterCount = 2;
        crash.parameters[0] = regs && (regs[REG_ERR] & 2) ? 1 : 0;
        crash.parameters[1] = reinterpret_cast<std::uint64_t>(info->si_addr);
    }
}

void finish(int sig, int result)
{
    if (result == CRASH_CONTINUE_EXECUTION)
        return;
    if (result == CRASH_EXECUTE_HANDLER)
        ::_exit(128 + sig);
    // Default handling: the process dies of its signal.
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof(dfl));
    dfl.sa_handler = SIG_DFL;
    ::sigaction(sig, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);
}

void onSignal(int sig, siginfo_t* info, void* uc)
{
    pid_t self = currentThread();
    pid_t owner = 0;
    if (!s_handlerThread.compare_exchange_strong(owner, self) && owner != self)
    {
        // Another thread is writing the report; it ends the process.
        for (;;)
            ::pause();
    }
    ::alarm(WatchdogSeconds);
    CrashContext crash;
    makeContext(sig, info, uc, crash);
    finish(sig, CCrashDump::filter(&crash));
}

void localStamp(std::tm& tm)
{
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &tm);
}

std::uint64_t roundUpMiB(std::uint64_t bytes)
{
    return (bytes + 0xFFFFF) >> 20;
}

// A "Key:   123 kB" value of a /proc status file, in bytes.
std::uint64_t procValue(const char* text, const char* key)
{
    const char* p = std::strstr(text, key);
    if (!p)
        return 0;
    return std::strtoull(p + std::strlen(key), nullptr, 10) * 1024;
}

const char* baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

bool writeAll(int fd, const void* data, std::size_t n)
{
    const char* p = static_cast<const char*>(data);
    while (n > 0)
    {
        ssize_t w = ::write(fd, p, n);
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Dump sections: a tag, a 64-bit length, the bytes.
enum DumpTag : std::uint32_t
{
    DumpHeader = 1,
    DumpRegisters = 2,
    DumpMaps = 3,
    DumpStack = 4,
    DumpMemory = 5,
};

void dumpSection(int fd, std::uint32_t tag, const void* data, std::uint64_t n)
{
    writeAll(fd, &tag, sizeof(tag));
    writeAll(fd, &n, sizeof(n));
    writeAll(fd, data, n);
}

// Copies a whole (proc) file into a dump section, its length filled in afterwards.
void dumpFile(int fd, std::uint32_t tag, const char* path)
{
    writeAll(fd, &tag, sizeof(tag));
    off_t lengthAt = ::lseek(fd, 0, SEEK_CUR);
    std::uint64_t length = 0;
    writeAll(fd, &length, sizeof(length));
    int in = ::open(path, O_RDONLY | O_CLOEXEC);
    if (in >= 0)
    {
        ssize_t n;
        while ((n = ::read(in, s_scratch, sizeof(s_scratch))) > 0 && writeAll(fd, s_scratch, static_cast<std::size_t>(n)))
            length += static_cast<std::uint64_t>(n);
        ::close(in);
    }
    if (lengthAt >= 0)
        ::pwrite(fd, &length, sizeof(length), lengthAt);
}

// Copies memory of this process into a dump section, page by page; unreadable pages are left out.
void dumpMemory(int fd, std::uint32_t tag, std::uint64_t address, std::uint64_t n)
{
    std::uint64_t done = 0;
    while (done < n)
    {
        std::uint64_t chunk = n - done < sizeof(s_scratch) ? n - done : sizeof(s_scratch);
        if (!safeRead(address + done, s_scratch, chunk))
            break;
        std::uint64_t where[2] = {address + done, chunk};
        writeAll(fd, &tag, sizeof(tag));
        std::uint64_t len = sizeof(where) + chunk;
        writeAll(fd, &len, sizeof(len));
        writeAll(fd, where, sizeof(where));
        writeAll(fd, s_scratch, chunk);
        done += chunk;
    }
}
} // namespace

CCrashDump* CCrashDump::instance()
{
    if (!s_instance)
        s_instance = TESSEL_POOL_CREATE(GlobalData::getSharedPool(), CCrashDump);
    return s_instance;
}

void CCrashDump::destroyInstance()
{
    if (s_instance)
        TESSEL_POOL_DESTROY(GlobalData::getSharedPool(), s_instance);
    s_instance = nullptr;
}

ICrashDumpListener* CCrashDump::listener()
{
    return s_listener;
}

CCrashDump::CCrashDump() : m_dumpType(DumpWithIndirectMemory)
{
    for (int& s : m_sections)
        s = 1;
    m_report.reserve(4 << 20);
    m_line.owner = this;
    m_line.length = 0;
    m_line.buffer[0] = '\0';
    m_lastDumpPath[0] = m_lastReportPath[0] = '\0';
    StackWalker::prepare();
    installFilter();
}

CCrashDump::~CCrashDump()
{
    restoreFilter();
    flushAccumulator();
}

void CCrashDump::installFilter()
{
    if (!s_altStack)
    {
        void* stack = ::mmap(nullptr, AltStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (stack != MAP_FAILED)
        {
            stack_t ss;
            ss.ss_sp = stack;
            ss.ss_size = AltStackSize;
            ss.ss_flags = 0;
            if (::sigaltstack(&ss, nullptr) == 0)
                s_altStack = stack;
            else
                ::munmap(stack, AltStackSize);
        }
    }
    struct sigaction sa;
    std::memset(&sa, 0, sizeof(sa));
    sa.sa_sigaction = onSignal;
    // NODEFER lets a fault inside the handler reach the re-entry guard.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < SignalCount; ++i)
    {
        struct sigaction previous;
        if (::sigaction(Signals[i], &sa, &previous) != 0)
            continue;
        // Installing again keeps the handler we replaced first.
        if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction == onSignal)
            continue;
        s_previous[i] = previous;
        s_hasPrevious[i] = true;
    }
}

void CCrashDump::restoreFilter()
{
    for (int i = 0; i < SignalCount; ++i)
        if (s_hasPrevious[i])
        {
            ::sigaction(Signals[i], &s_previous[i], nullptr);
            s_hasPrevious[i] = false;
        }
}

int CCrashDump::filter(const CrashContext* crash)
{
    CCrashDump* dump = s_instance;
    if (!dump)
        return CRASH_CONTINUE_SEARCH;
    if (!s_guardArmed.exchange(false))
    {
        dump->accumulate("异常 : 异常处理程序出现了异常");
        return CRASH_EXECUTE_HANDLER;
    }
    if (s_listener)
        s_listener->onCrash(dump);
    if (dump->m_sections[SectionDump])
    {
        char path[256];
        dump->filePath(path, "dmp");
        dump->writeDump(crash, path, dump->m_dumpType);
    }
    if (dump->m_sections[SectionReport])
    {
        dump->buildReport(crash);
        dump->writeReport();
    }
    return s_listener ? s_listener->getFilterResult(dump, crash) : CRASH_CONTINUE_SEARCH;
}

int CCrashDump::setListener(ICrashDumpListener* listener)
{
    if (!listener || s_listener)
        return 0;
    s_listener = listener;
    return 1;
}

int CCrashDump::removeListener(ICrashDumpListener* listener)
{
    if (!listener || listener != s_listener)
        return 0;
    s_listener = nullptr;
    return 1;
}

void CCrashDump::setDumpLocation(const char* dir, const char* name, bool timeStamped)
{
    if (dir && *dir)
    {
        struct stat st;
        if (::stat(dir, &st) != 0)
            ::mkdir(dir, 0755);
    }
    m_dumpDir = dir ? dir : "";
    m_dumpName = name ? name : "";
    m_timeStamped = timeStamped;
}

unsigned CCrashDump::setSection(unsigned index, int value)
{
    if (index < SectionCount)
        m_sections[index] = value;
    return index;
}

void CCrashDump::setDumpType(int type)
{
    m_dumpType = type;
}

const char* CCrashDump::exceptionName(std::uint32_t code)
{
    for (const ExceptionName& e : ExceptionNames)
        if (e.code == code)
            return e.name;
    return "Unknown Exception";
}

std::uint32_t CCrashDump::getExceptionCode(const CrashContext* crash)
{
    return crash ? crash->code : 0;
}

const char* CCrashDump::getExceptionName(const CrashContext* crash)
{
    return crash ? exceptionName(crash->code) : "Unknown Exception";
}

int CCrashDump::crashModuleIndex(const CrashContext* crash)
{
    if (!crash || !s_maps.load())
        return -1;
    return s_maps.findModule(crash->address);
}

const char* CCrashDump::getCrashModule(const CrashContext* crash)
{
    int m = crashModuleIndex(crash);
    if (m < 0)
        return "Unknown";
    std::strncpy(s_crashModule, baseName(s_maps.module(m).path), sizeof(s_crashModule) - 1);
    s_crashModule[sizeof(s_crashModule) - 1] = '\0';
    return s_crashModule;
}

std::uint64_t CCrashDump::getCrashOffset(const CrashContext* crash)
{
    if (!crash)
        return 0;
    int m = crashModuleIndex(crash);
    return crash->address - (m < 0 ? 0 : s_maps.module(m).base);
}

bool CCrashDump::getModuleVersion(const CrashContext* crash, std::uint64_t* version)
{
    int m = crashModuleIndex(crash);
    if (m < 0 || !version)
        return false;
    MiniVersion info(s_maps.module(m).path);
    unsigned short parts[4];
    info.getProductVersion(parts);
    *version = std::uint64_t(parts[0]) << 48 | std::uint64_t(parts[1]) << 32 | std::uint64_t(parts[2]) << 16 | parts[3];
    return true;
}

const char* CCrashDump::getCallStack()
{
    return "Unavailable!";
}

void CCrashDump::filePath(char* out, const char* extension) const
{
    const char* dir = m_dumpDir.empty() ? "." : m_dumpDir.c_str();
    if (m_timeStamped)
    {
        std::tm tm;
        localStamp(tm);
        std::snprintf(out, 256, "%s/%s_%02d-%02d-%02d-%02d-%02d-%02d.%s", dir, m_dumpName.c_str(), tm.tm_year - 100,
                      tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, extension);
    }
    else
        std::snprintf(out, 256, "%s/%s.%s", dir, m_dumpName.c_str(), extension);
}

void CCrashDump::fileCreated(const char* path)
{
    if (m_fileCallback)
        m_fileCallback(path);
}

int CCrashDump::writeDumpFile(const char* prefix, const CrashContext* crash)
{
    if (!crash)
        return 1;
    std::tm tm;
    localStamp(tm);
    char path[256];
    std::snprintf(path, sizeof(path), "%s%d-%02d%02d-%02d%02d%02d.dmp", prefix ? prefix : "", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    writeDump(crash, path, DumpWithIndirectMemory);
    return 1;
}

// The dump: "KORVDMP1", then sections (a 32-bit tag, a 64-bit length, the
// bytes): the fault, the registers, the memory map, the crashing thread's
// stack and, with indirect memory, the bytes around every register's target.
void CCrashDump::writeDump(const CrashContext* crash, const char* path, int type)
{
    std::snprintf(m_lastDumpPath, sizeof(m_lastDumpPath), "%s", path);
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_SYNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    writeAll(fd, "KORVDMP1", 8);
    struct
    {
        std::uint32_t type, signal, code, pid, tid, parameterCount;
        std::uint64_t address, parameters[2];
    } header;
    std::memset(&header, 0, sizeof(header));
    header.type = static_cast<std::uint32_t>(type);
    header.signal = static_cast<std::uint32_t>(crash ? crash->signal : 0);
    header.code = crash ? crash->code : 0;
    header.pid = static_cast<std::uint32_t>(::getpid());
    header.tid = static_cast<std::uint32_t>(currentThread());
    header.parameterCount = crash ? crash->parameterCount : 0;
    header.address = crash ? crash->address : 0;
    if (crash)
        std::memcpy(header.parameters, crash->parameters, sizeof(header.parameters));
    dumpSection(fd, DumpHeader, &header, sizeof(header));

    const greg_t* regs = registersOf(crash);
    if (regs)
        dumpSection(fd, DumpRegisters, regs, sizeof(greg_t) * NGREG);
    dumpFile(fd, DumpMaps, "/proc/self/maps");
    if (regs && s_maps.load())
    {
        std::uint64_t sp = static_cast<std::uint64_t>(regs[REG_RSP]);
        if (const ProcessMaps::Mapping* stack = s_maps.findMapping(sp))
        {
            std::uint64_t n = stack->end - sp;
            dumpMemory(fd, DumpStack, sp, n < MaxStackBytes ? n : MaxStackBytes);
        }
        if (type & DumpWithIndirectMemory)
            for (int r = 0; r < NGREG; ++r)
            {
                std::uint64_t v = static_cast<std::uint64_t>(regs[r]);
                if (v > 128 && s_maps.findMapping(v))
                    dumpMemory(fd, DumpMemory, v - 128, 256);
            }
    }
    ::close(fd);
    fileCreated(path);
}

void CCrashDump::writeReport()
{
    char path[256];
    filePath(path, "log");
    std::snprintf(m_lastReportPath, sizeof(m_lastReportPath), "%s", path);
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_SYNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    writeAll(fd, m_report.data(), m_report.size());
    ::close(fd);
    fileCreated(path);
}

void CCrashDump::buildReport(const CrashContext* crash)
{
    m_report.clear();
    if (m_sections[SectionSystem])
        systemSection(crash);
    if (m_sections[SectionModules])
        moduleList();
    if (m_sections[SectionProcesses])
        processList();
    if (m_sections[SectionRegisters])
        registers(crash);
    if (m_sections[SectionCallStack])
        callStack(crash);
    if (s_listener)
        s_listener->onReportReady(this, crash);
    flushAccumulator();
}

void CCrashDump::systemSection(const CrashContext* crash)
{
    const greg_t* regs = registersOf(crash);
    unsigned cs = regs ? static_cast<unsigned>(regs[REG_CSGSFS] & 0xFFFF) : 0;
    std::uint64_t address = crash ? crash->address : 0;
    print("%s (0x%08x) %s at %04x:%08lx.\r\n\r\n", getExceptionName(crash), getExceptionCode(crash),
          getCrashModule(crash), cs, static_cast<unsigned long>(address));
    print("Crashed at FileOffset %08lx@%s.\r\n\r\n", static_cast<unsigned long>(getCrashOffset(crash)),
          getCrashModule(crash));
    int m = crashModuleIndex(crash);
    if (m >= 0)
        moduleBlock(m);

    std::tm tm;
    localStamp(tm);
    char when[64];
    std::snprintf(when, sizeof(when), "%04d.%02d.%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    print("%s.\r\n", when);

    char program[518];
    ssize_t n = ::readlink("/proc/self/exe", program, sizeof(program) - 1);
    program[n > 0 ? n : 0] = '\0';
    const char* user = std::getenv("USER");
    if (!user || !*user)
        user = std::getenv("LOGNAME");
    char userName[198];
    std::snprintf(userName, sizeof(userName), "%s", user && *user ? user : "Unknown");
    print("%s, run by %s.\r\n", n > 0 ? program : "Unknown", userName);

    char system[128], version[128];
    int code = 0;
    if (!getWindowsVersion(system, &code, version))
        version[0] = '\0';
    print("Operating system:  %s (%s).\r\n", system, version);
    print("%ld processor(s), type %d.\r\n", ::sysconf(_SC_NPROCESSORS_ONLN), ProcessorTypeX8664);

    readSmallFile("/proc/meminfo", s_scratch, sizeof(s_scratch));
    std::uint64_t total = procValue(s_scratch, "MemTotal:");
    std::uint64_t avail = procValue(s_scratch, "MemAvailable:");
    std::uint64_t swapTotal = procValue(s_scratch, "SwapTotal:");
    std::uint64_t swapFree = procValue(s_scratch, "SwapFree:");
    readSmallFile("/proc/self/status", s_scratch, sizeof(s_scratch));
    std::uint64_t used = procValue(s_scratch, "VmSize:");
    const std::uint64_t addressSpace = 0x7FFFFFFFF000ull; // user half of the 47-bit address space
    print("%lu%% memory in use.\r\n", static_cast<unsigned long>(total ? (total - avail) * 100 / total : 0));
    print("%lu MBytes physical memory.\r\n", static_cast<unsigned long>(roundUpMiB(total)));
    print("%lu MBytes physical memory free.\r\n", static_cast<unsigned long>(roundUpMiB(avail)));
    print("%lu MBytes paging file.\r\n", static_cast<unsigned long>(roundUpMiB(swapTotal)));
    print("%lu MBytes paging file free.\r\n", static_cast<unsigned long>(roundUpMiB(swapFree)));
    print("%lu MBytes user address space.\r\n", static_cast<unsigned long>(roundUpMiB(addressSpace)));
    print("%lu MBytes user address space free.\r\n", static_cast<unsigned long>(roundUpMiB(addressSpace - used)));

    if (crash && crash->code == AccessViolation && crash->parameterCount >= 2)
        print("%s location %08lx caused an access violation.\r\n", crash->parameters[0] ? "Write to" : "Read from",
              static_cast<unsigned long>(crash->parameters[1]));
}

void CCrashDump::moduleList()
{
    print("\r\nModule List:\r\n");
    if (!s_maps.load())
        return;
    for (int m = 0; m < s_maps.moduleCount(); ++m)
    {
        char magic[SELFMAG];
        // Mapped data files are not modules.
        if (!safeRead(s_maps.module(m).base, magic, sizeof(magic)) || std::memcmp(magic, ELFMAG, SELFMAG) != 0)
            continue;
        print("Base = %p\t%s\r\n", reinterpret_cast<void*>(s_maps.module(m).base), s_maps.module(m).path);
        moduleBlock(m);
    }
}

// Image, file and version facts of one loaded module; any unreadable part ends the block.
void CCrashDump::moduleBlock(int module)
{
    const ProcessMaps::Module& mod = s_maps.module(module);
    Elf64_Ehdr eh;
    if (!safeRead(mod.base, &eh, sizeof(eh)) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0)
        return;
    std::uint64_t low = ~0ull, high = 0;
    for (unsigned i = 0; i < eh.e_phnum; ++i)
    {
        Elf64_Phdr ph;
        if (!safeRead(mod.base + eh.e_phoff + std::uint64_t(i) * sizeof(ph), &ph, sizeof(ph)))
            return;
        if (ph.p_type != PT_LOAD)
            continue;
        low = ph.p_vaddr < low ? ph.p_vaddr : low;
        high = ph.p_vaddr + ph.p_memsz > high ? ph.p_vaddr + ph.p_memsz : high;
    }
    if (high < low)
        low = high = 0;

    struct stat st;
    long size = 0;
    char fileTime[64] = "";
    std::uint32_t stamp = 0;
    if (::stat(mod.path, &st) == 0)
    {
        size = static_cast<long>(st.st_size);
        stamp = static_cast<std::uint32_t>(st.st_mtime);
        std::tm tm;
        localtime_r(&st.st_mtime, &tm);
        // File times in the report have two-second steps.
        std::snprintf(fileTime, sizeof(fileTime), "%d/%d/%d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday,
                      tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec & ~1);
    }
    print("Image Base: 0x%08lx  Image Size: 0x%08lx\r\n", static_cast<unsigned long>(low),
          static_cast<unsigned long>(high - low));
    print("Checksum:   0x%08x  Time Stamp: 0x%08x\r\n", 0u, stamp);
    print("File Size:  %-10ld  File Time:  %s\r\n", size, fileTime);

    MiniVersion version(mod.path);
    char text[MiniVersion::OutClear + 1];
    unsigned short file[4], product[4];
    version.getFileVersion(file);
    version.getProductVersion(product);
    print("Version Information:\r\n");
    version.getCompanyName(text);
    print("   Company:    %s\r\n", text);
    version.getProductName(text);
    print("   Product:    %s\r\n", text);
    version.getFileDescription(text);
    print("   FileDesc:   %s\r\n", text);
    print("   FileVer:    %d.%d.%d.%d\r\n", file[0], file[1], file[2], file[3]);
    print("   ProdVer:    %d.%d.%d.%d\r\n", product[0], product[1], product[2], product[3]);
    print("\r\n");
}

void CCrashDump::processList()
{
    print("\r\n");
    print("Process List:\r\n");
    int dir = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    // Raw directory reads: the handler does not allocate.
    alignas(8) char entries[8192];
    long n;
    while ((n = ::syscall(SYS_getdents64, dir, entries, sizeof(entries))) > 0)
    {
        for (long off = 0; off < n;)
        {
            const char* entry = entries + off;
            unsigned short reclen;
            std::memcpy(&reclen, entry + 16, sizeof(reclen));
            const char* name = entry + 19;
            off += reclen;
            char* end = nullptr;
            long pid = std::strtol(name, &end, 10);
            if (!end || *end || pid <= 0)
                continue;
            char path[64], comm[64];
            std::snprintf(path, sizeof(path), "/proc/%ld/comm", pid);
            std::size_t len = readSmallFile(path, comm, sizeof(comm));
            if (len > 0 && comm[len - 1] == '\n')
                comm[len - 1] = '\0';
            print("\tProcessID = %ld\t%s\r\n", pid, comm);
        }
    }
    ::close(dir);
}

void CCrashDump::registers(const CrashContext* crash)
{
    print("\r\n\r\nContext:\r\n");
    const greg_t* r = registersOf(crash);
    if (!r)
        return;
    auto u = [r](int i) { return static_cast<unsigned long long>(r[i]); };
    // The platform's 32-bit register block, with the x86-64 registers.
    print("RDI:    0x%016llx  RSI: 0x%016llx  RAX:   0x%016llx\r\n", u(REG_RDI), u(REG_RSI), u(REG_RAX));
    print("RBX:    0x%016llx  RCX: 0x%016llx  RDX:   0x%016llx\r\n", u(REG_RBX), u(REG_RCX), u(REG_RDX));
    print("RIP:    0x%016llx  RBP: 0x%016llx  SegCs: 0x%08llx\r\n", u(REG_RIP), u(REG_RBP), u(REG_CSGSFS) & 0xFFFF);
    print("EFlags: 0x%08llx  RSP: 0x%016llx  SegSs: 0x%08llx\r\n", u(REG_EFL), u(REG_RSP),
          (u(REG_CSGSFS) >> 48) & 0xFFFF);
    print("R8:     0x%016llx  R9:  0x%016llx  R10:   0x%016llx\r\n", u(REG_R8), u(REG_R9), u(REG_R10));
    print("R11:    0x%016llx  R12: 0x%016llx  R13:   0x%016llx\r\n", u(REG_R11), u(REG_R12), u(REG_R13));
    print("R14:    0x%016llx  R15: 0x%016llx\r\n", u(REG_R14), u(REG_R15));
    print("\r\nBytes at CS:RIP:\r\n");
    for (int i = 0; i < 16; ++i)
    {
        unsigned char b;
        if (safeRead(u(REG_RIP) + static_cast<unsigned>(i), &b, 1))
            print("%02x ", b);
        else
            print("?? ");
    }
}

void CCrashDump::callStack(const CrashContext* crash)
{
    print("\r\n\r\nCall stack:\r\n");
    print("Address           Frame(CFA)        Function            SourceFile\r\n");
    if (!StackWalker::prepare())
    {
        print("\r\n\r\n%x\r\n\r\n", StackWalker::lastError());
        return;
    }
    int count = StackWalker::capture(s_frames, StackWalker::MaxFrames);
    // Start at the faulting function: the frames before it are the handler's own.
    int first = 0;
    for (int i = 0; i < count; ++i)
        if (crash && s_frames[i].pc == crash->address)
        {
            first = i;
            break;
        }
    s_maps.load();
    for (int i = first; i < count; ++i)
    {
        const StackWalker::Frame& f = s_frames[i];
        if (f.cfa == 0)
            break;
        print("%016lX  %016lX  ", static_cast<unsigned long>(f.pc), static_cast<unsigned long>(f.cfa));
        StackWalker::describe(f, s_symbol);
        if (s_symbol.hasDisplacement)
            print("%s+%lX", s_symbol.name, static_cast<unsigned long>(s_symbol.displacement));
        else if (s_symbol.named)
            print("%s", s_symbol.name);
        else
        {
            int segment = 0;
            std::uint64_t start = 0;
            int m = s_maps.findModule(f.pc);
            if (m >= 0 && s_maps.findSegment(f.pc, &segment, &start))
                print("%04X:%08lX %s", segment, static_cast<unsigned long>(f.pc - start), s_maps.module(m).path);
            else
                print("%04X:%08lX %s", 0, static_cast<unsigned long>(f.pc), "");
        }
        if (s_symbol.file[0])
            print("  %s line %u", s_symbol.file, static_cast<unsigned>(s_symbol.line));
        long words[4] = {0, 0, 0, 0};
        safeRead(f.cfa, words, sizeof(words));
        print("(%ld,%ld,%ld,%ld)\r\n", words[0], words[1], words[2], words[3]);
        print("\r\n");
    }
}

void CCrashDump::writeLine(const char* text)
{
    accumulate(text ? text : "");
    accumulate("\r\n");
}

void CCrashDump::print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(s_message, sizeof(s_message), format, args);
    va_end(args);
    accumulate(s_message);
}

// Report text goes through here: it is cut into lines, each shown to the
// listener before it joins the report.
void CCrashDump::accumulate(const char* text)
{
    for (const char* p = text; *p; ++p)
    {
        if (*p == '\n')
        {
            if (m_line.length > 0 && m_line.buffer[m_line.length - 1] == '\r')
                --m_line.length;
            m_line.buffer[m_line.length++] = '\n';
            finishLine();
            continue;
        }
        m_line.buffer[m_line.length++] = *p;
        if (m_line.length == LineCapacity)
            finishLine();
    }
}

void CCrashDump::finishLine()
{
    m_line.buffer[m_line.length] = '\0';
    std::memcpy(s_line, m_line.buffer, m_line.length + 1);
    if (s_listener)
        s_listener->onReportLine(this, s_line, static_cast<int>(sizeof(s_line)));
    s_line[sizeof(s_line) - 1] = '\0';
    m_report += s_line;
    m_line.length = 0;
}

void CCrashDump::flushAccumulator()
{
    if (m_line.length > 0)
        finishLine();
}
} // namespace Tessel
