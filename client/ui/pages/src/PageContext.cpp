#include "client/pages/PageContext.h"

#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/launch/LaunchBlock.h"
#include "client/core/link/ProxySettings.h"
#include "client/core/log/Client.h"
#include "client/core/script/CLuaScriptEngine_Client.h"
#include "client/entity/IMainPlayerProvider.h"
#include "client/scene/IGameWorld3d.h"
#include "client/tables/ICameraPosInfoCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/ui/IMessageBoxMgr.h"
#include "client/ui/ISysOperation.h"
#include "engine/display/facade/IDisplayLayer.h"
#include "platform/window/MessageQueue.h"
#include "tessel/event/EventData.h"
#include "tessel/event/EventServer.h"

#include <OgreCamera.h>

IMessageBoxMgr* PageContext::boxes() const
{
    IMainPlayerProvider* windows = m_provider.getMainPlayerProvider();
    if (windows)
    {
        if (IMessageBoxMgr* mgr = windows->getMessageBoxMgr())
            return mgr;
    }
    return m_ownBoxes;
}

namespace
{
MessageBoxUI* makeBox(IMessageBoxMgr* mgr, IPageWindows* windows, const MessageBoxRequest& request)
{
    MessageBoxUI* box = mgr && windows ? mgr->showMessageBox(request) : nullptr;
    if (!box)
        CLIENT_LOG_E("[pages]no message box for: %s", request.content.c_str());
    return box;
}
} // namespace

MessageBoxUI* PageContext::makeConfirmBox(const std::string& text, std::uint8_t option) const
{
    MessageBoxRequest request;
    request.kind = 1;
    request.buttons = 1;
    request.title = "确认框";
    request.content = text;
    request.options[0] = option;
    return makeBox(boxes(), m_windows, request);
}

MessageBoxUI* PageContext::makeQuestionBox(const std::string& text, const std::string& confirmLabel) const
{
    MessageBoxRequest request;
    request.kind = 1;
    request.buttons = 2;
    request.title = "确认框";
    request.content = text;
    request.confirmLabel = confirmLabel;
    return makeBox(boxes(), m_windows, request);
}

bool PageContext::isCtrlHeld() const
{
    if (!m_ctrlHeld)
    {
        CLIENT_LOG_E("[pages]no keyboard state: Ctrl taken as not held");
        return false;
    }
    return m_ctrlHeld();
}

bool PageContext::send(const void* data, std::size_t length, const char* what) const
{
    IClientSocketClient* socket = m_provider.getClientSocket();
    if (!socket)
    {
        CLIENT_LOG_E("[pages]no client socket, %s not sent", what);
        return false;
    }
    if (length == 0 || socket->send(data, static_cast<std::int32_t>(length)) != 1)
    {
        CLIENT_LOG_E("[pages]%s not sent", what);
        return false;
    }
    return true;
}

void PageContext::closeSocket() const
{
    if (IClientSocketClient* socket = m_provider.getClientSocket())
        socket->close();
}

bool PageContext::connectTo(const std::string& address, std::int32_t port) const
{
    IClientSocketClient* socket = m_provider.getClientSocket();
    if (!socket)
    {
        CLIENT_LOG_E("[pages]no client socket, no connection to %s:%d", address.c_str(), port);
        return false;
    }
    if (socket->connect(address.c_str(), port, ProxySettings()) != 1)
    {
        CLIENT_LOG_E("[pages]connection to %s:%d refused at once", address.c_str(), port);
        return false;
    }
    return true;
}

bool PageContext::connectToLoginServer(const char* logText) const
{
    LaunchBlock* launch = m_provider.getLaunchData();
    if (!launch)
    {
        CLIENT_LOG_E("[pages]no launch data, no log-in server");
        return false;
    }
    const std::string address = launch->getAddress().c_str();
    const std::int32_t port = launch->getPort() & 0xFFFF;
    const bool ok = connectTo(address, port);
    if (logText)
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, logText, address.c_str(), port);
    return ok;
}

void PageContext::postQuit() const
{
    Platform::MessageQueue::current().postQuit(0);
}

void PageContext::runScript(const char* path) const
{
    CLuaScriptEngine_Client* engine = m_provider.getScriptEngine();
    if (!engine)
    {
        CLIENT_LOG_E("[pages]no script engine, %s not run", path);
        return;
    }
    engine->LoadFile(path);
}

void PageContext::fireEvent(std::uint32_t id) const
{
    Tessel::EventServer* events = m_provider.getEventServer();
    if (!events)
        return;
    std::uint8_t byte = 0;
    Tessel::EventData args;
    args.data = &byte;
    args.size = 1;
    events->fire(id, &args);
}

std::int32_t PageContext::cameraScheme() const
{
    std::uint8_t index = 0;
    ISysOperation* settings = m_provider.getSysOperation();
    if (!settings || !settings->getResolutionIndex(index))
        return 0;
    return index;
}

namespace
{
const LandCameraRecord* schemeRecord(IGlobalProvider& provider, std::int32_t scheme)
{
    IConfigFileMgr* tables = provider.getConfigFileMgr();
    ICameraPosInfoCfg* cameras = tables ? tables->getCameraPosInfoCfg() : nullptr;
    return cameras ? cameras->findScheme(scheme) : nullptr;
}
} // namespace

void PageContext::placeSelectCamera() const
{
    if (const LandCameraRecord* r = schemeRecord(m_provider, cameraScheme()))
        placeCamera(r->selectCameraPosition, r->selectCameraDirection, r->selectFieldOfView, r->selectNearClip,
                    r->selectFarClip, r->selectOrthoWidth, r->selectOrthoHeight);
}

void PageContext::placeCreateCamera() const
{
    if (const LandCameraRecord* r = schemeRecord(m_provider, cameraScheme()))
        placeCamera(r->createCameraPosition, r->createCameraDirection, r->createFieldOfView, r->createNearClip,
                    r->createFarClip, r->createOrthoWidth, r->createOrthoHeight);
}

void PageContext::placeCamera(const TableVector3& position, const TableVector3& direction, float fieldOfView,
                              float nearClip, float farClip, float orthoWidth, float orthoHeight) const
{
    IGameWorld3d* world = m_provider.getGameWorld3d();
    if (!world)
    {
        CLIENT_LOG_E("[pages]no 3D world, camera not placed");
        return;
    }
    world->setCameraPosition(position.x, position.y, position.z);
    world->setCameraDirection(direction.x, direction.y, direction.z);
    Ogre::IDisplayLayer* layer = world->getDisplayLayer();
    Ogre::Camera* camera = layer ? layer->getCamera() : nullptr;
    if (!camera)
    {
        CLIENT_LOG_E("[pages]no main camera, field of view and clipping not set");
        return;
    }
    camera->setFOVy(Ogre::Radian(fieldOfView * 3.14159265358979f / 180.0f));
    camera->setNearClipDistance(nearClip);
    camera->setFarClipDistance(farClip);
    // Each setter keeps the aspect ratio, so the later call wins; the window
    // setter would change the ratio instead.
    camera->setOrthoWindowWidth(orthoWidth);
    camera->setOrthoWindowHeight(orthoHeight);
}
