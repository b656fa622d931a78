#include "gui/html/HtmlBrowserLua.h"

#include "gui/html/HtmlBrowser.h"
#include "gui/html/HtmlCtrl.h"
#include "gui/bridge/GuiString.h"

#include <CEGUI/CEGUI.h>
#include <tolua++.h>

#include <cstring>

namespace CEGUI {
namespace {
HtmlBrowser* self(lua_State* L)
{
    return static_cast<HtmlBrowser*>(tolua_tousertype(L, 1, nullptr));
}

bool checkSelf(lua_State* L, int extra, const char* function)
{
    tolua_Error error;
    bool ok = tolua_isusertype(L, 1, "CEGUI::HtmlBrowser", 0, &error) != 0;
    if (ok && extra == 1)
        ok = tolua_isstring(L, 2, 0, &error) != 0 && tolua_isnoobj(L, 3, &error) != 0;
    else if (ok && extra == 2)
        ok = tolua_isboolean(L, 2, 0, &error) != 0 && tolua_isnoobj(L, 3, &error) != 0;
    else if (ok)
        ok = tolua_isnoobj(L, 2, &error) != 0;
    if (!ok)
        tolua_error(L, function, &error);
    return ok && self(L);
}

// Script strings are UTF-8, as in CEGUI's own bindings; a script may cut one inside a
// character, so only whole characters go on.
int addHtmlString(lua_State* L)
{
    if (!checkSelf(L, 1, "#ferror in function 'addHtmlString'."))
        return 0;
    size_t length = 0;
    const char* bytes = lua_tolstring(L, 2, &length);
    if (bytes)
        self(L)->addHtmlString(fromWholeUtf8(bytes, ::strnlen(bytes, length)));
    return 0;
}

int getHtmlCtrl(lua_State* L)
{
    if (!checkSelf(L, 0, "#ferror in function 'getHtmlCtrl'."))
        return 0;
    tolua_pushusertype(L, self(L)->getHtmlCtrl(), "CEGUI::HtmlCtrl");
    return 1;
}

int setAutoScrollToEnd(lua_State* L)
{
    if (checkSelf(L, 2, "#ferror in function 'setAutoScrollToEnd'."))
        self(L)->setAutoScrollToEnd(tolua_toboolean(L, 2, 0) != 0);
    return 0;
}

int getVertScrollbar(lua_State* L)
{
    if (!checkSelf(L, 0, "#ferror in function 'getVertScrollbar'."))
        return 0;
    tolua_pushusertype(L, self(L)->getVertScrollbar(), "CEGUI::Scrollbar");
    return 1;
}

int vertScrollToEnd(lua_State* L)
{
    if (checkSelf(L, 0, "#ferror in function 'vertScrollToEnd'."))
        self(L)->vertScrollToEnd();
    return 0;
}
}  // namespace

int openHtmlBrowserLua(lua_State* L)
{
    tolua_open(L);
    tolua_usertype(L, "CEGUI::HtmlBrowser");
    tolua_usertype(L, "CEGUI::HtmlCtrl");
    tolua_usertype(L, "CEGUI::Window");
    tolua_usertype(L, "CEGUI::Scrollbar");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_module(L, "CEGUI", 0);
    tolua_beginmodule(L, "CEGUI");
    tolua_cclass(L, "HtmlCtrl", "CEGUI::HtmlCtrl", "CEGUI::Window", nullptr);
    tolua_cclass(L, "HtmlBrowser", "CEGUI::HtmlBrowser", "CEGUI::Window", nullptr);
    tolua_beginmodule(L, "HtmlBrowser");
    tolua_function(L, "addHtmlString", addHtmlString);
    tolua_function(L, "getHtmlCtrl", getHtmlCtrl);
    tolua_function(L, "setAutoScrollToEnd", setAutoScrollToEnd);
    tolua_function(L, "getVertScrollbar", getVertScrollbar);
    tolua_function(L, "vertScrollToEnd", vertScrollToEnd);
    tolua_endmodule(L);
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}
}  // namespace CEGUI
