#include "client/core/gui/CGameVc.h"

#include "client/core/gui/IClientWidgets.h"
#include "client/core/gui/IGuiInput.h"
#include "client/core/log/Client.h"
#include "client/core/script/CLuaScriptEngine_Client.h"
#include "client/scene/IGameWorld3d.h"
#include "gui/bridge/GuiString.h"
#include "gui/bridge/TargetRoot.h"
#include "gui/system/OgreRenderer.h"
#include "gui/system/SchemeLoader.h"
#include "platform/time/Clock.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/ScriptModules/Lua/ScriptModule.h>

#include <OgreException.h>

namespace
{
const char* const kScheme = "RuruzAvev.scheme";
const char* const kDefaultFont = "Font1";
const char* const kGroup = "UI";
const char* const kTooltipType = "VizeZida/TooltipEx";
} // namespace

CGameVc::CGameVc(CLuaScriptEngine_Client* scripts, IClientWidgets* widgets, IGuiInput& gui, TickSource tick)
    : m_scripts(scripts), m_widgets(widgets), m_gui(gui), m_tick(std::move(tick))
{
    if (!m_tick)
        m_tick = [] { return static_cast<std::uint32_t>(Platform::Clock::tickMs()); };
}

CGameVc::~CGameVc()
{
    shutdown();
}

std::int32_t CGameVc::init(Platform::WindowHandle hwnd, IGameWorld3d* world)
{
    m_hwnd = hwnd;
    m_world = world;
    if (m_started)
        return 0;
    try
    {
        return start(world);
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CGameVc::init]%s", CEGUI::fromCEGUIString(e.getMessage()).c_str());
    }
    catch (const Ogre::Exception& e)
    {
        CLIENT_LOG_E("[CGameVc::init]%s", e.getDescription().c_str());
    }
    catch (const std::exception& e)
    {
        CLIENT_LOG_E("[CGameVc::init]%s", e.what());
    }
    // Nothing of a half-started GUI stays behind.
    stop();
    return E_FAIL_RESULT;
}

std::int32_t CGameVc::start(IGameWorld3d* world)
{
    Ogre::RenderTarget* target = world ? world->getRenderTarget() : nullptr;
    if (!target)
    {
        CLIENT_LOG_E("[CGameVc::init]no render target for the GUI");
        return E_FAIL_RESULT;
    }
    CEGUI::Ext::OgreRenderer::bootstrapSystem(*target);
    m_started = true;
    CEGUI::System& system = CEGUI::System::getSingleton();

    lua_State* state = nullptr;
    if (m_scripts)
        m_scripts->GetLuaState(&state);
    if (state)
    {
        m_scriptModule = &CEGUI::LuaScriptModule::create(state);
        system.setScriptingModule(m_scriptModule);
    }
    else
    {
        CLIENT_LOG_E("[CGameVc::init]no Lua state: GUI scripts cannot run");
    }

    if (m_widgets)
        m_widgets->registerClientWidgets();

    CEGUI::ImageManager::setImagesetDefaultResourceGroup(kGroup);
    CEGUI::Font::setDefaultResourceGroup(kGroup);
    CEGUI::Scheme::setDefaultResourceGroup(kGroup);
    CEGUI::WidgetLookManager::setDefaultResourceGroup(kGroup);
    CEGUI::WindowManager::setDefaultResourceGroup(kGroup);
    if (m_scriptModule)
        CEGUI::ScriptModule::setDefaultResourceGroup(kGroup);
    CEGUI::XMLParser* parser = system.getXMLParser();
    if (parser && parser->isPropertyPresent("SchemaDefaultResourceGroup"))
        parser->setProperty("SchemaDefaultResourceGroup", kGroup);

    // Our passes first (engine-font fonts, imageset textures, added renderers, HTML
    // mappings), then CEGUI's own load.
    CEGUI::SchemeLoader::load(kScheme, "");

    CEGUI::GUIContext& context = system.getDefaultGUIContext();
    context.setDefaultFont(kDefaultFont);

    m_root = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Root");
    m_root->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    m_root->setMousePassThroughEnabled(true);
    if (CEGUI::TargetRoot* root = CEGUI::TargetRoot::getSystemRoot())
        root->setGUISheet(m_root);
    else
        context.setRootWindow(m_root);
    m_root->activate();

    // The root option and the window-area flag are kept for the GUI additions that read them.
    m_rootOption = 1;
    m_lastTick = m_tick();
    m_windowAreaUpdate = false;

    context.setDefaultTooltipType(kTooltipType);
    CEGUI::Tooltip* tooltip = context.getDefaultTooltipObject();
    if (tooltip && tooltip->isPropertyPresent("TextParserType"))
        tooltip->setProperty("TextParserType", "Html");
    else
        CLIENT_LOG_E("[CGameVc::init]the default tooltip has no TextParserType: HTML tooltips come with their widget");
    return 0;
}

std::int32_t CGameVc::shutdown()
{
    if (!m_started)
        return 0;
    try
    {
        CEGUI::WindowManager::getSingleton().destroyAllWindows();
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CGameVc::shutdown]%s", CEGUI::fromCEGUIString(e.getMessage()).c_str());
    }
    stop();
    return 0;
}

void CGameVc::stop()
{
    m_root = nullptr;
    if (!m_started)
        return;
    m_started = false;
    if (m_widgets)
        m_widgets->unregisterClientWidgets();
    try
    {
        if (CEGUI::System::getSingletonPtr())
        {
            CEGUI::System::getSingleton().setScriptingModule(nullptr);
            CEGUI::Ext::OgreRenderer::destroySystem();
        }
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CGameVc::shutdown]%s", CEGUI::fromCEGUIString(e.getMessage()).c_str());
    }
    if (m_scriptModule)
        CEGUI::LuaScriptModule::destroy(*m_scriptModule);
    m_scriptModule = nullptr;
}

std::int32_t CGameVc::update()
{
    const std::uint32_t now = m_tick();
    // Unsigned: a wrapped tick counter still gives the small elapsed time.
    const std::uint32_t elapsed = now - m_lastTick;
    m_lastTick = now;
    m_gui.injectTimePulse(static_cast<float>(elapsed / 1000.0));
    return 0;
}
