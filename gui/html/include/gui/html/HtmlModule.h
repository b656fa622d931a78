#pragma once
// Brings HTML to a running GUI system: the HtmlManager, the HTML text parser of
// "TextParserType" "Html", the window types "CEGUI/HtmlCtrl" and "CEGUI/HtmlBrowser" and
// the renderers "Falagard/HtmlCtrl" and "Falagard/HtmlBrowser". The GUI start registers
// the types right after the System exists and the renderers when a scheme names a
// window-renderer set.
#include <CEGUI/String.h>

#include <vector>

namespace CEGUI {
class RenderedStringParser;

class HtmlModule
{
public:
    // The manager, the parser and the two window types; what exists already is skipped.
    static void registerWindowTypes();
    // The two renderers; with names, only those among them. Registered ones are skipped.
    static void registerWindowRenderers(const std::vector<String>& only = {});
    // Both, for hosts without a scheme pass. Safe to call twice.
    static void initialise();
    // Before the System goes: removes the types and renderers, deletes the manager and
    // the parser.
    static void shutdown();
    // Null before registerWindowTypes and after shutdown.
    static RenderedStringParser* getTextParser();
};
}  // namespace CEGUI
