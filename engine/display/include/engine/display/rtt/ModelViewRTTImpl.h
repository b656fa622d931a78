#pragma once
#include "engine/display/modelview/ModelViewRecords.h"
#include "engine/display/rtt/IModelViewRTT.h"

#include <OgreColourValue.h>

#include <memory>

namespace Ogre
{
class ModelViewRTT;

class ModelViewRTTImpl : public IModelViewRTT
{
public:
    // The copy stands at (index x 100, -1000, 0), apart from the world and from the others.
    ModelViewRTTImpl(std::uint16_t width, std::uint16_t height, SceneManager* sceneManager, int index,
                     const ColourValue& background);
    ~ModelViewRTTImpl() override;

    TOgreName getTextureName() const override;
    int getIndex() const override { return mIndex; }
    // Shows the current content again at the new size.
    void setSize(std::uint16_t width, std::uint16_t height) override;
    void setActive(bool active) override;
    bool isActive() const override { return mActive; }
    Viewport* getViewport() override;
    Camera* getCamera() override;
    void addBackground(const TOgreName& textureName) override;
    void removeBackground(const TOgreName& textureName) override;
    void removeAllBackgrounds() override;
    bool setModelView(IModelViewWrapper* character) override;
    bool setModelInfo(const AppearanceInfo& appearance) override;
    void rotate(const Vector2& delta) override;
    const Vector2& getRotation() const override { return mRotation; }
    IModelViewWrapper* getCharacter() const override;
    void setCameraOffset(const Vector3& offset) override;
    const Vector3& getCameraOffset() const override;
    void setCameraDirection(const Vector3& direction) override;
    const Vector3& getCameraDirection() const override;
    void setManualCamera(bool manual) override;
    bool isManualCamera() const override;
    void setCameraBoneName(const TOgreName& bone) override;
    const TOgreName& getCameraBoneName() const override;

    ModelViewRTT* getTarget() const { return mTarget.get(); }

private:
    enum Content
    {
        CONTENT_NONE = 0,
        CONTENT_WRAPPER = 1,
        CONTENT_RECORD = 2,
    };
    bool show(bool shown, Content kind);

    std::unique_ptr<ModelViewRTT> mTarget;
    std::uint16_t mWidth;
    std::uint16_t mHeight;
    Vector2 mRotation{0, 0};
    bool mActive = true;
    SceneManager* mSceneManager;
    int mIndex;
    Content mContent = CONTENT_NONE;
    IModelViewWrapper* mShownWrapper = nullptr;
    AppearanceInfo mShownRecord;
    ColourValue mBackground;
};
} // namespace Ogre
