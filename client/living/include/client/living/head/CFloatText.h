#pragma once
#include "client/living/head/IFloatText.h"

#include <string>

struct HeadWindow;

// Floating HTML text in its own control, centred on the point its panel is given.
class CFloatText : public IFloatText
{
public:
    CFloatText() = default;
    ~CFloatText() override;

    bool create(const char* text, int, int) override;
    void setPosition(float x, float y) override;
    void setScale(float sx, float sy) override;
    void setAlpha(float alpha) override;
    void setVisible(bool visible) override;
    void destroy() override;

    HeadWindow* getWindow() const { return m_window; }

private:
    HeadWindow* m_window = nullptr;
    float m_baseWidth = 0.0f;
    float m_baseHeight = 0.0f;
};
