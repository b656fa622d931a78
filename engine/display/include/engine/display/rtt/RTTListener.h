#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreMaterial.h>
#include <OgreRenderTargetListener.h>

#include <vector>

namespace Ogre
{
class RTT;

// Before each drawing of its target, draws the background pictures (last added first)
// over the whole viewport; the scene is drawn over them.
class RTTListener : public RenderTargetListener
{
public:
    struct RTTBackGroundTextureInfo
    {
        TOgreName textureName;
        MaterialPtr material;
        ManualObject* object = nullptr;
    };

    explicit RTTListener(RTT* owner) : mOwner(owner) {}
    ~RTTListener() override;

    void preRenderTargetUpdate(const RenderTargetEvent& event) override;

    // The viewport then clears nothing by itself; false with a log line without a
    // "ViewportBackground" material or a viewport.
    bool addBackground(const TOgreName& textureName);
    // The first background of that name; with none left the viewport clears every frame.
    void removeBackground(const TOgreName& textureName);
    void removeAllBackgrounds();

    RTT* getOwner() const { return mOwner; }
    const std::vector<RTTBackGroundTextureInfo>& getBackgrounds() const { return mBackgrounds; }

protected:
    RTT* mOwner;

private:
    void release(RTTBackGroundTextureInfo& info);

    std::vector<RTTBackGroundTextureInfo> mBackgrounds;
};
} // namespace Ogre
