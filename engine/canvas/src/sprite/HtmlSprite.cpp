#include "engine/canvas/sprite/HtmlSprite.h"

#include "engine/canvas/html/HtmlCanvasRenderer.h"
#include "engine/canvas/html/HtmlContainerCell.h"
#include "engine/canvas/html/HtmlDocument.h"
#include "engine/core/log/EngineLog.h"

namespace Ogre
{
HtmlSprite::HtmlSprite(const TOgreName& name, ICanvas* canvas) : Sprite(name, canvas), mDocument(new HtmlDocument())
{
}

HtmlSprite::~HtmlSprite() = default;

void HtmlSprite::setRenderer(HtmlCanvasRenderer* renderer)
{
    mRenderer = renderer;
    mDocument->setRenderInterface(renderer);
    setAllDirty();
}

void HtmlSprite::setFilterMask(int mask)
{
    mDocument->setFilterMask(mask);
    mDocument->invalidateLayout();
    setAllDirty();
}

void HtmlSprite::setLayoutWidth(int width)
{
    mDocument->setWidth(width);
    setAllDirty();
}

void HtmlSprite::setDefaultFont(const std::u16string& name, const ColourValue& colour)
{
    mDocument->setDefaultFont(name, {colour.r, colour.g, colour.b, colour.a});
    setAllDirty();
}

void HtmlSprite::addHtml(const std::u16string& html)
{
    mDocument->addHtml(html);
    setAllDirty();
}

void HtmlSprite::setHtml(const std::u16string& html)
{
    mDocument->setHtml(html);
    setAllDirty();
}

int HtmlSprite::getContentWidth() const
{
    return mDocument->getContentWidth();
}

int HtmlSprite::getContentHeight() const
{
    return mDocument->getContentHeight();
}

void HtmlSprite::setPosition(const Vector2& position)
{
    Sprite::setPosition(position);
    mDocument->setCellSpritePosition(position.x, position.y);
}

void HtmlSprite::buildGeometry()
{
    if (!mRenderer)
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlSprite '" + getName().toString() + "' has no HTML renderer to draw with");
        return;
    }
    mRenderer->setCanvas(mCanvas);
    mRenderer->setGroupList(&mGroups);
    mRenderer->setOwnerValue(mZOrder);
    if (HtmlContainerCell* root = mDocument->getRootCell())
    {
        // A no-op when the bounds already laid the document out at this width.
        mDocument->layout(true);
        root->draw(mRenderer, 0, 0, 0, 0x7FFFFFFF);
    }
    mRenderer->setGroupList(nullptr);
}

void HtmlSprite::updateBoundingBox()
{
    if (mDocument->getRootCell())
        mDocument->layout(true);
    mLocalBox.setNull();
    if (mRenderer)
        mRenderer->getExtentBox(*mDocument, mLocalBox);
    mLocalBoxDirty = false;
}
} // namespace Ogre
