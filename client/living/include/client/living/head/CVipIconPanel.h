#pragma once
#include "client/living/head/CAnimation.h"

// The VIP level icon right of the centred first line of the name block.
class CVipIconPanel : public CAnimation
{
public:
    CVipIconPanel(Ogre::IModelViewWrapper* modelView, std::int32_t level, std::int32_t offsetX);

    void setScreenPosition(float x, float y) override;
    virtual void setPlacementFlag1(bool on) { m_placementFlag1 = on; }
    virtual void setPlacementFlag2(bool on) { m_placementFlag2 = on; }
    // Places the icon only for a point where the main player's own panel stands.
    virtual void followScreenPosition(float x, float y);
    virtual void setOffsetX(std::int32_t offset) { m_offsetX = offset; }

private:
    void place(float x, float y);

    bool m_placementFlag1 = false;
    bool m_placementFlag2 = false;
    std::int32_t m_offsetX = 0;
};
