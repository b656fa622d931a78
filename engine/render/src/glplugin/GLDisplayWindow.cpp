#include "engine/render/glplugin/GLDisplayWindow.h"

#include "engine/core/exception/CrashException.h"
#include "engine/core/log/EngineLog.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/NativeWindow.h"

#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include <chrono>
#include <thread>

namespace Ogre
{
namespace Ext
{
namespace
{
String creationReport(std::uint64_t handle, unsigned width, unsigned height, bool fullScreen,
                      const NameValuePairList& params)
{
    String report;
    report += String("name:") + GLDisplayWindow::WINDOW_NAME + "\n";
    report += "windowHandle:" + std::to_string(handle) + "\n";
    report += "width:" + std::to_string(width) + "\n";
    report += "height:" + std::to_string(height) + "\n";
    report += String("fullScreen:") + (fullScreen ? "1" : "0") + "\n";
    for (const auto& param : params)
        report += param.first + ":" + param.second + "\n";
    return report;
}

[[noreturn]] void fail(const String& reason, const String& report)
{
    throw CrashException(GLDisplayWindow::CRASH_NUMBER,
                         "Failed to create GL render window: " + reason + " CreateInfo(" + report + ")",
                         "GLDisplayWindow::create", __FILE__, __LINE__);
}
} // namespace

const char* const GLDisplayWindow::WINDOW_NAME = "Display";

RenderWindow* GLDisplayWindow::create(Ogre::Root& root, Platform::NativeWindow& window, unsigned width,
                                      unsigned height, bool fullScreen, const NameValuePairList& params)
{
    // A minimised window has no drawable of its own size yet.
    while (window.exists() && window.isMinimised())
    {
        Platform::NativeWindow::pumpEvents(Platform::MessageQueue::current());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::uint64_t handle = window.nativeHandle();
    NameValuePairList allParams = params;
    allParams["externalWindowHandle"] = std::to_string(handle);
    const String report = creationReport(handle, width, height, fullScreen, allParams);
    if (handle == 0)
        fail("the client window has no X11 window", report);
    if (!root.getRenderSystem())
        fail("no render system is selected", report);
    engineLog(ENGINE_LOG_NORMAL, String("create render window ") + WINDOW_NAME + " on window " +
                                     std::to_string(handle) + " with " + root.getRenderSystem()->getName());
    try
    {
        RenderWindow* created = root.createRenderWindow(WINDOW_NAME, width, height, fullScreen, &allParams);
        if (!created)
            fail("the render system gave no window", report);
        return created;
    }
    catch (const CrashException&)
    {
        throw;
    }
    catch (const Exception& e)
    {
        fail(e.getDescription(), report);
    }
}
} // namespace Ext
} // namespace Ogre
