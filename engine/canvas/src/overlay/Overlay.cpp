#include "engine/canvas/overlay/Overlay.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/renderer/OverlayCanvasRenderer.h"

#include <OgreViewport.h>

namespace Ogre
{
Overlay::Overlay(const TOgreName& name) : OverlayElement(name)
{
    mOverlay = this;
    mCanvas = new Canvas(name);
    mRenderer = new OverlayCanvasRenderer(mCanvas, this);
    mCanvas->setRenderer(mRenderer, true);
    mCanvas->setPosition(Vector2(0.5f, 0.5f));
    mCanvas->setSize(Vector2(1, 1));
}

Overlay::~Overlay()
{
    std::vector<OverlayElement*> children;
    for (auto& entry : mChildren)
        children.push_back(entry.second);
    for (OverlayElement* child : children)
        delete child;
    mChildren.clear();
    mSpritesBuilt = false;
    // Deletes the renderer too.
    delete mCanvas;
    mCanvas = nullptr;
    mRenderer = nullptr;
}

std::int32_t Overlay::getViewportWidth() const
{
    return mViewport ? mViewport->getActualWidth() : 0;
}

std::int32_t Overlay::getViewportHeight() const
{
    return mViewport ? mViewport->getActualHeight() : 0;
}

void Overlay::_update()
{
    if (!mViewport)
        return;
    if (mViewportChanged)
    {
        destroySprites();
        buildSprites();
        mViewportChanged = false;
    }
    if (getViewportWidth() != mViewportWidth || getViewportHeight() != mViewportHeight)
    {
        mViewportWidth = getViewportWidth();
        mViewportHeight = getViewportHeight();
        mViewportChanged = true;
    }
    OverlayElement::_update();
    mViewportChanged = false;
}

void Overlay::show()
{
    OverlayElement::show();
    if (mViewport && mViewport->getTarget())
        mRenderer->addRenderTarget(mViewport->getTarget());
}

void Overlay::hide()
{
    OverlayElement::hide();
    mRenderer->removeAllRenderTargets();
}

void Overlay::setViewport(Viewport* viewport)
{
    if (viewport != mViewport)
    {
        // The renderer must not go on drawing this overlay over the former target.
        if (mViewport && mViewport->getTarget())
            mRenderer->removeRenderTarget(mViewport->getTarget());
        mViewport = viewport;
        mViewportChanged = true;
        if (viewport && mVisible && viewport->getTarget())
            mRenderer->addRenderTarget(viewport->getTarget());
    }
    if (!mViewport)
        mRenderer->removeAllRenderTargets();
}
} // namespace Ogre
