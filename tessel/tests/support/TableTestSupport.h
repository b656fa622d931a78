#pragma once
// Test helpers of the file and table readers: captured log lines, files in a
// temporary folder, and resource locations held in memory.
#include "../log/LogTestSupport.h"
#include "tessel/filestream/IResourceGroups.h"
#include "tessel/filestream/IResourceInputStream.h"
#include "tessel/filestream/ResourceInputStream.h"
#include "tessel/log/LogManager.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

// Every log line written while it lives.
struct LogCapture
{
    LogCapture() { Tessel::LogManager::instance().registerLogger(&logger, 1, false); }
    ~LogCapture() { Tessel::LogManager::instance().unregisterLogger(&logger); }
    // Lines holding text (GBK, as the sources compile their literals).
    int count(const std::string& text)
    {
        std::lock_guard<std::mutex> g(logger.m);
        return static_cast<int>(std::count_if(logger.lines.begin(), logger.lines.end(), [&](const auto& l) {
            return l.second.find(text) != std::string::npos;
        }));
    }
    int total()
    {
        std::lock_guard<std::mutex> g(logger.m);
        return static_cast<int>(logger.lines.size());
    }
    void clear()
    {
        std::lock_guard<std::mutex> g(logger.m);
        logger.lines.clear();
    }
    RecordingLogger logger;
};

inline std::string writeFile(const std::filesystem::path& p, const std::string& bytes)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    return p.string();
}

// A stream over bytes held in memory.
class MemoryInputStream : public Tessel::IResourceInputStream
{
public:
    explicit MemoryInputStream(std::string bytes) : m_bytes(std::move(bytes)) {}
    std::size_t read(void* buffer, std::size_t count) override
    {
        std::size_t n = std::min(count, m_bytes.size() - m_pos);
        std::memcpy(buffer, m_bytes.data() + m_pos, n);
        m_pos += n;
        return n;
    }
    std::size_t readLine(char* buffer, std::size_t maxCount, const char* delimiters) override
    {
        std::string line;
        bool delimited = false;
        while (m_pos < m_bytes.size() && line.size() < maxCount)
        {
            char c = m_bytes[m_pos++];
            if (std::strchr(delimiters, c))
            {
                delimited = true;
                break;
            }
            line += c;
        }
        if (!delimited && m_pos < m_bytes.size() && std::strchr(delimiters, m_bytes[m_pos]))
            ++m_pos, delimited = true;
        if (delimited && std::strchr(delimiters, '\n') && !line.empty() && line.back() == '\r')
            line.pop_back();
        std::memcpy(buffer, line.c_str(), line.size() + 1);
        return line.size();
    }
    bool eof() override { return m_pos >= m_bytes.size(); }
    std::size_t size() override { return m_bytes.size(); }
    void close() override {}
    std::size_t tell() override { return m_pos; }
    void seek(std::size_t position) override { m_pos = std::min(position, m_bytes.size()); }

private:
    std::string m_bytes;
    std::size_t m_pos = 0;
};

// Resource locations (a package, say) held in memory; registered while it lives.
struct MemoryResourceGroups : Tessel::IResourceGroups
{
    MemoryResourceGroups() { Tessel::ResourceInputStream::setResourceGroups(this); }
    ~MemoryResourceGroups() override { Tessel::ResourceInputStream::setResourceGroups(nullptr); }
    bool resourceExists(const char* path) override { return files.count(path) != 0; }
    Tessel::IResourceInputStream* openResource(const char* path) override
    {
        ++opened;
        auto it = files.find(path);
        return it == files.end() ? nullptr : new MemoryInputStream(it->second);
    }
    std::map<std::string, std::string> files;
    int opened = 0;
};
