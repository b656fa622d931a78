#include "engine/display/capture/AdvanceScreenCapturer.h"

#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/canvas/renderer/OverlayCanvasRenderer.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/root/Root.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreRenderTexture.h>
#include <OgreTextureManager.h>
#include <OgreRenderTargetListener.h>
#include <OgreViewport.h>

#include <cmath>
#include <vector>

namespace Ogre
{
namespace
{
int nearest(double v)
{
    return static_cast<int>(v + 0.5);
}

// The canvas overlays draw on their viewport's target: after the pass has drawn the view
// into the texture, the view's visible ones draw there as well, so the picture has them.
std::vector<Overlay*> overlaysOf(const Viewport* view)
{
    std::vector<Overlay*> found;
    if (OverlayManager* overlays = OverlayManager::getSingletonPtr())
        for (const auto& entry : overlays->getOverlays())
            if (entry.second && entry.second->getViewport() == view && entry.second->isVisible())
                found.push_back(entry.second);
    return found;
}
} // namespace

const char* const AdvanceScreenCapturer::TEXTURE_NAME = "ScreenCapturer";
const char* const AdvanceScreenCapturer::LISTENER_NAME = "ScreenCaptureer";

AdvanceScreenCapturer::~AdvanceScreenCapturer()
{
    mTexture.reset();
}

unsigned AdvanceScreenCapturer::nextPowerOfTwo(unsigned value)
{
    unsigned p = 1;
    while (p < value)
        p <<= 1;
    return p;
}

AdvanceScreenCapturer::SourceBox AdvanceScreenCapturer::sourceBox(int x, int y, int width, int height,
                                                                  unsigned viewWidth, unsigned viewHeight,
                                                                  unsigned textureWidth, unsigned textureHeight)
{
    SourceBox box;
    if (viewWidth == 0 || viewHeight == 0)
        return box;
    const double W = viewWidth, H = viewHeight, TW = textureWidth, TH = textureHeight;
    box.left = nearest(x / W * TW);
    box.top = nearest(y / H * TH);
    box.right = box.left + nearest(TW * width / W);
    box.bottom = box.top + nearest(TH * height / H);
    return box;
}

unsigned AdvanceScreenCapturer::getTextureWidth() const
{
    return mTexture ? mTexture->getWidth() : 0;
}

unsigned AdvanceScreenCapturer::getTextureHeight() const
{
    return mTexture ? mTexture->getHeight() : 0;
}

void AdvanceScreenCapturer::begin(Viewport* view)
{
    if (mTexture || !view || !view->getCamera())
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] AdvanceScreenCapturer::begin: no view to capture or a pass is open");
        return;
    }
    mView = view;
    if (Ext::Root* root = Ext::Root::getEngineSingletonPtr())
        root->addFrameListener(this, LISTENER_NAME);
    const unsigned tw = nextPowerOfTwo(static_cast<unsigned>(view->getActualWidth()));
    const unsigned th = nextPowerOfTwo(static_cast<unsigned>(view->getActualHeight()));
    mTexture = TextureManager::getSingleton().createManual(TEXTURE_NAME, RGN_DEFAULT, TEX_TYPE_2D, tw, th, 0,
                                                           PF_A8R8G8B8, TU_RENDERTARGET);
    RenderTexture* target = mTexture->getBuffer()->getRenderTarget();
    Viewport* own = target->addViewport(view->getCamera());
    own->setBackgroundColour(view->getBackgroundColour());
    own->setClearEveryFrame(true, view->getClearBuffers());
    own->setMaterialScheme(view->getMaterialScheme());
    own->setOverlaysEnabled(view->getOverlaysEnabled());
    own->setAutoUpdated(true);
}

bool AdvanceScreenCapturer::frameEnded(const FrameEvent&)
{
    return true;
}

ScreenCapture AdvanceScreenCapturer::capture(int x, int y, int width, int height, const std::string& imageType)
{
    ScreenCapture result;
    if (!mTexture || !mView || width <= 0 || height <= 0)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] AdvanceScreenCapturer::capture: no open pass or an empty rectangle");
        end();
        return result;
    }
    RenderTexture* target = mTexture->getBuffer()->getRenderTarget();
    // The camera's aspect is the screen's; the texture's viewport only stretches it.
    target->update(false);
    RenderTargetEvent drawn;
    drawn.source = target;
    for (Overlay* overlay : overlaysOf(mView))
        overlay->getRenderer()->postRenderTargetUpdate(drawn);
    const SourceBox box = sourceBox(x, y, width, height, static_cast<unsigned>(mView->getActualWidth()),
                                    static_cast<unsigned>(mView->getActualHeight()), mTexture->getWidth(),
                                    mTexture->getHeight());
    const Box source(std::max(0, box.left), std::max(0, box.top), 0,
                     std::min<int>(box.right, static_cast<int>(mTexture->getWidth())),
                     std::min<int>(box.bottom, static_cast<int>(mTexture->getHeight())), 1);
    try
    {
        if (source.getWidth() == 0 || source.getHeight() == 0)
            throw InvalidParametersException(0, "the rectangle lies outside the view", "capture", __FILE__, __LINE__);
        Image image(PF_A8R8G8B8, static_cast<uint32>(width), static_cast<uint32>(height));
        mTexture->getBuffer()->blitToMemory(source, image.getPixelBox());
        DataStreamPtr encoded = image.encode(imageType);
        encoded->seek(0);
        result.bytes = encoded->getAsString();
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] AdvanceScreenCapturer::capture: " + e.getDescription());
        result.bytes.clear();
    }
    end();
    return result;
}

void AdvanceScreenCapturer::end()
{
    if (mTexture)
    {
        const ResourceHandle handle = mTexture->getHandle();
        mTexture->unload();
        mTexture.reset();
        TextureManager::getSingleton().remove(handle);
    }
    if (Ext::Root* root = Ext::Root::getEngineSingletonPtr())
        if (root->getFrameListener(LISTENER_NAME) == this)
            root->removeFrameListener(this);
    mView = nullptr;
}
} // namespace Ogre
