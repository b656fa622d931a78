#pragma once
#include "engine/display/rtt/IRTTWrapper.h"
#include "engine/display/rtt/ModelViewRTT.h"

namespace Ogre
{
// A head portrait: the copy stays hidden until its model has loaded, is drawn once with
// the camera on its "Face_camera" bone, and the callback hears of the picture.
class ModelViewCharacterHeadRTT : public ModelViewRTT
{
public:
    explicit ModelViewCharacterHeadRTT(const TOgreName& name);
    ~ModelViewCharacterHeadRTT() override;

    void detach() override;
    // Shows the copy, frames the face and switches auto-update on; without the bone one log
    // line and the camera stays where it was.
    void updateCamera() override;
    virtual bool capture(IModelViewWrapper* source, IRTTWrapper::CaptureCallback* callback);

    IRTTWrapper::CaptureCallback* getCaptureCallback() const { return mCaptureCallback; }

private:
    IRTTWrapper::CaptureCallback* mCaptureCallback = nullptr;
};
} // namespace Ogre
