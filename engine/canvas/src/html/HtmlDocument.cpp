#include "engine/canvas/html/HtmlDocument.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlDivCell.h"
#include "engine/canvas/html/HtmlLayouter.h"
#include "engine/canvas/html/HtmlParser.h"
#include "engine/canvas/html/HtmlSystem.h"
#include "engine/canvas/html/TagA.h"
#include "engine/canvas/html/TagDiv.h"
#include "engine/canvas/html/TagFont.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/xml/ExpatParser.h"

#include <exception>
#include <vector>

namespace Ogre
{
namespace
{
// Pre-order over the cell tree without recursion.
template <class F>
void forEachCell(HtmlCell* root, F&& visit)
{
    std::vector<HtmlCell*> pending;
    if (root)
        pending.push_back(root);
    while (!pending.empty())
    {
        HtmlCell* cell = pending.back();
        pending.pop_back();
        visit(cell);
        std::vector<HtmlCell*> children;
        for (HtmlCell* child = cell->getFirstChild(); child; child = child->getNext())
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void deleteChildren(HtmlContainerCell* cell)
{
    while (HtmlCell* child = cell->removeFirstChild())
        delete child;
    cell->invalidateLayout();
}
} // namespace

HtmlDocument::HtmlDocument()
{
    mRootCell = new HtmlDivCell(new TagDiv());
    mRootTag = static_cast<TagDiv*>(mRootCell->getTag());
    mErrorFont = new TagFont();
    mErrorFont->name = u"DefaultFont";
    mErrorFont->colour = {1.0f, 0.0f, 0.0f, 1.0f};
}

HtmlDocument::~HtmlDocument()
{
    clear();
    delete mRootCell;
    delete mRootTag;
    delete mDefaultFont;
    delete mErrorFont;
}

void HtmlDocument::setDefaultFont(const std::u16string& name, const HtmlColour& colour)
{
    if (!mDefaultFont)
        mDefaultFont = new TagFont();
    mDefaultFont->name = name;
    mDefaultFont->colour = colour;
}

void HtmlDocument::setErrorFont(const std::u16string& name, const HtmlColour& colour)
{
    mErrorFont->name = name;
    mErrorFont->colour = colour;
}

bool HtmlDocument::addHtml(const std::u16string& markup)
{
    HtmlSystem* system = HtmlSystem::getSingletonPtr();
    if (!system || !system->getParser())
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlDocument::addHtml - the HTML system is not initialised");
        return false;
    }
    if (!mDefaultFont || !mRenderInterface)
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlDocument::addHtml - no default font or render interface set");
        return false;
    }
    if (system->getParser()->getContext())
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlDocument::addHtml - refused a parse inside a parse");
        return false;
    }
    HtmlBuildContext context;
    context.markup = markup;
    context.rootTag = mRootTag;
    context.currentTag = mRootTag;
    context.rootCell = mRootCell;
    context.currentCell = mRootCell;
    context.renderInterface = mRenderInterface;
    context.fontStack.push_back({mDefaultFont});
    context.errorFont = mErrorFont;
    HtmlParser* parser = system->getParser();
    parser->setContext(&context);
    try
    {
        ExpatParser::parseXMLString(*parser, context.markup);
    }
    catch (const std::exception& failure)
    {
        // Other players write this markup: keep what was built and say where it broke.
        engineLog(ENGINE_LOG_ERROR, std::string("HtmlDocument::addHtml - markup stopped: ") + failure.what());
    }
    parser->setContext(nullptr);
    return true;
}

bool HtmlDocument::setHtml(const std::u16string& markup)
{
    clear();
    return addHtml(markup);
}

void HtmlDocument::clear()
{
    if (mRootCell)
    {
        while (HtmlCell* child = mRootCell->removeFirstChild())
            delete child;
    }
    if (mRootTag)
    {
        while (TagBase* child = mRootTag->detachFirstChild())
            delete child;
    }
}

void HtmlDocument::rebuildCells()
{
    HtmlSystem* system = HtmlSystem::getSingletonPtr();
    if (!mRootTag || !mRootCell)
        return;
    if (!system || !system->getLayouter())
    {
        engineLog(ENGINE_LOG_ERROR, "HtmlDocument::rebuildCells - the HTML system is not initialised");
        return;
    }
    deleteChildren(mRootCell);
    HtmlBuildContext context;
    context.rootCell = mRootCell;
    context.currentCell = mRootCell;
    context.renderInterface = mRenderInterface;
    if (mDefaultFont)
        context.fontStack.push_back({mDefaultFont});
    context.errorFont = mErrorFont;
    for (TagBase* tag = mRootTag->getFirstChild(); tag; tag = tag->getNextSibling())
        system->getLayouter()->buildCells(tag, context);
}

void HtmlDocument::setWidth(int width)
{
    if (width == mWidth)
        return;
    mWidth = width;
    invalidateLayout();
}

void HtmlDocument::setFilterMask(int mask)
{
    if (mask == mFilterMask)
        return;
    mFilterMask = mask;
    invalidateLayout();
}

void HtmlDocument::invalidateLayout()
{
    forEachCell(mRootCell, [](HtmlCell* cell) { cell->invalidateLayout(); });
}

void HtmlDocument::layout(bool wrap)
{
    if (mRootCell)
        mRootCell->layout(mWidth, wrap, mFilterMask);
}

void HtmlDocument::draw(int clipTop, int clipBottom)
{
    if (mRootCell)
        mRootCell->draw(mRenderInterface, 0, 0, clipTop, clipBottom);
}

int HtmlDocument::getContentWidth() const
{
    return mRootCell ? mRootCell->getWidth() : 0;
}

int HtmlDocument::getContentHeight() const
{
    return mRootCell ? mRootCell->getHeight() : 0;
}

HtmlContainerCell* HtmlDocument::getRootCell() const
{
    return mRootCell;
}

void HtmlDocument::setCellSpritePosition(float x, float y)
{
    forEachCell(mRootCell, [x, y](HtmlCell* cell) { cell->setSpritePosition(x, y); });
}

void HtmlDocument::getLinkPosition(const std::u16string& href, int& x, int& y) const
{
    HtmlCell* cell = mRootCell ? mRootCell->findByLinkName(href) : nullptr;
    if (!cell)
    {
        x = -1;
        y = -1;
        return;
    }
    cell->getOffsetTo(nullptr, x, y);
}

bool HtmlDocument::getLinkInfoAt(int x, int y, std::u16string& href, std::u16string& value, int& id) const
{
    TagA* link = mRootCell ? mRootCell->getLinkAt(x, y) : nullptr;
    if (!link)
        return false;
    href = link->href;
    value = link->value;
    id = link->id;
    return true;
}
} // namespace Ogre
