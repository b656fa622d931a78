#include "engine/display/rtt/RTTWrapper.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/display/rtt/ModelViewCharacterHeadRTT.h"
#include "engine/display/rtt/ModelViewRTTImpl.h"
#include "engine/display/rtt/SceneRTTImpl.h"
#include "engine/render/root/Root.h"

#include <OgreCamera.h>
#include <OgreCodec.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreStringConverter.h>
#include <OgreTextureManager.h>

#include <vector>

namespace Ogre
{
namespace
{
std::uint32_t nextHeadNumber()
{
    static std::uint32_t counter = 0;
    return counter++;
}
} // namespace

RTTWrapper::HeadRTT::~HeadRTT()
{
    delete target;
    callback = nullptr;
}

void RTTWrapper::HeadRTT::onCaptured(const TOgreName& textureName, int)
{
    if (callback)
    {
        IRTTWrapper::CaptureCallback* client = callback;
        callback = nullptr;
        client->onCaptured(textureName, userData);
    }
    mOwner->finish(this);
}

RTTWrapper::~RTTWrapper()
{
    destroyAll();
}

void RTTWrapper::finish(HeadRTT* head)
{
    if (mPendingHeads.erase(head))
        mFinishedHeads.insert(head);
}

int RTTWrapper::nextIndex() const
{
    int index = 0;
    for (const auto& entry : mTargets)
    {
        if (entry.first != index)
            break;
        ++index;
    }
    return index;
}

void RTTWrapper::registerFrameListener()
{
    if (mListening)
        return;
    Ext::Root* root = Ext::Root::getEngineSingletonPtr();
    if (!root)
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] no engine root: finished head captures are kept until the end");
        return;
    }
    mListening = root->addFrameListener(this, "RTTWrapper");
}

bool RTTWrapper::frameStarted(const FrameEvent&)
{
    for (HeadRTT* head : mFinishedHeads)
        delete head;
    mFinishedHeads.clear();
    return true;
}

bool RTTWrapper::captureCharacterHead(IModelViewWrapper* character, std::uint16_t width, std::uint16_t height,
                                      CaptureCallback* callback, int userData)
{
    registerFrameListener();
    auto* head = new HeadRTT(this);
    head->target = new ModelViewCharacterHeadRTT(TOgreName("C_RTT" + std::to_string(nextHeadNumber())));
    head->target->setup(mSceneManager, RTT::nextPowerOfTwo(width), RTT::nextPowerOfTwo(height),
                        RTT::PIXEL_FORMAT_R8G8B8A8, ColourValue(0, 0, 0, 0), 0.1f, 100.0f, Degree(23.91f),
                        1.333f);
    head->target->setModelPosition(Vector3(0, -1200, 0));
    mPendingHeads.insert(head);
    head->target->resize(width, height);
    head->callback = callback;
    head->userData = userData;
    return head->target->capture(character, head);
}

ModelViewRTTImpl* RTTWrapper::createModelViewRTT(std::uint16_t width, std::uint16_t height, int cameraKind,
                                                 const ColourValue& background)
{
    auto* target = new ModelViewRTTImpl(width, height, mSceneManager, nextIndex(), background);
    target->setSize(width, height);
    target->setCameraBoneName(TOgreName(cameraKind == 1 ? "Face_camera" : "Body_camera"));
    mTargets[target->getIndex()] = target;
    return target;
}

SceneRTTImpl* RTTWrapper::createSceneRTT(std::uint16_t width, std::uint16_t height,
                                         const ColourValue& background)
{
    auto* target = new SceneRTTImpl(width, height, mSceneManager, nextIndex(), background);
    target->setSize(width, height);
    mTargets[target->getIndex()] = target;
    return target;
}

void RTTWrapper::destroyRTT(IRTT* target)
{
    const int index = target ? target->getIndex() : -1;
    auto found = mTargets.find(index);
    if (found == mTargets.end() || found->second != target)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "找不到索引为 '" + std::to_string(index) + "' 的RTT实例", "RTTWrapper::destroyRTT");
    mTargets.erase(found);
    delete target;
}

bool RTTWrapper::isSafeImageFileName(const std::string& fileName)
{
    if (fileName.empty() || fileName[0] == '/' || fileName[0] == '\\' ||
        (fileName.size() > 1 && fileName[1] == ':'))
        return false;
    std::string::size_type start = 0;
    while (start <= fileName.size())
    {
        const std::string::size_type end = fileName.find_first_of("/\\", start);
        const std::string part =
            fileName.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    const std::string::size_type dot = fileName.rfind('.');
    const std::string::size_type slash = fileName.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    std::string extension = fileName.substr(dot + 1);
    StringUtil::toLowerCase(extension);
    for (std::string known : Codec::getExtensions())
    {
        StringUtil::toLowerCase(known);
        if (known == extension)
            return true;
    }
    return false;
}

bool RTTWrapper::saveTextureToFile(const std::string& textureName, const TOgreName& fileName)
{
    const std::string path = fileName.toString();
    if (!isSafeImageFileName(path))
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] saveTextureToFile: \"" + path +
                                        "\" refused: only a relative image file inside the client folder");
        return false;
    }
    TexturePtr texture = TextureManager::getSingletonPtr()
                             ? TextureManager::getSingleton().getByName(textureName)
                             : TexturePtr();
    if (!texture)
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] saveTextureToFile: no texture " + textureName);
        return false;
    }
    try
    {
        Image image(PF_A8R8G8B8, texture->getWidth(), texture->getHeight(), texture->getDepth());
        texture->getBuffer(0, 0)->blitToMemory(image.getPixelBox());
        image.save(path);
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "[RTT] saveTextureToFile: " + path + ": " + error.getDescription());
        return false;
    }
    return true;
}

void RTTWrapper::destroyAll()
{
    for (HeadRTT* head : mPendingHeads)
        delete head;
    mPendingHeads.clear();
    for (HeadRTT* head : mFinishedHeads)
        delete head;
    mFinishedHeads.clear();
    for (auto& entry : mTargets)
        delete entry.second;
    mTargets.clear();
    if (mListening)
    {
        if (Ext::Root* root = Ext::Root::getEngineSingletonPtr())
            root->removeFrameListener(this);
        mListening = false;
    }
}
} // namespace Ogre
