#pragma once
#include "engine/display/rtt/IRTTWrapper.h"

#include <OgreFrameListener.h>

#include <map>
#include <set>

namespace Ogre
{
class ModelViewCharacterHeadRTT;

// Numbers, owns and destroys the render-to-texture targets, runs the head captures and
// writes textures to image files. The display layer owns one.
class RTTWrapper : public IRTTWrapper, public FrameListener
{
public:
    // One head capture: the client's callback and value, and the target, owned.
    class HeadRTT : public IRTTWrapper::CaptureCallback
    {
    public:
        explicit HeadRTT(RTTWrapper* owner) : mOwner(owner) {}
        ~HeadRTT() override;
        void onCaptured(const TOgreName& textureName, int userData) override;

        IRTTWrapper::CaptureCallback* callback = nullptr;
        int userData = 0;
        ModelViewCharacterHeadRTT* target = nullptr;

    private:
        RTTWrapper* mOwner;
    };

    RTTWrapper() = default;
    ~RTTWrapper() override;
    RTTWrapper(const RTTWrapper&) = delete;
    RTTWrapper& operator=(const RTTWrapper&) = delete;

    bool captureCharacterHead(IModelViewWrapper* character, std::uint16_t width, std::uint16_t height,
                              CaptureCallback* callback, int userData) override;
    ModelViewRTTImpl* createModelViewRTT(std::uint16_t width, std::uint16_t height, int cameraKind,
                                         const ColourValue& background) override;
    SceneRTTImpl* createSceneRTT(std::uint16_t width, std::uint16_t height,
                                 const ColourValue& background) override;
    void destroyRTT(IRTT* target) override;
    bool saveTextureToFile(const std::string& textureName, const TOgreName& fileName) override;
    void destroyAll();
    void registerFrameListener();

    // Deletes the head captures that reported.
    bool frameStarted(const FrameEvent& event) override;

    // Where new targets are made; the display layer passes it on every switch.
    void setSceneManager(SceneManager* sceneManager) { mSceneManager = sceneManager; }
    SceneManager* getSceneManager() const { return mSceneManager; }
    const std::map<int, IRTT*>& getTargets() const { return mTargets; }
    const std::set<HeadRTT*>& getPendingHeads() const { return mPendingHeads; }
    const std::set<HeadRTT*>& getFinishedHeads() const { return mFinishedHeads; }
    // The smallest index no target holds.
    int nextIndex() const;
    // A relative path without ".." whose extension an image codec knows.
    static bool isSafeImageFileName(const std::string& fileName);

private:
    void finish(HeadRTT* head);

    SceneManager* mSceneManager = nullptr;
    std::map<int, IRTT*> mTargets;
    std::set<HeadRTT*> mPendingHeads;
    std::set<HeadRTT*> mFinishedHeads;
    bool mListening = false;
};
} // namespace Ogre
