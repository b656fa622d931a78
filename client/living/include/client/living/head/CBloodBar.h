#pragma once
#include "client/living/head/CAnimation.h"

// The HP bar over an entity: three GUI windows (background, progress, cover) named after
// the entity and an anchor element the base scales, fades and hides.
class CBloodBar : public CAnimation
{
public:
    CBloodBar(Ogre::IModelViewWrapper* modelView, const std::string& name);
    ~CBloodBar() override;

    void setScreenPosition(float x, float y) override;
    void show();
    void hide();
    void setProgress(float progress);

    HeadWindow* getBackground() const { return m_background; }
    HeadWindow* getProgressWindow() const { return m_progress; }
    HeadWindow* getCover() const { return m_cover; }

private:
    void createWindows(const std::string& name);

    HeadWindow* m_background = nullptr;
    HeadWindow* m_progress = nullptr;
    HeadWindow* m_cover = nullptr;
};
