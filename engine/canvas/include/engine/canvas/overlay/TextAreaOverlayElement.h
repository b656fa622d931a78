#pragma once
#include "engine/canvas/overlay/OverlayElement.h"

#include <string>

namespace Ogre
{
class TextSprite;

// A caption in a named font as one text sprite on the overlay's canvas; it can take the
// size of its text. The alignment is stored and not applied: callers centre by the
// reported width.
class TextAreaOverlayElement : public OverlayElement
{
    OGRE_DECLARE_CLASS(TextAreaOverlayElement)

public:
    enum Alignment : std::int32_t
    {
        LEFT = 0,
        CENTER = 1,
        RIGHT = 2,
    };

    explicit TextAreaOverlayElement(const TOgreName& name);
    ~TextAreaOverlayElement() override;

    static void definePropertySet();

    virtual void setCaption(const std::u16string& caption);
    const std::u16string& getCaption() const { return mCaption; }
    void setFontName(const TOgreName& name);
    const TOgreName& getFontName() const { return mFontName; }
    void setAlignment(std::int32_t alignment);
    std::int32_t getAlignment() const { return mAlignment; }
    void setAutoSize(bool autoSize) { mAutoSize = autoSize; }
    bool getAutoSize() const { return mAutoSize; }
    TextSprite* getSprite() const { return mSprite; }

    void buildSprites() override;
    void destroySprites() override;
    void updateGeometry() override;
    void _updateFromParent() override;
    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

protected:
    // A text sprite of a piece of the caption, with the element's scale and z-order.
    TextSprite* makeSprite(const TOgreName& name, const std::u16string& text, const ColourValue& colour);
    float viewportWidth() const;
    float viewportHeight() const;
    // Takes the summed width and tallest height of the sprites as the element's size.
    void takeSize(std::initializer_list<TextSprite*> sprites);

    std::int32_t mAlignment = LEFT;
    TOgreName mFontName;
    std::u16string mCaption;
    bool mAutoSize = true;
    TextSprite* mSprite = nullptr;
};
} // namespace Ogre
