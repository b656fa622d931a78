#pragma once
#include "engine/display/rtt/ISceneRTT.h"

#include <OgreColourValue.h>

#include <memory>

namespace Ogre
{
class SceneRTT;

class SceneRTTImpl : public ISceneRTT
{
public:
    SceneRTTImpl(std::uint16_t width, std::uint16_t height, SceneManager* sceneManager, int index,
                 const ColourValue& background);
    ~SceneRTTImpl() override;

    TOgreName getTextureName() const override;
    int getIndex() const override { return mIndex; }
    void setSize(std::uint16_t width, std::uint16_t height) override;
    void setActive(bool active) override;
    bool isActive() const override { return mActive; }
    Viewport* getViewport() override;
    Camera* getCamera() override;
    void addBackground(const TOgreName& textureName) override;
    void removeBackground(const TOgreName& textureName) override;
    void removeAllBackgrounds() override;
    void setFollowMainCamera(bool follow) override;
    bool isFollowMainCamera() const override;
    void loadScene2D(const TOgreName& name) override;
    void setCameraPosition(const Vector3& position) override;
    void setCameraDirection(const Vector3& direction) override;
    void setShowModelViews(bool show) override;
    void renderOnce() override;

    SceneRTT* getTarget() const { return mTarget.get(); }

private:
    std::unique_ptr<SceneRTT> mTarget;
    std::uint16_t mWidth;
    std::uint16_t mHeight;
    bool mActive = true;
    SceneManager* mSceneManager;
    int mIndex;
    ColourValue mBackground;
};
} // namespace Ogre
