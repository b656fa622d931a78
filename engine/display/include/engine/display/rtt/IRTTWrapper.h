#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreColourValue.h>

#include <cstdint>
#include <string>

namespace Ogre
{
class IModelViewWrapper;
class IRTT;
class ModelViewRTTImpl;
class SceneRTTImpl;

// The client's factory of render-to-texture targets and head portraits.
class IRTTWrapper
{
public:
    // Receives a finished head portrait.
    class CaptureCallback
    {
    public:
        virtual void onCaptured(const TOgreName& textureName, int userData) = 0;
        virtual ~CaptureCallback() = default;
    };

    virtual ~IRTTWrapper() = default;
    // The callback is called once, from inside a later frame; it must not destroy the capture.
    virtual bool captureCharacterHead(IModelViewWrapper* character, std::uint16_t width, std::uint16_t height,
                                      CaptureCallback* callback, int userData) = 0;
    // Camera kind 1 frames the face ("Face_camera"), any other the body ("Body_camera").
    virtual ModelViewRTTImpl* createModelViewRTT(std::uint16_t width, std::uint16_t height, int cameraKind,
                                                 const ColourValue& background) = 0;
    virtual SceneRTTImpl* createSceneRTT(std::uint16_t width, std::uint16_t height,
                                         const ColourValue& background) = 0;
    // Throws ItemIdentityException for a target this wrapper does not hold.
    virtual void destroyRTT(IRTT* target) = 0;
    // Only a relative path inside the client folder with an image extension is written.
    virtual bool saveTextureToFile(const std::string& textureName, const TOgreName& fileName) = 0;
};
} // namespace Ogre
