#pragma once
#include "client/ui/IGuiWindows.h"
#include "client/ui/ILoadingUI.h"
#include "client/ui/IMainPlayerItemRelatedUI.h"
#include "client/ui/IMapTitelPanel.h"
#include "client/ui/IMinMapPanel.h"
#include "client/ui/ISysOperation.h"
#include "client/ui/IWeatherUI.h"
#include "client/ui/IMicroBlog.h"
#include "client/ui/SharingConfig.h"
#include "client/ui/MazeCountdown.h"

#include <gmock/gmock.h>

class MockMainPlayerItemRelatedUI : public IMainPlayerItemRelatedUI
{
public:
    MOCK_METHOD(void, refreshBagPage, (std::int32_t page), (override));
    MOCK_METHOD(void, refreshEquipPage, (), (override));
    MOCK_METHOD(void, showBag, (bool show, std::int32_t flag), (override));
    MOCK_METHOD(bool, setAutoRecover, (bool on, std::int32_t value), (override));
};

class MockLoadingUI : public ILoadingUI
{
public:
    MOCK_METHOD(bool, update, (double step), (override));
    MOCK_METHOD(bool, show, (), (override));
    MOCK_METHOD(bool, setProgress, (float percent), (override));
    MOCK_METHOD(bool, setFirstEntry, (std::int8_t flag), (override));
};

class MockMinMapPanel : public IMinMapPanel
{
public:
    MOCK_METHOD(void, setTitle1, (const char* html), (override));
    MOCK_METHOD(void, setTitle2, (const char* html), (override));
    MOCK_METHOD(bool, showMazeCountdown, (const MazeCountdown& countdown), (override));
    MOCK_METHOD(bool, hideMazeTitle, (), (override));
    MOCK_METHOD(bool, showSeaTraffic, (const std::int32_t* mapId), (override));
};

class MockMapTitelPanel : public IMapTitelPanel
{
public:
    MOCK_METHOD(void, showTitle, (const char* mapHtml, const char* areaHtml), (override));
};

class MockWeatherUI : public IWeatherUI
{
public:
    MOCK_METHOD(void, setWeather, (std::int32_t weatherId), (override));
    MOCK_METHOD(void, setWeatherEnabled, (std::int32_t enabled), (override));
};

class MockSysOperation : public ISysOperation
{
public:
    MOCK_METHOD(void, toggleInterface, (), (override));
    MOCK_METHOD(void, toggleSetting8, (), (override));
    MOCK_METHOD(void, toggleHideAll, (), (override));
    MOCK_METHOD(void, toggleTray, (), (override));
    MOCK_METHOD(bool, getResolutionIndex, (std::uint8_t & index), (override));
    MOCK_METHOD(bool, getOptionSwitch, (std::int32_t option, std::uint8_t& value), (override));
};

class MockMicroBlog : public IMicroBlog
{
public:
    MOCK_METHOD(void, onPostResult,
                (std::int32_t service, std::int32_t index, std::int32_t result, std::int32_t errorCode,
                 std::int32_t returnCode),
                (override));
    MOCK_METHOD(void, configure, (const SharingConfig& config), (override));
};

class MockGuiWindows : public IGuiWindows
{
public:
    MOCK_METHOD(bool, exists, (const char* name), (override));
    MOCK_METHOD(bool, isVisible, (const char* name), (override));
    MOCK_METHOD(void, setVisible, (const char* name, bool visible), (override));
    MOCK_METHOD(void, setProperty, (const char* name, const char* property, const char* value), (override));
};
