#pragma once
#include <OgreRenderTargetListener.h>

#include <vector>

namespace Ogre
{
class RenderTarget;

namespace Ext
{
class RenderTargetListener;

// The one OGRE listener through which the engine's listeners of a target are called
// (the targets are the GL render system's classes). While it calls them it refuses any
// change to their list, with the runtime-assertion exception "mIteringListener" from
// "RenderTarget::addListener". OGRE's own listeners, added on the target itself, and
// targets that OGRE destroys by itself (the root's shutdown) escape it.
class RenderTargetListenerMultiplexer : public Ogre::RenderTargetListener
{
public:
    // The target's multiplexer, made and added to the target on first use.
    static RenderTargetListenerMultiplexer& of(RenderTarget* target);
    // Null when the target has none.
    static RenderTargetListenerMultiplexer* find(RenderTarget* target);

    static void addListener(RenderTarget* target, Ext::RenderTargetListener* listener);
    static void removeListener(RenderTarget* target, Ext::RenderTargetListener* listener);
    static void removeAllListeners(RenderTarget* target);
    // Sends renderTargetDestroyed, destroys the target through its render system (OGRE
    // sends the viewport-removed notifications on the way) and drops the multiplexer.
    static void destroyRenderTarget(RenderTarget* target);
    // Takes every multiplexer off its target and deletes it; the root does this before
    // OGRE destroys the targets, so no entry outlives its target.
    static void releaseAll();

    void addListener(Ext::RenderTargetListener* listener);
    // The first occurrence; nothing when it is not listed.
    void removeListener(Ext::RenderTargetListener* listener);
    void removeAllListeners();
    bool isIterating() const { return mIteringListener; }
    const std::vector<Ext::RenderTargetListener*>& getListeners() const { return mListeners; }

    void preRenderTargetUpdate(const RenderTargetEvent& evt) override;
    void postRenderTargetUpdate(const RenderTargetEvent& evt) override;
    void preViewportUpdate(const RenderTargetViewportEvent& evt) override;
    void postViewportUpdate(const RenderTargetViewportEvent& evt) override;
    void viewportAdded(const RenderTargetViewportEvent& evt) override;
    void viewportRemoved(const RenderTargetViewportEvent& evt) override;

private:
    explicit RenderTargetListenerMultiplexer(RenderTarget* target);
    ~RenderTargetListenerMultiplexer() override;

    void checkNotIterating() const;
    template <class Event, class Call>
    void notify(const Event& evt, Call call);

    RenderTarget* mTarget;
    std::vector<Ext::RenderTargetListener*> mListeners;
    bool mIteringListener = false;
};
} // namespace Ext
} // namespace Ogre
