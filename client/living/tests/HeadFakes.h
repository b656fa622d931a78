#pragma once
// The screen of the head panels as tests see it: an 800 x 600 viewport, an overlay root
// that keeps what it is handed, text 10 pixels a character and 14 high, and GUI windows
// that write down what is done to them.
#include "client/living/head/HeadPanelEnv.h"
#include "client/living/head/IHeadWindows.h"
#include "engine/canvas/overlay/OverlayElement.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct HeadWindow
{
    std::string type;
    std::string name;
    std::map<std::string, std::string> properties;
    bool visible = true;
    bool active = false;
    float width = 0.0f;
    float height = 0.0f;
    float position[4] = {};
    float alpha = 1.0f;
    std::vector<std::string> html;
    bool wrap = false;
    HeadWindow* parent = nullptr;
    bool inRoot = false;
    bool destroyed = false;
    std::int32_t mask = 0;
    std::function<bool(std::int32_t)> click;
};

class FakeHeadWindows : public IHeadWindows
{
public:
    HeadWindow* create(const std::string& type, const std::string& name) override
    {
        if (refused.count(type))
            return nullptr;
        made.push_back(std::make_unique<HeadWindow>());
        made.back()->type = type;
        made.back()->name = name;
        return made.back().get();
    }
    void destroy(HeadWindow* w) override { w->destroyed = true; }
    bool setProperty(HeadWindow* w, const std::string& key, const std::string& value) override
    {
        w->properties[key] = value;
        return true;
    }
    void setVisible(HeadWindow* w, bool v) override { w->visible = v; }
    bool isVisible(HeadWindow* w) override { return w->visible; }
    void activate(HeadWindow* w) override { w->active = true; }
    void addChild(HeadWindow* parent, HeadWindow* child) override { child->parent = parent; }
    void addToRoot(HeadWindow* w) override { w->inRoot = true; }
    void setPixelSize(HeadWindow* w, float width, float height) override
    {
        w->width = width;
        w->height = height;
    }
    bool pixelSize(HeadWindow* w, float& width, float& height) override
    {
        width = w->width;
        height = w->height;
        return true;
    }
    bool rootPixelSize(float& width, float& height) override
    {
        width = rootWidth;
        height = rootHeight;
        return true;
    }
    void setPosition(HeadWindow* w, float sx, float ox, float sy, float oy) override
    {
        w->position[0] = sx;
        w->position[1] = ox;
        w->position[2] = sy;
        w->position[3] = oy;
    }
    void setAlpha(HeadWindow* w, float a) override { w->alpha = a; }
    bool addHtml(HeadWindow* w, const std::string& html) override
    {
        w->html.push_back(html);
        return true;
    }
    void setWrapping(HeadWindow* w, bool wrap) override { w->wrap = wrap; }
    bool addFilteredHtml(HeadWindow* w, const std::string& html, std::int32_t mask) override
    {
        w->html.push_back(html);
        w->mask = mask;
        return true;
    }
    // The content is as wide as the last HTML's length and 20 high.
    bool contentSize(HeadWindow* w, float& width, float& height) override
    {
        width = w->html.empty() ? 0.0f : static_cast<float>(w->html.back().size());
        height = 20.0f;
        return true;
    }
    // Twelve pixels a byte pair ("测"), or a test's width for a whole text.
    float textExtent(HeadWindow*, const std::string& text) override
    {
        auto it = extents.find(text);
        return it != extents.end() ? it->second : 6.0f * static_cast<float>(text.size());
    }
    void onLinkClicked(HeadWindow* w, std::function<bool(std::int32_t)> callback) override
    {
        w->click = callback;
    }

    HeadWindow* named(const std::string& name)
    {
        for (auto& w : made)
            if (w->name == name)
                return w.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<HeadWindow>> made;
    std::map<std::string, bool> refused;
    std::map<std::string, float> extents;
    float rootWidth = 800.0f;
    float rootHeight = 600.0f;
};

// Installs the screen for a test and takes it away after.
struct HeadScreen
{
    explicit HeadScreen(IGlobalProvider* provider = nullptr)
    {
        HeadPanelEnv::setViewportSize(
            [this](float& w, float& h)
            {
                w = width;
                h = height;
                return true;
            });
        HeadPanelEnv::setRootAdder(
            [this](Ogre::OverlayElement* e)
            {
                rooted.push_back(e->getName().toString());
                return true;
            });
        HeadPanelEnv::setTextMeasure(
            [this](const std::string& font, const std::u16string& text, float& w, float& h)
            {
                fonts.push_back(font);
                w = 10.0f * static_cast<float>(text.size());
                h = 14.0f;
                return true;
            });
        HeadPanelEnv::setWindows(&windows);
        HeadPanelEnv::setProvider(provider);
    }
    ~HeadScreen() { HeadPanelEnv::reset(); }

    FakeHeadWindows windows;
    float width = 800.0f;
    float height = 600.0f;
    std::vector<std::string> rooted;
    std::vector<std::string> fonts;
};
