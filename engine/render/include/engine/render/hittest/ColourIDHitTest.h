#pragma once
#include <OgreColourValue.h>
#include <OgreMatrix4.h>
#include <OgreRenderQueue.h>
#include <OgreSceneManager.h>
#include <OgreTexture.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Ogre
{
class OgreObject;
class ColourIDHitTest;

// Draws the queued renderables of a hit-test render in their colour ids.
class ColourIDQueuedRenderableVisitor : public SceneManager::SceneMgrQueuedRenderableVisitor
{
public:
    explicit ColourIDQueuedRenderableVisitor(ColourIDHitTest& hitTest) : mHitTest(hitTest) {}
    void visit(const Pass* pass, RenderableList& renderables) override;
    void visit(RenderablePass* pair) override;

private:
    ColourIDHitTest& mHitTest;
};

// Picking by drawing: the scene is drawn once more from a viewport's camera into a small
// render texture, every pickable object in a flat colour that encodes its place in the
// render's object list over a white background; the pixels read back name the objects.
// The object of index k has the colour id 2k. Renderables carry their id as a stamp
// (ColourIdStamp); movable objects and sub-entities name the object they stand for in
// their bindings (HitTestOwner). An object without an owner is drawn as a null entry:
// it hides what lies behind it and picks nothing. Canvas sprites register pick ids,
// which index the same list.
class ColourIDHitTest
{
public:
    static const char* const POINT_TEXTURE_NAME; // "ColourIDPointRenderTexture"
    static const char* const RECT_TEXTURE_NAME;  // "ColourIDRectRenderTexture"
    // Index 0x7FFFFF is the white background: the last index an object may get is 0x7FFFFE.
    static constexpr std::uint32_t MAX_OBJECTS = 0x7FFFFF;
    static constexpr std::size_t RESERVED_OBJECTS = 2096;

    // One registered id: an engine object (possibly null) or a canvas pick id.
    struct Entry
    {
        OgreObject* object = nullptr;
        std::int32_t pickId = 0;
        bool isPick = false;
    };

    struct Rect
    {
        float left, top, right, bottom;
    };

    // Needs the render system's first window (the textures are GL render targets).
    ColourIDHitTest();
    ~ColourIDHitTest();
    ColourIDHitTest(const ColourIDHitTest&) = delete;
    ColourIDHitTest& operator=(const ColourIDHitTest&) = delete;

    static ColourIDHitTest* getSingletonPtr() { return msInstance; }
    static ColourIDHitTest& getSingleton();

    // The id of the object in this render, given on first use; NONE once the list is full.
    std::uint32_t getHitTestColourID(OgreObject* object);
    std::uint32_t getHitTestColourIDForPick(std::int32_t pickId);

    // x, y relative to the viewport (0..1, y downwards).
    OgreObject* hitTestPoint(Viewport* viewport, float x, float y);
    Entry hitTestPointEntry(Viewport* viewport, float x, float y);
    // Distinct objects in the rectangle, column by column in the order first met; null
    // entries and canvas picks are left out.
    std::vector<OgreObject*> hitTestRect(Viewport* viewport, const Rect& rect);
    std::vector<Entry> hitTestRectEntries(Viewport* viewport, const Rect& rect);
    void useSmallRectTexture();

    const Pass* setColourIDPass(const Pass* pass);
    void renderColourIDObject(Renderable* renderable, const Pass* pass);
    bool renderHitTestImage(Viewport* viewport);
    Entry readPointHit();
    TexturePtr createHitTestTexture(const String& name, std::uint32_t width, std::uint32_t height);

    bool isRendering() const { return mRendering; }
    const Matrix4& getCropMatrix() const { return mCropMatrix; }
    const ColourValue& getCurrentColour() const { return mCurrentColour; }
    std::uint32_t getQueryMask() const { return mQueryMask; }
    void setQueryMask(std::uint32_t mask) { mQueryMask = mask; }
    std::uint32_t getRectTextureWidth() const { return mRectTextureWidth; }
    std::uint32_t getRectTextureHeight() const { return mRectTextureHeight; }
    const std::vector<Entry>& getObjects() const { return mObjects; }

    // The id the scene manager's walk gives the renderables queued next (NONE: none);
    // answers the previous one.
    std::uint32_t setCurrentColourID(std::uint32_t id);
    std::uint32_t getCurrentColourID() const { return mCurrentColourID; }
    // The id of a movable object's owner (a null entry when it has none).
    std::uint32_t colourIDOf(const MovableObject& object);

private:
    class StampListener;
    class RenderGuard;

    std::uint32_t addEntry(const Entry& entry);
    template <class Key>
    std::uint32_t registerEntry(std::map<Key, std::uint32_t>& ids, const Key& key, const Entry& entry);
    Pass* scratchPassFor(const Pass* pass);
    void readPixels(std::vector<std::uint32_t>& pixels, std::uint32_t& width, std::uint32_t& height);
    const Entry* entryOfPixel(std::uint32_t pixel) const;

    static ColourIDHitTest* msInstance;

    std::unique_ptr<ColourIDQueuedRenderableVisitor> mVisitor;
    std::unique_ptr<StampListener> mStampListener;
    bool mRendering = false;
    TexturePtr mCurrentTexture;
    TexturePtr mPointTexture;
    TexturePtr mRectTexture;
    Rect mRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::uint32_t mRectTextureWidth = 320;
    std::uint32_t mRectTextureHeight = 240;
    Matrix4 mCropMatrix = Matrix4::IDENTITY;
    std::uint32_t mTextureWidth = 0;
    std::uint32_t mTextureHeight = 0;
    std::uint32_t mQueryMask = 0xFFFFFFFFu;
    unsigned short mSchemeIndex = 0;
    std::vector<Entry> mObjects;
    std::map<OgreObject*, std::uint32_t> mObjectIDs;
    std::map<std::int32_t, std::uint32_t> mPickIDs;
    ColourValue mCurrentColour{0.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t mCurrentColourID = 0xFFFFFFFFu;
    bool mFullLogged = false;
    // Fixed-function copies of the passes drawn in this render, in the id's colour.
    MaterialPtr mScratchMaterial;
    std::map<const Pass*, Pass*> mScratchPasses;
};
} // namespace Ogre
