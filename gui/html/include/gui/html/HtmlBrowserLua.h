#pragma once
// The scripts' five HtmlBrowser operations on the one tolua++ runtime: addHtmlString,
// getHtmlCtrl, setAutoScrollToEnd, getVertScrollbar and vertScrollToEnd.
struct lua_State;

namespace CEGUI {
// Registers "CEGUI::HtmlBrowser" and "CEGUI::HtmlCtrl" (below "CEGUI::Window") in module "CEGUI".
int openHtmlBrowserLua(lua_State* L);
}  // namespace CEGUI
