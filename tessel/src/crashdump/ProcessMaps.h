#pragma once
#include <cstddef>
#include <cstdint>

namespace Tessel
{
// The loaded modules of this process, read from /proc/self/maps into fixed
// storage so that the crash handler does not allocate.
class ProcessMaps
{
public:
    static const int MaxMappings = 8192;
    static const int MaxModules = 1024;

    struct Mapping
    {
        std::uint64_t start;
        std::uint64_t end;
        int module; // -1 for anonymous memory
    };
    struct Module
    {
        const char* path;
        std::uint64_t base; // start of its first mapping
        std::uint64_t end;
    };

    bool load();
    int moduleCount() const { return m_moduleCount; }
    const Module& module(int i) const { return m_modules[i]; }
    // The module holding the address, or -1.
    int findModule(std::uint64_t address) const;
    // The module's mapping holding the address: its 1-based number within the module and its start.
    bool findSegment(std::uint64_t address, int* number, std::uint64_t* start) const;
    // The mapping holding the address, or null.
    const Mapping* findMapping(std::uint64_t address) const;

private:
    char m_text[1 << 20];
    Mapping m_mappings[MaxMappings];
    Module m_modules[MaxModules];
    int m_mappingCount = 0;
    int m_moduleCount = 0;
};

// Copies n bytes of this process's memory; false (nothing faults) when any of them cannot be read.
bool safeRead(std::uint64_t address, void* out, std::size_t n);
// Reads a whole small file into buf (NUL-terminated); the bytes read.
std::size_t readSmallFile(const char* path, char* buf, std::size_t capacity);
} // namespace Tessel
