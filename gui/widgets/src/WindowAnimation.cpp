#include "gui/widgets/WindowAnimation.h"

#include "engine/animation/track/Animation.h"
#include "engine/animation/track/SimpleAnimationTargetDataSet.h"

#include <OgreAnimationState.h>

#include <algorithm>
#include <cctype>

namespace CEGUI {
namespace {
bool isDefault(const std::string& name)
{
    static const std::string kDefault = "default";
    return name.size() == kDefault.size() &&
           std::equal(name.begin(), name.end(), kDefault.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
}  // namespace

WindowAnimation::WindowAnimation(Ogre::Ext::Animation* animation, Ogre::AnimationStateSet& states)
    : d_animation(animation), d_states(states), d_targets(new Ogre::SimpleAnimationTargetDataSet)
{
    const std::string name = animation->getName().toString();
    d_state = states.createAnimationState(name, 0.0f, animation->getLength(), 1.0f, false);
    d_state->setLoop(true);
    // Engine names compare without regard to case.
    if (isDefault(name))
        d_state->setEnabled(true);
}

WindowAnimation::~WindowAnimation()
{
    d_targets.reset();
    d_states.removeAnimationState(d_state->getAnimationName());
}

float WindowAnimation::getTimePosition() const { return d_state->getTimePosition(); }
void WindowAnimation::setTimePosition(float seconds) { d_state->setTimePosition(seconds); }
void WindowAnimation::addTime(float seconds) { d_state->addTime(seconds); }
float WindowAnimation::getLength() const { return d_state->getLength(); }
void WindowAnimation::setLength(float seconds) { d_state->setLength(seconds); }
float WindowAnimation::getWeight() const { return d_state->getWeight(); }
void WindowAnimation::setWeight(float weight) { d_state->setWeight(weight); }
bool WindowAnimation::isEnabled() const { return d_state->getEnabled(); }
void WindowAnimation::setEnabled(bool enabled) { d_state->setEnabled(enabled); }
bool WindowAnimation::getLoop() const { return d_state->getLoop(); }
void WindowAnimation::setLoop(bool loop) { d_state->setLoop(loop); }
bool WindowAnimation::hasEnded() const { return d_state->hasEnded(); }

void WindowAnimation::apply(Ogre::OgreObject* target)
{
    if (d_targets->getRoot() != target || d_targets->getAnimation() != d_animation.get())
        d_targets->setTarget(target, d_animation.get());
    d_targets->apply(d_state->getTimePosition(), d_state->getWeight(), 1.0f);
}
}  // namespace CEGUI
