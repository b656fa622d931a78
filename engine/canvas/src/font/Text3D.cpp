#include "engine/canvas/font/Text3D.h"
#include "engine/render/material/MaterialManagerSettings.h"

#include "engine/canvas/font/FontManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/string/StringUtil.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreNode.h>
#include <OgrePass.h>
#include <OgreRenderQueue.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <cmath>

namespace Ogre
{
const String Text3D::MOVABLE_TYPE = "Text3D";

namespace
{
// 16-bit indices reach 65536 vertices: four a glyph.
constexpr std::size_t MAX_GLYPHS_16BIT = 16384;
} // namespace

Text3D::Text3D(const String& name) : MovableObject(name), mFontName("Text3D")
{
    setRenderQueueGroup(RENDER_QUEUE);
    setQueryFlags(QUERY_FLAGS);
    setVisibilityFlags(VISIBILITY_FLAGS);
    mRenderOp.vertexData = new VertexData();
    mRenderOp.indexData = new IndexData();
    mRenderOp.operationType = RenderOperation::OT_TRIANGLE_LIST;
    mRenderOp.useIndexes = true;
    if (MaterialManager* materials = MaterialManager::getSingletonPtr())
    {
        mMaterial = materials->createOrRetrieve(name, RGN_DEFAULT).first.staticCast<Material>();
        mMaterial->removeAllTechniques();
        mMaterial->createTechnique()->createPass();
    }
}

Text3D::~Text3D()
{
    delete mRenderOp.vertexData;
    delete mRenderOp.indexData;
    if (mMaterial)
    {
        if (MaterialManager* materials = MaterialManager::getSingletonPtr())
            materials->remove(mMaterial);
        mMaterial.reset();
    }
}

void Text3D::setCharHeight(float height)
{
    if (height != mCharHeight)
    {
        mCharHeight = height;
        mDirty = true;
    }
}

void Text3D::setFontName(const TOgreName& name)
{
    if (name != mFontName)
    {
        mFontName = name;
        mDirty = true;
    }
}

void Text3D::setText(const std::u16string& text)
{
    if (text != mText)
    {
        mText = text;
        mColours.clear();
        mDirty = true;
    }
}

void Text3D::setColours(const std::vector<std::uint32_t>& colours)
{
    if (colours != mColours)
    {
        mColours = colours;
        mDirty = true;
    }
}

void Text3D::_notifyCurrentCamera(Camera* camera)
{
    if (mDirty)
        rebuild();
    if (Node* node = getParentNode())
    {
        const Vector3 centre = mBox.getCenter();
        Vector3 scale = node->_getDerivedScale();
        scale.y = -scale.y;
        Matrix4 transform;
        transform.makeTransform(node->_getDerivedPosition(), scale, camera->getDerivedOrientation());
        Matrix4 shift = Matrix4::IDENTITY;
        shift.makeTrans(-centre.x, 0, -centre.z);
        mWorldTransform = transform * shift;
    }
    MovableObject::_notifyCurrentCamera(camera);
}

Real Text3D::getBoundingRadius() const
{
    Real radius = std::sqrt(std::max(mBox.getMaximum().squaredLength(), mBox.getMinimum().squaredLength()));
    if (Node* node = getParentNode())
    {
        const Vector3& scale = node->_getDerivedScale();
        radius *= std::max(scale.x, std::max(scale.y, scale.z));
    }
    return radius;
}

void Text3D::_updateRenderQueue(RenderQueue* queue)
{
    if (mRenderOp.vertexData->vertexCount > 0)
        queue->addRenderable(this, mRenderQueueID, OGRE_RENDERABLE_DEFAULT_PRIORITY);
}

void Text3D::visitRenderables(Renderable::Visitor* visitor, bool)
{
    visitor->visit(this, 0, false);
}

Real Text3D::getSquaredViewDepth(const Camera* camera) const
{
    Node* node = getParentNode();
    return node ? camera->getDerivedPosition().squaredDistance(node->_getDerivedPosition()) : 0;
}

const LightList& Text3D::getLights() const
{
    static const LightList none;
    return none;
}

void Text3D::rebuild()
{
    mDirty = false;
    FontManager* fonts = FontManager::getSingletonPtr();
    Font::FontPtr font = fonts ? fonts->getFont(mFontName) : Font::FontPtr();
    if (!font)
    {
        // Logged once a change, never thrown through the frame.
        engineLog(ENGINE_LOG_ERROR, "找不到字体：" + mFontName.toString() + "，3D文字：" +
                                        Ext::StringUtil::toNarrow(mText));
        return;
    }
    try
    {
        font->load();
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "3D文字的字体" + mFontName.toString() + "载入失败：" + e.getDescription());
        return;
    }
    mLayout.clear();
    Vector2 pen(0, 0);
    const float lineHeight = font->getLineHeight();
    for (std::size_t i = 0; i < mText.size(); ++i)
    {
        const char16_t code = mText[i];
        if (code == 10)
        {
            pen.x = 0;
            pen.y += lineHeight;
            continue;
        }
        Text3DCharInfo info;
        if (!font->findGlyph(code, info.glyph))
            continue;
        info.glyph.x += pen.x;
        info.glyph.y += pen.y;
        info.index = static_cast<std::uint32_t>(i);
        mLayout.push_back(info);
        pen.x += info.glyph.advance;
    }
    std::map<String, std::size_t> units;
    setUpPass(units);
    fillBuffers(units, lineHeight);
    if (Node* node = getParentNode())
        node->needUpdate(true);
}

void Text3D::setUpPass(std::map<String, std::size_t>& units)
{
    if (!mMaterial)
        return;
    Pass* pass = mMaterial->getTechnique(0)->getPass(0);
    pass->removeAllTextureUnitStates();
    pass->setCullingMode(CULL_NONE);
    pass->setSceneBlending(SBF_SOURCE_ALPHA, SBF_ONE_MINUS_SOURCE_ALPHA);
    pass->setLightingEnabled(false);
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    for (const Text3DCharInfo& info : mLayout)
    {
        TexturePtr texture = Font::getGlyphTexture(info.glyph);
        if (!texture || units.count(texture->getName()))
            continue;
        TextureUnitState* unit = Ext::MaterialManagerSettings::createTextureUnit(*pass);
        unit->setName(texture->getName());
        unit->setTexture(texture);
        unit->setTextureAddressingMode(TextureUnitState::TAM_BORDER);
        unit->setTextureBorderColour(ColourValue(0, 0, 0, 0));
        unit->setColourOperationEx(LBX_MODULATE, LBS_TEXTURE, LBS_DIFFUSE);
        unit->setAlphaOperation(LBX_MODULATE, LBS_TEXTURE, LBS_DIFFUSE);
        const std::size_t index = units.size();
        unit->setTextureCoordSet(static_cast<unsigned>(index));
        units[texture->getName()] = index;
    }
    mMaterial->compile();
}

void Text3D::fillBuffers(const std::map<String, std::size_t>& units, float lineHeight)
{
    // Only glyphs whose page is a texture of the rendering core can be drawn.
    std::vector<const Text3DCharInfo*> drawn;
    for (const Text3DCharInfo& info : mLayout)
        if (Font::getGlyphTexture(info.glyph))
            drawn.push_back(&info);
    const std::size_t n = drawn.size();
    VertexData* vertices = mRenderOp.vertexData;
    IndexData* indices = mRenderOp.indexData;
    vertices->vertexStart = 0;
    vertices->vertexCount = 4 * n;
    indices->indexStart = 0;
    indices->indexCount = 6 * n;
    if (n == 0)
        return;
    HardwareBufferManager& buffers = HardwareBufferManager::getSingleton();
    VertexDeclaration* declaration = vertices->vertexDeclaration;
    declaration->removeAllElements();
    vertices->vertexBufferBinding->unsetAllBindings();
    declaration->addElement(0, 0, VET_FLOAT3, VES_POSITION);
    for (std::size_t i = 0; i < std::max<std::size_t>(units.size(), 1); ++i)
        declaration->addElement(1, 8 * i, VET_FLOAT2, VES_TEXTURE_COORDINATES, static_cast<unsigned short>(i));
    const VertexElementType colourType = VertexElement::getBestColourVertexElementType();
    declaration->addElement(2, 0, colourType, VES_DIFFUSE);
    HardwareVertexBufferSharedPtr sources[3];
    for (unsigned short source = 0; source < 3; ++source)
    {
        sources[source] = buffers.createVertexBuffer(declaration->getVertexSize(source), 4 * n,
                                                     HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
        vertices->vertexBufferBinding->setBinding(source, sources[source]);
    }

    const bool wide = n > MAX_GLYPHS_16BIT;
    indices->indexBuffer = buffers.createIndexBuffer(wide ? HardwareIndexBuffer::IT_32BIT : HardwareIndexBuffer::IT_16BIT,
                                                     6 * n, HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    {
        HardwareBufferLockGuard lock(indices->indexBuffer, HardwareBuffer::HBL_DISCARD);
        for (std::size_t g = 0; g < n; ++g)
        {
            const std::uint32_t base = static_cast<std::uint32_t>(4 * g);
            const std::uint32_t quad[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
            for (int k = 0; k < 6; ++k)
            {
                if (wide)
                    static_cast<std::uint32_t*>(lock.pData)[6 * g + k] = quad[k];
                else
                    static_cast<std::uint16_t*>(lock.pData)[6 * g + k] = static_cast<std::uint16_t>(quad[k]);
            }
        }
    }

    mBox.setNull();
    const float s = lineHeight > 0 ? mCharHeight / lineHeight : 0.0f;
    const std::size_t unitCount = std::max<std::size_t>(units.size(), 1);
    HardwareBufferLockGuard positions(sources[0], HardwareBuffer::HBL_DISCARD);
    HardwareBufferLockGuard coords(sources[1], HardwareBuffer::HBL_DISCARD);
    HardwareBufferLockGuard colours(sources[2], HardwareBuffer::HBL_DISCARD);
    auto* position = static_cast<float*>(positions.pData);
    auto* coord = static_cast<float*>(coords.pData);
    auto* colour = static_cast<std::uint32_t*>(colours.pData);
    std::uint32_t previous = 0xFFFFFFFF;
    for (std::size_t g = 0; g < n; ++g)
    {
        const Font::GlyphRecord& glyph = drawn[g]->glyph;
        const float U = s * glyph.x, W = s * (glyph.x + (glyph.right - glyph.left));
        const float S = s * glyph.y, V = s * (glyph.y + (glyph.bottom - glyph.top));
        const float corners[4][2] = {{U, S}, {U, V}, {W, S}, {W, V}};
        for (const auto& corner : corners)
        {
            *position++ = corner[0];
            *position++ = corner[1];
            *position++ = 0;
        }
        mBox.merge(Vector3(U, S, 0));
        mBox.merge(Vector3(W, V, 0));

        TexturePtr texture = Font::getGlyphTexture(glyph);
        const float tw = static_cast<float>(texture->getWidth()), th = static_cast<float>(texture->getHeight());
        const float s0 = glyph.left / tw, s1 = glyph.right / tw, t0 = glyph.top / th, t1 = glyph.bottom / th;
        const float uv[4][2] = {{s0, t0}, {s0, t1}, {s1, t0}, {s1, t1}};
        auto unit = units.find(texture->getName());
        const std::size_t own = unit != units.end() ? unit->second : 0;
        for (const auto& pair : uv)
            for (std::size_t i = 0; i < unitCount; ++i)
            {
                *coord++ = i == own ? pair[0] : 2.0f;
                *coord++ = i == own ? pair[1] : 2.0f;
            }

        const std::uint32_t index = drawn[g]->index;
        if (index < mColours.size())
            previous = mColours[index];
        ColourValue value;
        value.setAsARGB(previous);
        const std::uint32_t packed = VertexElement::convertColourValue(value, colourType);
        for (int k = 0; k < 4; ++k)
            *colour++ = packed;
    }
}
} // namespace Ogre
