#pragma once
#include "client/living/head/ChatBubble.h"
#include "client/living/head/FaceAndChatBubbleMgr.h"
#include "engine/display/uianimation/UIAnimationCallback.h"

#include <cstdint>
#include <string>

class HeadPanelPool;
class IFloatText;
struct HeadWindow;
namespace Ogre
{
class IModelViewWrapper;
class OverlayElement;
class TextAreaOverlayElement;
} // namespace Ogre

// A head panel: what floats over or under an entity on the map. The model view's UI
// animation tells it every frame where its point stands on the screen (fractions of the
// main viewport), how large and how opaque it is, and once when the animation ends; the
// panel then tears itself down and hands itself back to its pool. Main thread only.
class CAnimation : public Ogre::UIAnimationCallback
{
public:
    explicit CAnimation(Ogre::IModelViewWrapper* modelView);
    ~CAnimation() override;
    CAnimation(const CAnimation&) = delete;
    CAnimation& operator=(const CAnimation&) = delete;

    // setScreenPosition of the engine's callback.
    void setPosition(float x, float y) override { setScreenPosition(x, y); }
    virtual void setScreenPosition(float x, float y);
    void setScale(float sx, float sy) override;
    void setAlpha(float alpha) override;
    void onAnimationEnd() override;
    virtual void setVisible(bool visible);
    virtual void setContentWidth(float width) { m_contentWidth = width; }

    void attach(std::int32_t handle, HeadPanelPool* owner);
    // Gives the panel its float text first; without one nothing is stored.
    void attachWithFloatText(std::int32_t handle, HeadPanelPool* owner, Ogre::IModelViewWrapper* modelView);
    void showFloatText(const char* text);
    // A bubble on the chat or the NPC speech stack; an entry without a window is not pushed.
    void addChatText(const ChatMessageView& message);
    void addNpcSpeech(const ChatMessageView& message);
    // The emote managers fill no entry yet, so an emote shows nothing.
    void addChatEmote(std::int32_t emoteId);
    void addNpcEmote(std::int32_t emoteId);
    const FaceAndChatBubbleMgr& getChatBubbles() const { return m_chatBubbles; }
    const FaceAndChatBubbleMgr& getSpeechBubbles() const { return m_speechBubbles; }
    // The floating combat text: the number, the prefix over it and the restraint sign.
    void setupFloatingText(const char* text, const char* fontName, bool critical, const char* secondText,
                           std::uint8_t restraintKind);
    static std::string restraintSign(std::uint8_t kind);

    float getContentWidth() const { return m_contentWidth; }
    float getContentHeight() const { return m_contentHeight; }
    void setContentHeight(float height) { m_contentHeight = height; }
    std::int32_t getUIAnimationHandle() const { return m_uiAnimationHandle; }
    HeadPanelPool* getOwner() const { return m_owner; }
    Ogre::IModelViewWrapper* getModelView() const { return m_modelView; }
    Ogre::OverlayElement* getAnchor() const { return m_anchor; }
    Ogre::OverlayElement* getTextElement() const { return m_textElement; }
    Ogre::OverlayElement* getFrameElement() const { return m_frameElement; }
    Ogre::OverlayElement* getSuffixElement() const { return m_suffixElement; }
    IFloatText* getFloatText() const { return m_floatText; }

    // A process-wide counter from 1: the numbers of the overlay elements' names.
    static std::uint32_t nextHeadPanelSerial();

    // Pixels beyond this from the viewport's origin (a point behind the camera) move nothing.
    static constexpr float kFarPixels = 1000000.0f;
    // W and H; false without a viewport.
    static bool viewportSize(float& width, float& height);
    // x * W and y * H; false when either is beyond kFarPixels or there is no viewport.
    static bool toPixels(float x, float y, float& px, float& py);

protected:
    // Steps 1 to 4 of the end: the UI animation, the float text, the elements, the window.
    void tearDown();

    std::int32_t m_uiAnimationHandle = 0;
    HeadPanelPool* m_owner = nullptr;
    Ogre::IModelViewWrapper* m_modelView = nullptr;
    IFloatText* m_floatText = nullptr;
    Ogre::OverlayElement* m_anchor = nullptr;
    float m_contentWidth = 0.0f;
    float m_contentHeight = 0.0f;
    bool m_frameOffsetLarge = false;
    bool m_frameOffsetSmall = false;
    ChatBubble m_chatComposer;
    ChatBubble m_speechComposer;
    FaceAndChatBubbleMgr m_chatBubbles;
    FaceAndChatBubbleMgr m_speechBubbles;
    Ogre::OverlayElement* m_textElement = nullptr;
    Ogre::OverlayElement* m_frameElement = nullptr;
    HeadWindow* m_window = nullptr;
    std::int32_t m_stallOwner = 0;
    Ogre::OverlayElement* m_suffixElement = nullptr;
};
