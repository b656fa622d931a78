#pragma once
#include "client/living/head/CAnimation.h"

// The anchor of the text block under an entity's name; its lines are its children.
class CFeetDownPanel : public CAnimation
{
public:
    explicit CFeetDownPanel(Ogre::IModelViewWrapper* modelView);

    Ogre::OverlayElement* createAnchor();
    void setScreenPosition(float x, float y) override;
    // Centres every line narrower than the block.
    void setContentWidth(float width) override;
};
