#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <memory>

namespace Tessel
{
// The client's small INI settings files over a SimpleIni document: section and
// key names compared without case (double-byte characters kept whole), values
// kept as written, one value per key. Nothing throws or logs; failures are a
// false result or the default value.
class IniConfig
{
public:
    IniConfig();
    ~IniConfig();
    IniConfig(const IniConfig&) = delete;
    IniConfig& operator=(const IniConfig&) = delete;

    bool loadFile(const char* path);
    // Without a group: the plain file unless the resource locations know the path.
    bool load(const char* path, const char* group = nullptr);
    bool save();
    void reset();

    String getString(const char* section, const char* key, const char* def) const;
    std::int32_t getInt(const char* section, const char* key, std::int32_t def) const;
    std::int32_t getShort(const char* section, const char* key, std::int16_t def) const;
    double getFloat(const char* section, const char* key, double def) const;

    bool setString(const char* section, const char* key, const char* value, const char* comment = nullptr);
    bool setInt(const char* section, const char* key, std::int32_t value, const char* comment = nullptr);
    bool setShort(const char* section, const char* key, std::int16_t value, const char* comment = nullptr);
    bool setFloat(const char* section, const char* key, double value, const char* comment = nullptr);

    const char* getPath() const { return m_path.c_str(); }
    bool isFromGroup() const { return m_fromGroup; }

private:
    bool parse(const char* text, std::size_t length);

    class Document;
    std::unique_ptr<Document> m_document;
    String m_path;
    bool m_fromGroup = false;
};
} // namespace Tessel
