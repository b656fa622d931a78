#pragma once
#include "client/living/head/CAnimation.h"

// A team leader's icon.
class CTeamLeaderIconPanel : public CAnimation
{
public:
    explicit CTeamLeaderIconPanel(Ogre::IModelViewWrapper* modelView);

    void setScreenPosition(float x, float y) override;
    virtual void setPlacementFlag1(bool on) { m_placementFlag1 = on; }
    virtual void setPlacementFlag2(bool on) { m_placementFlag2 = on; }

private:
    bool m_placementFlag1 = false;
    bool m_placementFlag2 = false;
};
