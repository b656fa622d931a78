#pragma once
#include <string>

namespace Platform
{
// A shared library loaded by full path (never looked up through the search path).
class SharedLibrary
{
public:
    SharedLibrary() = default;
    ~SharedLibrary() = default; // a loaded library stays loaded unless unload is called
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // path must name a file (it holds a '/'); false when it cannot be loaded.
    bool load(const std::string& path);
    void* symbol(const char* name) const;
    void unload();
    bool isLoaded() const { return m_handle != nullptr; }
    // The loader's text for the last failure of this thread.
    static std::string lastError();

    // Folder of the running program (from /proc/self/exe), without a trailing '/'.
    static std::string programDir();

private:
    void* m_handle = nullptr;
};
} // namespace Platform
