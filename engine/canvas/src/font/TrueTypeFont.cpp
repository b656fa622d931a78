#include "engine/canvas/font/TrueTypeFont.h"

#include "engine/canvas/font/FreeTypeCharRenderable.h"
#include "engine/canvas/font/FreeTypeFontSystem.h"
#include "engine/canvas/font/IFontBuffer.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/ObjectRefProperty.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"

namespace Ogre
{
TrueTypeFont::TrueTypeFont(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle)
    : Font(creator, name, handle), mFontInfo(TOgreName())
{
}

TrueTypeFont::~TrueTypeFont()
{
    unload();
}

void TrueTypeFont::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("TrueTypeFont")))
        return;
    auto* set = new PropertySet(TOgreName("TrueTypeFont"), TOgreName("Font"));
    set->addProperty(new ObjectRefProperty<LogicalFontInfo>(NodePropertySetBuilder::offsetOf(&TrueTypeFont::mFontInfo),
                                                            sizeof(LogicalFontInfo), 0, TOgreName("字体设置"),
                                                            "字体设置", TOgreName()));
    system->registerPropertySet(set);
}

void TrueTypeFont::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    Font::visitReferences(visitor, parent, depth);
    if (visitor && !mFontInfo.fontFamilyName.isNone())
        visitor->visitFile(this, mFontInfo.fontFamilyName, depth + 1);
}

void TrueTypeFont::loadImpl()
{
    FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance();
    if (!system)
        return;
    system->loadPhysicalFont(mFontInfo.fontFamilyName, mFontInfo.fontFamilyName.c_str());
    mFontInfo.OgreObject::setName(getName());
    mLogicalFont = system->createLogicalFont(mFontInfo);
}

void TrueTypeFont::unloadImpl()
{
    FreeTypeFontSystem* system = FreeTypeFontSystem::getInstance();
    if (!mLogicalFont.get() || !system)
    {
        mLogicalFont.release();
        return;
    }
    system->releaseLogicalFont(mLogicalFont);
    mLogicalFont.release();
    system->removePhysicalFont(system->getPhysicalFont(mFontInfo.fontFamilyName));
}

float TrueTypeFont::getBoxTop() const
{
    return mLogicalFont.get() ? mLogicalFont->getBoundingBox().top : 0.0f;
}

float TrueTypeFont::getBoxBottom() const
{
    return mLogicalFont.get() ? mLogicalFont->getBoundingBox().bottom : 0.0f;
}

float TrueTypeFont::getLineHeight() const
{
    return mLogicalFont.get() ? mLogicalFont->getLineHeight() : 0.0f;
}

std::uint16_t TrueTypeFont::getFirstChar() const
{
    return mLogicalFont.get() ? mLogicalFont->getFirstChar() : 0;
}

std::uint16_t TrueTypeFont::getLastChar() const
{
    return mLogicalFont.get() ? mLogicalFont->getLastChar() : 0;
}

bool TrueTypeFont::getGlyph(std::uint16_t code, GlyphRecord& out)
{
    if (!mLogicalFont.get())
        return false;
    return fillGlyph(mLogicalFont->getCharRenderable(code), out);
}

bool TrueTypeFont::fillGlyph(const CharRenderablePtr& character, GlyphRecord& out)
{
    const auto* c = static_cast<const FreeTypeCharRenderable*>(character.get());
    if (!c || !c->page)
        return false;
    out.code = c->character;
    out.x = c->offsetX;
    out.y = c->offsetY;
    out.advance = c->advanceX;
    out.height = c->advanceY;
    out.left = c->x;
    out.top = c->y;
    out.right = c->x + c->width;
    out.bottom = c->y + c->height;
    out.texture = c->page->getTexture();
    return true;
}
} // namespace Ogre
