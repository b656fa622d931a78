-- Run once at start-up, after the GUI has started. The page scripts
-- (LuaScript/UI/*.lua) are loaded by their pages.
TraceAPI.ScriptTrace("main.lua loaded")

-- The login screen goes onto the GUI sheet once; its windows become children of "Root"
-- so the pages find them by their full names.
if CEGUI then
    local system = CEGUI.System:getSingleton()
    local windows = CEGUI.WindowManager:getSingleton()
    local root = system:getDefaultGUIContext():getRootWindow()
    if root then
        local layout = windows:loadLayoutFromFile("Login.layout")
        while layout:getChildCount() > 0 do
            root:addChild(layout:getChildAtIdx(0))
        end
        windows:destroyWindow(layout)
        TraceAPI.ScriptTrace("GUI sheet: " .. root:getName())
        -- GUI scripts run on the client's own state.
        system:executeScriptString("TraceAPI.ScriptTrace('GUI scripts see ToolAPI: ' .. type(ToolAPI))")
    end
end
