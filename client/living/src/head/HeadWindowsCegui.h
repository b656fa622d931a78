#pragma once
#include "client/living/head/IHeadWindows.h"

// The head panels' windows on CEGUI's default context. Every call catches what the GUI
// throws and logs it.
class HeadWindowsCegui : public IHeadWindows
{
public:
    HeadWindow* create(const std::string& type, const std::string& name) override;
    void destroy(HeadWindow* window) override;
    bool setProperty(HeadWindow* window, const std::string& key, const std::string& value) override;
    void setVisible(HeadWindow* window, bool visible) override;
    bool isVisible(HeadWindow* window) override;
    void activate(HeadWindow* window) override;
    void addChild(HeadWindow* parent, HeadWindow* child) override;
    void addToRoot(HeadWindow* window) override;
    void setPixelSize(HeadWindow* window, float width, float height) override;
    bool pixelSize(HeadWindow* window, float& width, float& height) override;
    bool rootPixelSize(float& width, float& height) override;
    void setPosition(HeadWindow* window, float scaleX, float offsetX, float scaleY, float offsetY) override;
    void setAlpha(HeadWindow* window, float alpha) override;
    bool addHtml(HeadWindow* window, const std::string& html) override;
    void setWrapping(HeadWindow* window, bool wrap) override;
    bool addFilteredHtml(HeadWindow* window, const std::string& html, std::int32_t mask) override;
    bool contentSize(HeadWindow* window, float& width, float& height) override;
    float textExtent(HeadWindow* window, const std::string& text) override;
    void onLinkClicked(HeadWindow* window, std::function<bool(std::int32_t id)> callback) override;
};
