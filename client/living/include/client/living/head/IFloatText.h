#pragma once

// Floating HTML text that a head panel moves, scales and fades with its UI animation.
class IFloatText
{
public:
    virtual ~IFloatText() = default;
    // The two integers are not used.
    virtual bool create(const char* text, int, int) = 0;
    virtual void setPosition(float x, float y) = 0;
    virtual void setScale(float sx, float sy) = 0;
    virtual void setAlpha(float alpha) = 0;
    virtual void setVisible(bool visible) = 0;
    // Destroys the window; the holder frees the object.
    virtual void destroy() = 0;
};
