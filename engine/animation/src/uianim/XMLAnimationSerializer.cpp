#include "engine/animation/uianim/XMLAnimationSerializer.h"

#include "engine/animation/track/NodeAnimationTrack.h"
#include "engine/animation/uianim/UIAnimation.h"
#include "engine/animation/uianim/UIAnimationRegistry.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/xml/XMLSerializer.h"
#include "tessel/string/StringUtil.h"

#include <OgreException.h>
#include <OgreKeyFrame.h>

#include <memory>
#include <sstream>
#include <tinyxml.h>

namespace Ogre
{
namespace
{
// A number as a stream extraction reads it: 0 when the text is not one.
template <class T> bool readNumber(const TiXmlElement* element, const char* name, T& value)
{
    value = T(0);
    const char* text = element->Attribute(name);
    if (!text)
        return false;
    std::istringstream stream(text);
    stream >> value;
    if (stream.fail())
        value = T(0);
    return true;
}

struct Frame
{
    int index = 0;
    float x = 0, y = 0, width = 0, height = 0, alpha = 0;

    bool read(const TiXmlElement* element)
    {
        bool all = readNumber(element, "Index", index);
        all = readNumber(element, "X", x) && all;
        all = readNumber(element, "Y", y) && all;
        all = readNumber(element, "Width", width) && all;
        all = readNumber(element, "Height", height) && all;
        return readNumber(element, "Alpha", alpha) && all;
    }
};

void skip(const std::string& file, const std::string& name, const std::string& why)
{
    engineLog(ENGINE_LOG_ERROR, "[3D] UI animation '" + name + "' in " + file + " skipped: " + why);
}
} // namespace

std::size_t XMLAnimationSerializer::importAnimations(const std::string& fileName, SceneManager* sceneManager)
{
    BaseResourceGroupManager* groups = BaseResourceGroupManager::getSingletonPtr();
    Ext::DataStreamPtr stream = groups ? groups->openResource(fileName) : Ext::DataStreamPtr();
    if (!stream)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] UI animation file " + fileName + " cannot be opened");
        return 0;
    }
    return importAnimations(stream, sceneManager);
}

std::size_t XMLAnimationSerializer::importAnimations(const Ext::DataStreamPtr& stream, SceneManager* sceneManager)
{
    if (!stream || !sceneManager)
        return 0;
    const std::string file = stream->getName().toString();
    XMLSerializer xml;
    try
    {
        xml.openXML(stream);
    }
    catch (const Ogre::Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] UI animation file " + file + ": " + e.getDescription());
        return 0;
    }
    TiXmlDocument* document = xml.getDocument();
    TiXmlElement* root = document ? document->FirstChildElement("Root") : nullptr;
    if (!root)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] UI animation file " + file + " has no Root element");
        return 0;
    }
    std::size_t imported = 0;
    for (TiXmlElement* element = root->FirstChildElement("UIAnimation"); element;
         element = element->NextSiblingElement("UIAnimation"))
    {
        const char* utf8Name = element->Attribute("Name");
        float frameCount = 0, delay = 0;
        const bool hasNumbers = readNumber(element, "FrameNum", frameCount) & readNumber(element, "Delay", delay);
        if (!utf8Name || !hasNumbers)
        {
            skip(file, utf8Name ? utf8Name : "", "Name, FrameNum or Delay missing");
            continue;
        }
        bool converted = false;
        const std::string name = Tessel::StringUtil::utf8ToGbk(utf8Name, &converted);
        if (!converted || name.empty() || name.size() > MAX_NAME_BYTES)
        {
            skip(file, utf8Name, "the name is empty, not convertible or longer than 1023 bytes");
            continue;
        }
        const TiXmlElement* originElement = element->FirstChildElement("OriginFrame");
        Frame origin;
        if (!originElement || !origin.read(originElement))
        {
            skip(file, name, "no complete OriginFrame");
            continue;
        }
        // The keys are ratios to the origin: a zero there divides by zero.
        if (origin.alpha == 0.0f || origin.width == 0.0f || origin.height == 0.0f)
        {
            skip(file, name, "the OriginFrame's Alpha, Width or Height is 0");
            continue;
        }
        std::unique_ptr<UIAnimation> animation(new UIAnimation(TOgreName(name), frameCount / FRAMES_PER_SECOND));
        animation->setDelay(delay);
        Ext::NodeAnimationTrack* track = nullptr;
        try
        {
            track = animation->createNodeTrack(0);
        }
        catch (const Ogre::Exception& e)
        {
            skip(file, name, e.getDescription());
            continue;
        }
        track->createNodeKeyFrame(0.0f);
        bool complete = true;
        for (const TiXmlElement* keyElement = element->FirstChildElement("KeyFrame"); keyElement;
             keyElement = keyElement->NextSiblingElement("KeyFrame"))
        {
            Frame frame;
            if (!frame.read(keyElement))
            {
                complete = false;
                break;
            }
            TransformKeyFrame* key =
                track->createNodeKeyFrame(static_cast<float>(frame.index - origin.index) / FRAMES_PER_SECOND);
            key->setTranslate(Vector3(frame.x - origin.x, frame.y - origin.y, frame.alpha / origin.alpha));
            key->setScale(Vector3(frame.width / origin.width, frame.height / origin.height, 0.0f));
        }
        if (!complete)
        {
            skip(file, name, "a KeyFrame lacks an attribute");
            continue;
        }
        UIAnimationRegistry::getSingleton().addAnimation(sceneManager, animation.release());
        ++imported;
    }
    return imported;
}
} // namespace Ogre
