#pragma once
// Brings HTML to a running GUI system: the HtmlManager, the window types
// "CEGUI/HtmlCtrl" and "CEGUI/HtmlBrowser" and the renderers "Falagard/HtmlCtrl" and
// "Falagard/HtmlBrowser". The GUI start calls it after the System exists.
namespace CEGUI {

class HtmlModule
{
public:
    // Safe to call twice; types already registered are skipped.
    static void initialise();
    // Before the System goes: removes the types and deletes the manager.
    static void shutdown();
};
}  // namespace CEGUI
