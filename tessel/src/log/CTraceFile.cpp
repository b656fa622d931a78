#include "tessel/log/CTraceFile.h"

#include "LogFileState.h"

namespace Tessel
{
CTraceFile::CTraceFile() : m_state(new LogFileState) {}

CTraceFile::~CTraceFile() = default;

bool CTraceFile::open(const char* dir, const char* name, bool timeStamped)
{
    LogFileState& s = *m_state;
    s.dir = dir ? dir : "";
    s.baseName = name ? name : "";
    s.timeStamped = timeStamped;
    LogFileState::createDirChain(s.dir);
    std::string file = s.baseName + "(" + std::to_string(s.fileNumber) + ")";
    if (timeStamped)
        file += "_" + LogFileState::stamp();
    file += ".log";
    ++s.fileNumber;
    // A file that was open stays open (and is leaked by the original); close it instead.
    if (s.file)
        s.close();
    return s.openPath(LogFileState::join(s.dir, file), "w");
}

void CTraceFile::write(const TraceItem&, const char* text)
{
    m_state->write(text, CheckInterval, &CTraceFile::reopen, this);
}

bool CTraceFile::reopen(void* owner)
{
    auto* self = static_cast<CTraceFile*>(owner);
    LogFileState& s = *self->m_state;
    return self->open(s.dir.c_str(), s.baseName.c_str(), s.timeStamped);
}

void CTraceFile::onModule(int, const char*) {}

void CTraceFile::setSizeLimit(std::uint32_t bytes)
{
    m_state->sizeLimit = bytes;
}

void CTraceFile::close()
{
    m_state->close();
}

const char* CTraceFile::getFileName() const
{
    return m_state->fileName.c_str();
}
} // namespace Tessel
