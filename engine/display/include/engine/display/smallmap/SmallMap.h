#pragma once
#include "engine/display/smallmap/ISmallMap.h"

#include <OgreRenderSystem.h>
#include <OgreRenderTargetListener.h>
#include <OgreTexture.h>

#include <string>

namespace Ogre
{
class Scene2D;

// The mini map of a scene operator. Its render target stays inactive: the picture is drawn
// by setCenter and setZoom, and once after the device comes back.
class SmallMap : public ISmallMap, public RenderSystem::Listener, public RenderTargetListener
{
public:
    static const char* const TEXTURE_NAME;
    static const char* const CAMERA_NAME;

    SmallMap() = default;
    ~SmallMap() override;
    SmallMap(const SmallMap&) = delete;
    SmallMap& operator=(const SmallMap&) = delete;

    bool create(const TOgreName& sceneName, const Vector2& centre, const Vector2& size) override;
    void destroy() override;
    TOgreName getTextureName() const override;
    Vector2 worldToView(const Vector2& world) const override;
    Vector2 viewToWorld(const Vector2& view) const override;
    void setCenter(const Vector2& world) override;
    Vector2 getCenter() const override;
    void setZoom(const Vector2& zoom) override;
    const Vector2& getZoom() const override { return mZoom; }
    Matrix3 readTransform(const TOgreName& fileName) const override;
    void setViewSize(const Vector2& size) override;
    Vector2 getVisibleExtent() const override;

    void eventOccurred(const String& eventName, const NameValuePairList* parameters) override;
    void postRenderTargetUpdate(const RenderTargetEvent& event) override;

    bool isCreated() const { return mCreated; }
    Scene2D* getScene() const { return mScene; }
    SceneManager* getSceneManager() const { return mSceneManager; }
    RenderTarget* getRenderTarget() const { return mRenderTarget; }
    Camera* getCamera() const { return mCamera; }
    const Matrix3& getMapTransform() const { return mMapTransform; }
    const Matrix3& getInverseMapTransform() const { return mInverseMapTransform; }

    // The scene name up to its last "." with ".xml"; a name without "." whole with ".xml".
    static std::string transformFileName(const std::string& sceneName);
    // Rows (1, 0, 0), (0, -1, pixelHeight), (0, 0, 1) after the file's matrix.
    void computeMapTransform(const Matrix3& fileMatrix, Real pixelHeight);

private:
    void createRenderTarget();
    void releaseRenderTarget();

    SceneManager* mSceneManager = nullptr;
    Scene2D* mScene = nullptr;
    TexturePtr mTexture;
    Camera* mCamera = nullptr;
    Viewport* mViewport = nullptr;
    RenderTarget* mRenderTarget = nullptr;
    Vector2 mSize{0, 0};
    Vector2 mZoom{1, 1};
    Matrix3 mMapTransform = Matrix3::IDENTITY;
    Matrix3 mInverseMapTransform = Matrix3::IDENTITY;
    bool mCreated = false;
};
} // namespace Ogre
