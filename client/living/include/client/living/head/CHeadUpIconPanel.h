#pragma once
#include "client/living/head/CAnimation.h"

// The function or state icon over a head.
class CHeadUpIconPanel : public CAnimation
{
public:
    CHeadUpIconPanel(Ogre::IModelViewWrapper* modelView, std::int32_t kind);

    void setScreenPosition(float x, float y) override;
    virtual void setPlacementFlag1(bool on) { m_placementFlag1 = on; }
    virtual void setPlacementFlag2(bool on) { m_placementFlag2 = on; }
    // The texture of a kind, empty for none; its square size in *size.
    static const char* textureOf(std::int32_t kind, float* size);

private:
    bool m_placementFlag1 = false;
    bool m_placementFlag2 = false;
};
