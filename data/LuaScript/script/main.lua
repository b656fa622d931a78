-- Run once at start-up, after the GUI has started. The page scripts
-- (LuaScript/UI/*.lua) are loaded by their pages.
TraceAPI.ScriptTrace("main.lua loaded")
