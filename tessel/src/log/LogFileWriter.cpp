#include "tessel/log/LogFileWriter.h"

#include "LogFileState.h"
#include "tessel/filestream/NativePath.h"
#include "tessel/log/LoggerBaseT.h"

namespace Tessel
{
LogFileWriter::LogFileWriter() : m_state(new LogFileState) {}

LogFileWriter::~LogFileWriter() = default;

bool LogFileWriter::open(const char* name, const char* dir, bool timeStamped, int sizeLimit)
{
    LogFileState& s = *m_state;
    s.dir = dir ? dir : "";
    s.baseName = name ? name : "";
    s.timeStamped = timeStamped;
    s.sizeLimit = static_cast<std::uint32_t>(sizeLimit);
    LogFileState::createDirChain(s.dir);
    std::string file = s.baseName;
    if (sizeLimit != -1)
        file += "(" + std::to_string(s.fileNumber) + ")";
    if (timeStamped)
        file += "_" + LogFileState::stamp();
    file += ".log";
    ++s.fileNumber;
    if (s.file)
        s.close();
    return s.openPath(LogFileState::join(s.dir, file), "w");
}

bool LogFileWriter::openFile(const char* path)
{
    LogFileState& s = *m_state;
    std::string p = path ? path : "";
    s.baseName.clear();
    s.timeStamped = false;
    s.sizeLimit = 0xFFFFFFFFu;
    std::size_t sep = p.find_last_of("\\/");
    s.dir = sep == std::string::npos ? std::string() : p.substr(0, sep);
    LogFileState::createDirChain(s.dir);
    if (s.file)
        s.close();
    return s.openPath(toNativePath(p.c_str()), "wb");
}

void LogFileWriter::write(const char* text, int)
{
    m_state->write(text, CheckInterval, &LogFileWriter::reopen, this);
}

bool LogFileWriter::reopen(void* owner)
{
    auto* self = static_cast<LogFileWriter*>(owner);
    LogFileState& s = *self->m_state;
    return self->open(s.baseName.c_str(), s.dir.c_str(), s.timeStamped, static_cast<int>(s.sizeLimit));
}

void LogFileWriter::writeRaw(const void* data, unsigned length)
{
    if (!m_state->file || !data)
        return;
    m_state->writeBytes(data, length);
}

void LogFileWriter::setSizeLimit(int sizeLimit)
{
    m_state->sizeLimit = static_cast<std::uint32_t>(sizeLimit);
}

void LogFileWriter::close()
{
    m_state->close();
}

const char* LogFileWriter::getFileName() const
{
    return m_state->fileName.c_str();
}

namespace
{
using FileLogger = LoggerBaseT<LogPolicyAll, LogFileWriter, RegisterLoggerToTraceManager>;

FileLogger& fileLogger()
{
    // Built during static initialisation (see below) and registered for all sources.
    static FileLogger logger;
    return logger;
}

const bool g_fileLoggerBuilt = (fileLogger(), true);
} // namespace

bool openLogFile(const char* dir, const char* name, int sizeLimit)
{
    (void)g_fileLoggerBuilt;
    return fileLogger().writer().open(name, dir, true, sizeLimit);
}
} // namespace Tessel
