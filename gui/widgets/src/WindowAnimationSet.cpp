#include "gui/widgets/WindowAnimationSet.h"

#include "engine/animation/track/Animation.h"
#include "engine/animation/track/AnimationTrack.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/stream/Stream.h"
#include "gui/bridge/GuiString.h"
#include "gui/widgets/WindowAnimation.h"

#include <CEGUI/CEGUI.h>
#include <OgreAnimationState.h>
#include <OgreException.h>

#include <set>

namespace CEGUI {
namespace {
void logLine(const String& text, LoggingLevel level)
{
    if (Logger* logger = Logger::getSingletonPtr())
        logger->logEvent(text, level);
}
}  // namespace

WindowAnimationSet::WindowAnimationSet() : d_states(new Ogre::AnimationStateSet) {}

WindowAnimationSet::~WindowAnimationSet() { destroyAllAnimations(); }

WindowAnimation* WindowAnimationSet::createAnimation(const String& name)
{
    if (isAnimationPresent(name))
        CEGUI_THROW(AlreadyExistsException("WindowAnimationSet::createAnimation - A WindowAnimation object with the "
                                           "name '" + name + "' already exists within the set."));
    WindowAnimation* animation =
        new WindowAnimation(new Ogre::Ext::Animation(Ogre::TOgreName(fromCEGUIString(name)), 1.0f), *d_states);
    d_animations[name] = animation;
    return animation;
}

void WindowAnimationSet::destroyAnimation(const String& name)
{
    auto it = d_animations.find(name);
    if (it == d_animations.end())
        CEGUI_THROW(UnknownObjectException(String("WindowAnimationSet::destroyAnimation - ") +
                                           reinterpret_cast<const utf8*>(u8"找不到动画 '") + name + "'."));
    delete it->second;
    d_animations.erase(it);
}

WindowAnimation* WindowAnimationSet::getAnimation(const String& name) const
{
    auto it = d_animations.find(name);
    return it == d_animations.end() ? nullptr : it->second;
}

void WindowAnimationSet::destroyAllAnimations()
{
    for (auto& entry : d_animations)
        delete entry.second;
    d_animations.clear();
}

void WindowAnimationSet::loadFromFile(const std::string& fileName)
{
    Ogre::BaseResourceGroupManager* groups = Ogre::BaseResourceGroupManager::getSingletonPtr();
    if (!groups)
        CEGUI_THROW(FileIOException("WindowAnimationSet::loadFromFile - no resource groups to open '" +
                                    String(fileName.c_str()) + "' from."));
    loadFromStream(groups->openResource(fileName));
}

void WindowAnimationSet::loadFromStream(const std::shared_ptr<Ogre::DataStream>& data)
{
    destroyAllAnimations();
    const String source(data ? data->getName().c_str() : "");
    if (!data)
        CEGUI_THROW(FileIOException("WindowAnimationSet::loadFromFile - no data to read."));
    Ogre::Stream stream(data, Ogre::Ext::StreamSerialiser::ENDIAN_AUTO, true, Ogre::Ext::StreamSerialiser::REAL_FLOAT);
    // A file names only animations and their tracks; no other class is made from it.
    stream.setAllowedClasses(
        {Ogre::Ext::Animation::getStaticClassInfo(), Ogre::Ext::AnimationTrack::getStaticClassInfo()});
    bool loaded = false;
    CEGUI_TRY { loaded = stream.loadAll(); }
    CEGUI_CATCH(const Ogre::Exception& e)
    {
        logLine("WindowAnimationSet::loadFromFile - " + String(e.getDescription().c_str()),
                                        Errors);
    }
    if (!loaded) {
        stream.destroyLoadedObjects();
        CEGUI_THROW(FileIOException("WindowAnimationSet::loadFromFile - '" + source +
                                    "' is no readable animation file."));
    }

    std::set<Ogre::OgreObject*> kept;
    String duplicate;
    for (const Ogre::ObjectBag& entry : stream.getBag()) {
        Ogre::Ext::Animation* animation = Ogre::Ext::Animation::castFrom(entry.object);
        if (!entry.include || !animation || kept.count(animation) || !duplicate.empty())
            continue;
        // Engine names are GBK.
        const String name = toCEGUIString(animation->getName().toString());
        if (isAnimationPresent(name)) {
            duplicate = name;
            continue;
        }
        kept.insert(animation);
        for (const auto& track : animation->getTracks())
            kept.insert(track.second);
        d_animations[name] = new WindowAnimation(animation, *d_states);
    }
    // What the set did not take goes back through the factories; tracks go with their animations.
    std::set<Ogre::OgreObject*> owned;
    for (const Ogre::ObjectBag& entry : stream.getBag()) {
        if (Ogre::Ext::Animation* animation = Ogre::Ext::Animation::castFrom(entry.object)) {
            for (const auto& track : animation->getTracks())
                owned.insert(track.second);
        }
    }
    std::set<Ogre::OgreObject*> dropped;
    for (const Ogre::ObjectBag& entry : stream.getBag()) {
        Ogre::OgreObject* object = entry.object;
        if (!object || kept.count(object) || owned.count(object) || !dropped.insert(object).second)
            continue;
        if (!Ogre::Ext::Animation::castFrom(object))
            logLine("WindowAnimationSet::loadFromFile - dropped an object that is no "
                                            "animation from " + source,
                                            Warnings);
        if (!Ogre::OgreObject::destroyObject(object))
            delete object;
    }
    if (!duplicate.empty())
        CEGUI_THROW(AlreadyExistsException("WindowAnimationSet::loadFromFile - A WindowAnimation object with the "
                                           "name '" + duplicate + "' already exists within the set."));
}

void WindowAnimationSet::saveToFile(const std::string& fileName) const
{
    Ogre::BaseResourceGroupManager* groups = Ogre::BaseResourceGroupManager::getSingletonPtr();
    if (!groups)
        CEGUI_THROW(FileIOException("WindowAnimationSet::saveToFile - no resource groups to write '" +
                                    String(fileName.c_str()) + "' into."));
    saveToStream(groups->createResource(fileName));
}

void WindowAnimationSet::saveToStream(const std::shared_ptr<Ogre::DataStream>& data) const
{
    Ogre::Stream stream(data, Ogre::Ext::StreamSerialiser::ENDIAN_AUTO, true, Ogre::Ext::StreamSerialiser::REAL_FLOAT);
    for (const auto& entry : d_animations)
        entry.second->getAnimation()->addToStream(stream, 1);
    stream.save();
}

void WindowAnimationSet::update(float elapsed)
{
    for (auto& entry : d_animations) {
        if (entry.second->isEnabled())
            entry.second->addTime(elapsed);
    }
}

void WindowAnimationSet::apply(Ogre::OgreObject* target)
{
    for (auto& entry : d_animations) {
        if (entry.second->isEnabled())
            entry.second->apply(target);
    }
}
}  // namespace CEGUI
