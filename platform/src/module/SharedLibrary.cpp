#include "platform/module/SharedLibrary.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace Platform
{
bool SharedLibrary::load(const std::string& path)
{
    unload();
    if (path.find('/') == std::string::npos)
        return false;
    m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return m_handle != nullptr;
}

void* SharedLibrary::symbol(const char* name) const
{
    return m_handle && name ? ::dlsym(m_handle, name) : nullptr;
}

void SharedLibrary::unload()
{
    if (m_handle)
        ::dlclose(m_handle);
    m_handle = nullptr;
}

std::string SharedLibrary::lastError()
{
    const char* text = ::dlerror();
    return text ? text : "";
}

std::string SharedLibrary::programDir()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return ".";
    const std::string exe(path, static_cast<std::size_t>(length));
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : exe.substr(0, slash);
}
} // namespace Platform
