#include "tessel/cfgreader/IniConfig.h"

#include "tessel/filestream/IResourceGroups.h"
#include "tessel/filestream/NativePath.h"
#include "tessel/filestream/ResourceInputStream.h"
#include "tessel/string/StringUtil.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Tessel
{
namespace
{
// Section and key order without case; double-byte characters compare whole.
struct NoCaseLess
{
    bool operator()(const char* a, const char* b) const { return StringUtil::compareNoCase(a, b) < 0; }
};
using Ini = CSimpleIniTempl<char, NoCaseLess, SI_ConvertA<char>>;
} // namespace

class IniConfig::Document : public Ini
{
public:
    Document() : Ini(false, false, false) { SetSpaces(true); }
};

IniConfig::IniConfig() : m_document(new Document) {}

IniConfig::~IniConfig()
{
    m_document->Reset();
}

bool IniConfig::parse(const char* text, std::size_t length)
{
    return m_document->LoadData(text, length) >= 0;
}

bool IniConfig::loadFile(const char* path)
{
    if (!path)
        return false;
    std::FILE* f = std::fopen(toNativePath(path).c_str(), "rb");
    if (!f)
        return false;
    SI_Error rc = m_document->LoadFile(f);
    std::fclose(f);
    if (rc < 0)
        return false;
    m_path = path;
    m_fromGroup = false;
    return true;
}

bool IniConfig::load(const char* path, const char* group)
{
    if (!path)
        return false;
    if (!group)
    {
        group = "Config";
        IResourceGroups* groups = ResourceInputStream::resourceGroups();
        if (!groups || !groups->resourceExists(path))
            return loadFile(path);
    }
    std::unique_ptr<IResourceInputStream> stream(ResourceInputStream::open(path, group));
    if (!stream)
        return false;
    std::size_t size = stream->size();
    std::unique_ptr<char[]> text(new char[size + 1]);
    if (stream->read(text.get(), size) != size)
        return false;
    stream.reset();
    text[size] = '\0';
    if (!parse(text.get(), size))
        return false;
    m_path = path;
    m_fromGroup = true;
    return true;
}

bool IniConfig::save()
{
    if (m_fromGroup || m_path.empty())
        return false;
    return m_document->SaveFile(toNativePath(m_path.c_str()).c_str(), false) >= 0;
}

void IniConfig::reset()
{
    m_document->Reset();
    m_path = "";
    m_fromGroup = false;
}

String IniConfig::getString(const char* section, const char* key, const char* def) const
{
    const char* v = m_document->GetValue(section, key, def);
    return String(v ? v : "");
}

std::int32_t IniConfig::getInt(const char* section, const char* key, std::int32_t def) const
{
    const char* v = m_document->GetValue(section, key, nullptr);
    return v && *v ? std::atoi(v) : def;
}

std::int32_t IniConfig::getShort(const char* section, const char* key, std::int16_t def) const
{
    return getInt(section, key, def);
}

double IniConfig::getFloat(const char* section, const char* key, double def) const
{
    const char* v = m_document->GetValue(section, key, nullptr);
    return v && *v ? std::atof(v) : def;
}

bool IniConfig::setString(const char* section, const char* key, const char* value, const char* comment)
{
    return m_document->SetValue(section, key, value, comment, true) >= 0;
}

bool IniConfig::setInt(const char* section, const char* key, std::int32_t value, const char* comment)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", value);
    return setString(section, key, text, comment);
}

bool IniConfig::setShort(const char* section, const char* key, std::int16_t value, const char* comment)
{
    return setInt(section, key, value, comment);
}

bool IniConfig::setFloat(const char* section, const char* key, double value, const char* comment)
{
    char text[512];
    std::snprintf(text, sizeof(text), "%f", value);
    return setString(section, key, text, comment);
}
} // namespace Tessel
