#pragma once
// The pages' windows on CEGUI 0.8: full names resolved from the default GUI
// context's root, GBK texts, 0.7 property values translated.
#include "client/pages/IPageWindows.h"

class CeguiPageWindows : public IPageWindows
{
public:
    bool exists(const std::string& name) override;
    bool loadLayout(const std::string& file) override;
    bool createWindow(const std::string& type, const std::string& name) override;
    bool destroyWindow(const std::string& name) override;
    bool cloneWindow(const std::string& source, const std::string& newName, const std::string& parent) override;
    bool addChild(const std::string& parent, const std::string& child) override;
    void setVisible(const std::string& name, bool visible) override;
    bool isVisible(const std::string& name) override;
    void setText(const std::string& name, const std::string& gbk) override;
    std::string getText(const std::string& name) override;
    void setProperty(const std::string& name, const std::string& property, const std::string& value) override;
    std::string getProperty(const std::string& name, const std::string& property) override;
    void setAlwaysOnTop(const std::string& name, bool onTop) override;
    void moveToFront(const std::string& name) override;
    void moveToBack(const std::string& name) override;
    bool makeImage(const std::string& imageName, const std::string& file) override;
    void setId(const std::string& name, std::uint32_t id) override;
    std::uint32_t getId(const std::string& name) override;
    float getPixelHeight(const std::string& name) override;
    void placeBelow(const std::string& name, const std::string& source, float dy) override;
    bool subscribe(const std::string& name, const std::string& event, Handler handler) override;
    bool fireEvent(const std::string& name, const std::string& event) override;

    // A property value of 0.7 in 0.8's words ("HorzCentred" → "CentreAligned").
    static std::string translateValue(const std::string& property, const std::string& value);
};
