#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

class CAnimation;
class CBloodBar;
class CFeetDownPanel;
class CFeetDownText;
class CHeadUpIconPanel;
class CVipIconPanel;
namespace Ogre
{
class IModelViewWrapper;
class OverlayElement;
} // namespace Ogre

// Owns every head panel of one living view. Creators never delete a panel: they release
// it here, or the pool deletes what is left when it goes. A panel whose UI animation ends
// is handed back while the engine walks its animations; it leaves the list at once and
// is deleted at the pool's next call, outside that walk.
class HeadPanelPool
{
public:
    // Told of a panel that its animation handed back, before it is deleted.
    using EndListener = std::function<void(CAnimation*)>;

    HeadPanelPool() = default;
    ~HeadPanelPool();
    HeadPanelPool(const HeadPanelPool&) = delete;
    HeadPanelPool& operator=(const HeadPanelPool&) = delete;

    CAnimation* createAnimation();
    CFeetDownPanel* createFeetDownPanel(Ogre::IModelViewWrapper* modelView, Ogre::OverlayElement*& anchor);
    CHeadUpIconPanel* createHeadUpIconPanel(Ogre::IModelViewWrapper* modelView, std::int32_t kind);
    CFeetDownText* createFeetDownText(Ogre::IModelViewWrapper* modelView, const char* text,
                                      Ogre::OverlayElement* anchor, std::int32_t line, std::int32_t style,
                                      const std::string& font);
    CFeetDownText* createFeetDownText(Ogre::IModelViewWrapper* modelView, const char* text,
                                      Ogre::OverlayElement* anchor, std::int32_t line, float r, float g,
                                      float b, float a, const std::string& font);
    CBloodBar* createBloodBar(Ogre::IModelViewWrapper* modelView, const std::string& name);
    CVipIconPanel* createVipIconPanel(Ogre::IModelViewWrapper* modelView, std::int32_t level,
                                      std::int32_t halfWidth);

    // Deletes a listed panel once; null or unknown panels are left alone.
    void release(CAnimation* panel);
    // A panel whose animation ended: unlisted now, deleted at the next call.
    void releaseEnded(CAnimation* panel);
    void releaseAll();

    bool holds(const CAnimation* panel) const;
    std::size_t size() const { return m_panels.size(); }
    // One listener a key; a key's second call replaces its first, null removes it.
    void setEndListener(const void* key, EndListener listener);

private:
    template <class T> T* add(T* panel);
    void flushEnded();

    std::list<CAnimation*> m_panels;
    std::vector<CAnimation*> m_ended;
    std::vector<std::pair<const void*, EndListener>> m_endListeners;
};
