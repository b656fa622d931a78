#pragma once
#include "engine/canvas/font/Font.h"

#include <OgreMaterial.h>
#include <OgreMovableObject.h>
#include <OgreRenderOperation.h>
#include <OgreRenderable.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ogre
{
// One placed character of a 3D text: the font's glyph and its index in the text.
struct Text3DCharInfo
{
    Font::GlyphRecord glyph;
    std::uint32_t index = 0;
};

// Text standing in the scene, always turned toward the camera: its glyph quads come
// from a font of the font manager, in buffers and a material of its own, rebuilt after
// a change at the next camera notification.
class Text3D : public MovableObject, public Renderable
{
public:
    static const String MOVABLE_TYPE; // "Text3D"
    static constexpr std::uint8_t RENDER_QUEUE = 55;
    static constexpr std::uint32_t QUERY_FLAGS = 32;
    static constexpr std::uint32_t VISIBILITY_FLAGS = 32;

    explicit Text3D(const String& name);
    ~Text3D() override;

    void setCharHeight(float height);
    float getCharHeight() const { return mCharHeight; }
    void setFontName(const TOgreName& name);
    const TOgreName& getFontName() const { return mFontName; }
    // A new text also drops the colours.
    void setText(const std::u16string& text);
    const std::u16string& getText() const { return mText; }
    void setColours(const std::vector<std::uint32_t>& colours);
    const std::vector<std::uint32_t>& getColours() const { return mColours; }
    bool isDirty() const { return mDirty; }

    const String& getMovableType() const override { return MOVABLE_TYPE; }
    void _notifyCurrentCamera(Camera* camera) override;
    const AxisAlignedBox& getBoundingBox() const override { return mBox; }
    Real getBoundingRadius() const override;
    void _updateRenderQueue(RenderQueue* queue) override;
    void visitRenderables(Renderable::Visitor* visitor, bool debugRenderables = false) override;

    const MaterialPtr& getMaterial() const override { return mMaterial; }
    void getRenderOperation(RenderOperation& op) override { op = mRenderOp; }
    void getWorldTransforms(Matrix4* xform) const override { *xform = mWorldTransform; }
    Real getSquaredViewDepth(const Camera* camera) const override;
    const LightList& getLights() const override;

    // The layout of the last rebuild.
    const std::vector<Text3DCharInfo>& getLayout() const { return mLayout; }
    // Lays the text out and fills the buffers; a missing font is logged once a change.
    void rebuild();

private:
    void setUpPass(std::map<String, std::size_t>& units);
    void fillBuffers(const std::map<String, std::size_t>& units, float lineHeight);

    AxisAlignedBox mBox{Vector3(-0.5f, -0.5f, -0.5f), Vector3(0.5f, 0.5f, 0.5f)};
    bool mDirty = false;
    float mCharHeight = 1.0f;
    std::u16string mText;
    std::vector<std::uint32_t> mColours;
    TOgreName mFontName;
    Matrix4 mWorldTransform = Matrix4::IDENTITY;
    RenderOperation mRenderOp;
    MaterialPtr mMaterial;
    std::vector<Text3DCharInfo> mLayout;
};
} // namespace Ogre
