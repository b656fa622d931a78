#pragma once
// Form-cell type names ("button", "text", ...) to their records; names are case-sensitive.
#include <CEGUI/String.h>

#include <map>

namespace CEGUI {
class HtmlInputCellInfo;

class HtmlInputCellFactory
{
public:
    // An entry of the same name is replaced; records are static and not owned.
    static void registerCellType(const String& name, const HtmlInputCellInfo* info);
    static void unregisterCellType(const String& name);
    static void clearCellTypes();
    // Throws GenericException for a name without an entry.
    static const HtmlInputCellInfo* findCellType(const String& name);
    // The eight types every HTML window renderer can make; once per process.
    static void registerDefaultCellTypes();

private:
    static std::map<String, const HtmlInputCellInfo*>& types();
};
}  // namespace CEGUI
