#include "engine/render/skeleton/AnimationStateAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreAnimationState.h>

namespace Ogre
{
namespace Ext
{
AnimationStateAdapter* AnimationStateAdapter::of(AnimationState* state)
{
    if (!state)
        return nullptr;
    return static_cast<AnimationStateAdapter*>(
        AdapterTable::obtain(state, state->getParent(), [state] { return new AnimationStateAdapter(state); }));
}

void AnimationStateAdapter::createPropertySet()
{
    using A = AnimationStateAdapter;
    RenderPropertySetBuilder<A> b("AnimationState", "OgreObject");
    b.value<NameProperty, TOgreName>("AnimationName", "AnimationName",
                                     [](A& a) { return toName(a.get().getAnimationName()); }, nullptr,
                                     Property::PF_OUTPUT);
    // OGRE's setter wraps or clamps the position by the loop flag.
    b.value<RealProperty, float>("TimePos", "TimePos", [](A& a) { return a.get().getTimePosition(); },
                                 [](A& a, const float& v) { a.get().setTimePosition(v); });
    b.value<RealProperty, float>("Length", "Length", [](A& a) { return a.get().getLength(); }, nullptr,
                                 Property::PF_OUTPUT);
    // OGRE marks the parent set dirty only for an enabled state.
    b.value<RealProperty, float>("Weight", "Weight", [](A& a) { return a.get().getWeight(); },
                                 [](A& a, const float& v) { a.get().setWeight(v); });
    // OGRE tells the parent set that the enabled flag changed.
    b.value<BoolProperty, bool>("Enabled", "Enabled", [](A& a) { return a.get().getEnabled(); },
                                [](A& a, const bool& v) { a.get().setEnabled(v); });
    b.value<BoolProperty, bool>("Loop", "Loop", [](A& a) { return a.get().getLoop(); },
                                [](A& a, const bool& v) { a.get().setLoop(v); });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
