#include "client/pages/SelectLineWindow.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/core/login/LoginCodec.h"
#include "client/core/login/LoginRoadData.h"
#include "client/pages/ActorPage.h"
#include "client/pages/IPageWindows.h"
#include "client/pages/PageSlots.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/IGlobalCfg.h"
#include "client/tables/ILineDataCfg.h"
#include "tessel/property/CPropertySet.h"
#include "tessel/string/FontHtml.h"

#include <cstdio>
#include <memory>

namespace
{
const char* const kWindow = "TmpSelectLine";
const char* const kTemplate = "TmpSelectLine/Line0";
const std::uint32_t kRows = 10;
const char* const kOrdinals[kRows] = {"一线", "二线", "三线", "四线", "五线", "六线", "七线", "八线", "九线", "十线"};
const std::uint32_t kComfortKey = 41;

// Slots on the page's handle: the window's state lives in the page.
IPageWindows::Handler lineSlot(ActorPage& page, bool (SelectLineWindow::*method)(const std::string&))
{
    return pageSlot(page, method, [](ActorPage& p) -> SelectLineWindow& { return p.lineWindow(); });
}
} // namespace

std::string SelectLineWindow::rowName(std::uint32_t row, const char* part)
{
    char name[64];
    std::snprintf(name, sizeof name, "TmpSelectLine/Line%u%s", row, part);
    return name;
}

const char* SelectLineWindow::loadText(std::uint8_t open, std::int32_t players, std::int32_t maxPlayers,
                                       std::int32_t comfortLimit)
{
    if (open == 0)
        return "维护";
    if (players >= maxPlayers)
        return "爆满";
    return players < comfortLimit ? "流畅" : "拥挤";
}

std::int32_t SelectLineWindow::comfortLimit() const
{
    IGlobalCfg* cfg = m_page.m_context.provider().getGlobalCfg();
    return cfg ? cfg->getProperties().getInt(kComfortKey, 0) : 0;
}

void SelectLineWindow::create()
{
    IPageWindows* windows = m_page.m_context.windows();
    if (m_created || !windows)
        return;
    if (!windows->loadLayout("TmpSelectLine.layout"))
        return;
    m_created = true;
    windows->setVisible(kWindow, false);
    const float height = windows->getPixelHeight(kTemplate);
    const std::string templateSelected = windows->getProperty(std::string(kTemplate) + "/Selected", "Image");
    const std::string templateHover = windows->getProperty(std::string(kTemplate) + "/Hover", "Image");
    for (std::uint32_t i = 1; i <= kRows; ++i)
    {
        const std::string row = rowName(i);
        if (!windows->cloneWindow(kTemplate, row, kWindow))
            continue;
        for (const char* part : {"/Current", "/Selected", "/Hover"})
        {
            windows->setVisible(row + part, false);
            windows->setProperty(row + part, "MousePassThroughEnabled", "True");
        }
        // A template without images leaves nothing to copy (the clone has what it has).
        if (!templateSelected.empty())
            windows->setProperty(row + "/Selected", "Image", templateSelected);
        if (!templateHover.empty())
            windows->setProperty(row + "/Hover", "Image", templateHover);
        windows->placeBelow(row, kTemplate, static_cast<float>((i - 1) * (static_cast<std::int32_t>(height) + 4)));
        windows->setText(row + "/LineIDImage", kOrdinals[i - 1]);
        windows->subscribe(row, "MouseDoubleClick", lineSlot(m_page, &SelectLineWindow::pickAndConfirmLine));
        windows->subscribe(row, "MouseClick", lineSlot(m_page, &SelectLineWindow::pickLine));
        windows->subscribe(row, "MouseEntersSurface", lineSlot(m_page, &SelectLineWindow::hoverLine));
        windows->subscribe(row, "MouseLeavesSurface", lineSlot(m_page, &SelectLineWindow::unhoverLine));
        windows->setId(row, i);
    }
    windows->subscribe("TmpSelectLine/OK", "MouseClick", lineSlot(m_page, &SelectLineWindow::confirmLine));
    windows->subscribe("TmpSelectLine/ChangeLine", "MouseClick", lineSlot(m_page, &SelectLineWindow::confirmLine));
    windows->subscribe("TmpSelectLine/Close", "MouseClick", lineSlot(m_page, &SelectLineWindow::closeLineWindow));
}

void SelectLineWindow::buildLineWindow()
{
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows)
        return;
    for (std::uint32_t i = 1; i <= kRows; ++i)
    {
        windows->setText(rowName(i, "/PKMode"), "PVP 流畅");
        windows->setText(rowName(i, "/LineInfo"), "");
        windows->setVisible(rowName(i), true);
    }
    IGlobalProvider& provider = m_page.m_context.provider();
    IConfigFileMgr* tables = provider.getConfigFileMgr();
    ILineDataCfg* lineTable = tables ? tables->getLineDataCfg() : nullptr;
    const std::int32_t limit = comfortLimit();
    for (const ServerLineEntry& entry : LoginRoadData::instance().lines)
    {
        if (entry.lineId >= 11)
            continue;
        const LineRecord* record = lineTable ? lineTable->findLine(entry.lineId) : nullptr;
        std::string mode;
        std::string description;
        if (record)
        {
            if (record->pkEnvironment == 0)
                mode = Tessel::makeFontHtml("0278fe", "Font4", "PVE ");
            else if (record->pkEnvironment == 1)
                mode = Tessel::makeFontHtml("ff0000", "Font4", "PVP ");
            description = Tessel::makeFontHtml("ffffff", "Font3", record->description.c_str());
        }
        const char* load = loadText(entry.open, entry.players, entry.maxPlayers, limit);
        const char* colour = entry.open == 0 ? "818181"
                             : entry.players >= entry.maxPlayers ? "ea0000"
                             : entry.players < limit            ? "0ee01c"
                                                                : "ffb912";
        const std::string row = rowName(entry.lineId);
        const std::string pkMode = row + "/PKMode";
        windows->setProperty(pkMode, "TextParserType", "Html");
        windows->setText(pkMode, mode + Tessel::makeFontHtml(colour, "Font3", load));
        windows->setId(pkMode, entry.lineId);
        windows->setVisible(pkMode, true);
        windows->setProperty(pkMode, "MousePassThroughEnabled", "True");
        const std::string info = row + "/LineInfo";
        windows->setText(info, description);
        windows->setId(info, entry.lineId);
        windows->setVisible(info, true);
        windows->setProperty(info, "MousePassThroughEnabled", "True");
        windows->setId(row, entry.lineId);
        windows->setVisible(row, true);
        const std::string label = row + "/LineIDImage";
        windows->setId(label, entry.lineId);
        windows->setVisible(label, true);
        windows->setProperty(label, "MousePassThroughEnabled", "True");
    }
    windows->setText("TmpSelectLine/TitleText",
                     Tessel::makeFontHtml("ffdf2f", "Font6", provider.getServerName().c_str()));
    windows->setVisible(kWindow, true);
    windows->setVisible("TmpCreateActor", false);
    windows->setVisible("TmpSelectActor", false);
}

bool SelectLineWindow::pickLine(const std::string& windowName)
{
    IPageWindows* windows = m_page.m_context.windows();
    if (!windows)
        return false;
    const std::uint32_t id = windows->getId(windowName) & 0xFFFF;
    m_page.m_selectedLine = static_cast<std::uint8_t>(LoginRoadData::instance().indexOfLine(id));
    for (std::uint32_t i = 1; i <= kRows; ++i)
        windows->setVisible(rowName(i, "/Selected"), false);
    windows->setVisible(rowName(id, "/Selected"), true);
    return true;
}

bool SelectLineWindow::pickAndConfirmLine(const std::string& windowName)
{
    pickLine(windowName);
    return confirmLine(windowName);
}

bool SelectLineWindow::hoverLine(const std::string& windowName)
{
    if (IPageWindows* windows = m_page.m_context.windows())
        windows->setVisible(rowName(windows->getId(windowName), "/Hover"), true);
    return true;
}

bool SelectLineWindow::unhoverLine(const std::string& windowName)
{
    if (IPageWindows* windows = m_page.m_context.windows())
        windows->setVisible(rowName(windows->getId(windowName), "/Hover"), false);
    return true;
}

bool SelectLineWindow::closeLineWindow(const std::string&)
{
    if (IPageWindows* windows = m_page.m_context.windows())
        windows->setVisible(kWindow, false);
    return true;
}

bool SelectLineWindow::confirmLine(const std::string&)
{
    return m_page.m_inGameLineList ? confirmInGame() : confirmBeforeGame();
}

const ServerLineEntry* SelectLineWindow::chosenLine()
{
    LoginRoadData& road = LoginRoadData::instance();
    if (m_page.m_selectedLine >= road.lines.size())
        m_page.m_selectedLine = static_cast<std::uint8_t>(road.firstOpenLine());
    if (m_page.m_selectedLine >= road.lines.size())
        return nullptr;
    return &road.lines[m_page.m_selectedLine];
}

bool SelectLineWindow::confirmBeforeGame()
{
    if (m_page.m_loginState != ActorPage::enLoginState_SelectLine &&
        m_page.m_loginState != ActorPage::enLoginState_SelectActor)
        return false;
    const ServerLineEntry* chosen = chosenLine();
    if (!chosen)
        return false;
    const ServerLineEntry& entry = *chosen;
    if (entry.open == 0)
    {
        m_page.showNotice("服务器正在维护");
        return true;
    }
    if (entry.players >= entry.maxPlayers)
    {
        m_page.showNotice("服务器已满，请选择其他分线");
        return true;
    }
    IPageWindows* windows = m_page.m_context.windows();
    if (windows)
    {
        windows->setVisible(kWindow, false);
        windows->setVisible("TmpSelectActor", true);
    }
    const std::string name = LoginCodec::fieldText(entry.name, sizeof entry.name);
    m_page.m_context.provider().setAccountName(name.c_str());
    if (m_page.m_loginState == ActorPage::enLoginState_SelectActor)
    {
        const LoginCodec::Bytes msg = LoginCodec::changeLineRequest(entry.name);
        m_page.m_context.send(msg.data(), msg.size(), "ChangeLineRequest");
    }
    else
    {
        m_page.m_context.connectToLoginServer(nullptr);
        TESSEL_LOG(Client::instance(), Tessel::LOG_N, "选择分线,连接登陆服!");
        m_page.m_loginState = ActorPage::enLoginState_ConnectLoginServer;
    }
    if (windows)
        windows->setVisible(kWindow, false);
    return true;
}

bool SelectLineWindow::confirmInGame()
{
    const ServerLineEntry* chosen = chosenLine();
    if (!chosen)
        return false;
    const ServerLineEntry& entry = *chosen;
    if (entry.players >= entry.maxPlayers)
    {
        m_page.showNotice("服务器已满，请选择其他分线");
        return true;
    }
    const LoginCodec::Bytes msg = LoginCodec::inGameLineSwitch(entry.lineId);
    const std::string name = LoginCodec::fieldText(entry.name, sizeof entry.name);
    m_page.m_context.provider().setAccountName(name.c_str());
    if (!msg.empty())
        m_page.m_context.send(msg.data(), msg.size(), "InGameLineSwitch");
    if (IPageWindows* windows = m_page.m_context.windows())
        windows->setVisible(kWindow, false);
    return true;
}

void SelectLineWindow::onInGameLineList(const void* data, std::int32_t length)
{
    m_page.m_inGameLineList = true;
    IPageWindows* windows = m_page.m_context.windows();
    if (windows)
    {
        windows->setVisible("TmpSelectLine/OK", false);
        windows->setVisible("TmpSelectLine/ChangeLine", true);
        windows->setVisible("TmpSelectLine/Close", true);
    }
    LoginRoadData& road = LoginRoadData::instance();
    LoginCodec::readLineList(data, length, road.lines);
    buildLineWindow();
    const std::int32_t* current = m_page.m_context.provider().getCurrentLine();
    const std::uint32_t line = current ? static_cast<std::uint32_t>(*current) : 0;
    if (windows)
    {
        for (std::uint32_t i = 1; i <= kRows; ++i)
        {
            windows->setVisible(rowName(i, "/Selected"), false);
            windows->setVisible(rowName(i, "/Current"), false);
        }
        windows->setVisible(rowName(line, "/Selected"), true);
    }
    const std::size_t index = road.indexOfLine(line);
    if (index < road.lines.size())
        m_page.m_selectedLine = static_cast<std::uint8_t>(index);
    if (windows)
        windows->setVisible(rowName(line, "/Current"), true);
}
