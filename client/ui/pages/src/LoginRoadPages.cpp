#include "client/pages/LoginRoadPages.h"

#include "client/pages/ActorPage.h"
#include "client/pages/CeguiPageWindows.h"
#include "client/pages/GamePage.h"
#include "client/pages/LoginPage.h"
#include "client/pages/PageMessageBoxes.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/System.h>

namespace
{
PageMessageBoxes::WindowTypes boxTypes()
{
    PageMessageBoxes::WindowTypes types;
    types.frame = "VizeZida/tongyongwaikuang_1";
    types.text = "VizeZida/HtmlCtrl";
    types.button = "VizeZida/liaotian_anniu_dangqianButton";
    return types;
}

// The GUI follows the keyboard's modifier keys as the window passes them on.
bool guiCtrlHeld()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    return system && system->getDefaultGUIContext().getSystemKeys().isPressed(CEGUI::SystemKeys::Control);
}
} // namespace

LoginRoadPages::LoginRoadPages(IGlobalProvider& provider)
    : m_provider(provider), m_windows(std::make_unique<CeguiPageWindows>()),
      m_boxes(std::make_unique<PageMessageBoxes>(m_windows.get(), boxTypes()))
{
}

LoginRoadPages::~LoginRoadPages() = default;

PageManager::PageMakers LoginRoadPages::makers()
{
    PageContext context(m_provider, m_windows.get(), m_boxes.get());
    context.setCtrlQuery(guiCtrlHeld);
    PageManager::PageMakers makers;
    makers.login = [context] { return new LoginPage(context); };
    makers.actor = [context] { return new ActorPage(context); };
    makers.game = [context] { return new GamePage(context); };
    return makers;
}
