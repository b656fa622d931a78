#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include "engine/core/exception/EngineException.h"
#include "engine/render/target/RenderTargetListener.h"

#include <OgreRenderSystem.h>
#include <OgreRenderTarget.h>
#include <OgreRoot.h>

#include <algorithm>
#include <map>

namespace Ogre
{
namespace Ext
{
namespace
{
// Main thread only, like the targets themselves.
std::map<RenderTarget*, RenderTargetListenerMultiplexer*>& registry()
{
    static std::map<RenderTarget*, RenderTargetListenerMultiplexer*> multiplexers;
    return multiplexers;
}

// OGRE keeps a target's listeners in a protected list; a pointer to the member taken
// through a derived class reads it.
struct ListenerListAccess : RenderTarget
{
    static const RenderTargetListenerList& of(const RenderTarget& target)
    {
        return target.*(&ListenerListAccess::mListeners);
    }
};

bool listens(const RenderTarget& target, const Ogre::RenderTargetListener* listener)
{
    const auto& listeners = ListenerListAccess::of(target);
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

// Clears the flag also when a listener throws.
class IterationGuard
{
public:
    explicit IterationGuard(bool& flag) : mFlag(flag) { mFlag = true; }
    ~IterationGuard() { mFlag = false; }

private:
    bool& mFlag;
};
} // namespace

RenderTargetListenerMultiplexer::RenderTargetListenerMultiplexer(RenderTarget* target) : mTarget(target)
{
}

RenderTargetListenerMultiplexer::~RenderTargetListenerMultiplexer() = default;

RenderTargetListenerMultiplexer& RenderTargetListenerMultiplexer::of(RenderTarget* target)
{
    // A target that OGRE destroyed by itself may have left its entry to a new target at
    // the same address, which never listed it: find drops such an entry.
    if (RenderTargetListenerMultiplexer* existing = find(target))
        return *existing;
    auto& all = registry();
    auto* made = new RenderTargetListenerMultiplexer(target);
    all[target] = made;
    target->addListener(made);
    return *made;
}

RenderTargetListenerMultiplexer* RenderTargetListenerMultiplexer::find(RenderTarget* target)
{
    auto& all = registry();
    auto found = all.find(target);
    if (found == all.end())
        return nullptr;
    if (!listens(*target, found->second))
    {
        delete found->second;
        all.erase(found);
        return nullptr;
    }
    return found->second;
}

void RenderTargetListenerMultiplexer::addListener(RenderTarget* target, Ext::RenderTargetListener* listener)
{
    of(target).addListener(listener);
}

void RenderTargetListenerMultiplexer::removeListener(RenderTarget* target, Ext::RenderTargetListener* listener)
{
    if (RenderTargetListenerMultiplexer* multiplexer = find(target))
        multiplexer->removeListener(listener);
}

void RenderTargetListenerMultiplexer::removeAllListeners(RenderTarget* target)
{
    if (RenderTargetListenerMultiplexer* multiplexer = find(target))
        multiplexer->removeAllListeners();
}

void RenderTargetListenerMultiplexer::destroyRenderTarget(RenderTarget* target)
{
    RenderTargetListenerMultiplexer* multiplexer = find(target);
    if (multiplexer)
    {
        RenderTargetEvent evt;
        evt.source = target;
        multiplexer->notify(evt, [](Ext::RenderTargetListener* l, const RenderTargetEvent& e) {
            l->renderTargetDestroyed(e);
        });
    }
    Ogre::Root::getSingleton().getRenderSystem()->destroyRenderTarget(target->getName());
    if (multiplexer)
    {
        registry().erase(target);
        delete multiplexer;
    }
}

void RenderTargetListenerMultiplexer::releaseAll()
{
    auto& all = registry();
    for (auto& entry : all)
    {
        entry.first->removeListener(entry.second);
        delete entry.second;
    }
    all.clear();
}

void RenderTargetListenerMultiplexer::checkNotIterating() const
{
    if (mIteringListener)
        ENGINE_EXCEPT(RuntimeAssertionException, ENGINE_ERR_INTERNAL_ERROR, "mIteringListener",
                      "RenderTarget::addListener");
}

void RenderTargetListenerMultiplexer::addListener(Ext::RenderTargetListener* listener)
{
    checkNotIterating();
    mListeners.push_back(listener);
}

void RenderTargetListenerMultiplexer::removeListener(Ext::RenderTargetListener* listener)
{
    checkNotIterating();
    auto found = std::find(mListeners.begin(), mListeners.end(), listener);
    if (found != mListeners.end())
        mListeners.erase(found);
}

void RenderTargetListenerMultiplexer::removeAllListeners()
{
    checkNotIterating();
    mListeners.clear();
}

template <class Event, class Call>
void RenderTargetListenerMultiplexer::notify(const Event& evt, Call call)
{
    IterationGuard guard(mIteringListener);
    for (Ext::RenderTargetListener* listener : mListeners)
        call(listener, evt);
}

void RenderTargetListenerMultiplexer::preRenderTargetUpdate(const RenderTargetEvent& evt)
{
    notify(evt, [](Ext::RenderTargetListener* l, const RenderTargetEvent& e) { l->preRenderTargetUpdate(e); });
}

void RenderTargetListenerMultiplexer::postRenderTargetUpdate(const RenderTargetEvent& evt)
{
    notify(evt, [](Ext::RenderTargetListener* l, const RenderTargetEvent& e) { l->postRenderTargetUpdate(e); });
}

void RenderTargetListenerMultiplexer::preViewportUpdate(const RenderTargetViewportEvent& evt)
{
    notify(evt, [](Ext::RenderTargetListener* l, const RenderTargetViewportEvent& e) { l->preViewportUpdate(e); });
}

void RenderTargetListenerMultiplexer::postViewportUpdate(const RenderTargetViewportEvent& evt)
{
    notify(evt, [](Ext::RenderTargetListener* l, const RenderTargetViewportEvent& e) { l->postViewportUpdate(e); });
}

void RenderTargetListenerMultiplexer::viewportAdded(const RenderTargetViewportEvent& evt)
{
    notify(evt, [](Ext::RenderTargetListener* l, const RenderTargetViewportEvent& e) { l->viewportAdded(e); });
}

void RenderTargetListenerMultiplexer::viewportRemoved(const RenderTargetViewportEvent& evt)
{
    notify(evt, [](Ext::RenderTargetListener* l, const RenderTargetViewportEvent& e) { l->viewportRemoved(e); });
}
} // namespace Ext
} // namespace Ogre
