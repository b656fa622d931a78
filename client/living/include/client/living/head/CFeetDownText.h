#pragma once
#include "client/living/head/CAnimation.h"

// One line of the text block under an entity's name.
class CFeetDownText : public CAnimation
{
public:
    // Colour by style number; a style outside 0 to 16 keeps the element's default colour.
    CFeetDownText(Ogre::IModelViewWrapper* modelView, const char* text, Ogre::OverlayElement* parent,
                  std::int32_t line, std::int32_t style, const std::string& font);
    CFeetDownText(Ogre::IModelViewWrapper* modelView, const char* text, Ogre::OverlayElement* parent,
                  std::int32_t line, float r, float g, float b, float a, const std::string& font);
    ~CFeetDownText() override;

    // The line's element: the anchor without a parent, else the parent's child.
    Ogre::TextAreaOverlayElement* getElement() const { return m_element; }
    // The style's colour on a 0 to 1 scale; false outside 0 to 16.
    static bool styleColour(std::int32_t style, float& r, float& g, float& b);

private:
    void createText(const char* text, Ogre::OverlayElement* parent, const std::string& font, bool styled,
                    std::int32_t style, float r, float g, float b, float a, std::int32_t line);

    Ogre::TextAreaOverlayElement* m_element = nullptr;
    Ogre::OverlayElement* m_parent = nullptr;
};
