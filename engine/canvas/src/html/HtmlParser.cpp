#include "engine/canvas/html/HtmlParser.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/HtmlLayouter.h"
#include "engine/canvas/html/HtmlSystem.h"
#include "engine/canvas/html/HtmlTagFactory.h"
#include "engine/canvas/html/TagText.h"
#include "engine/core/log/EngineLog.h"

namespace Ogre
{
namespace
{
bool isTrimmed(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
} // namespace

void HtmlParser::setContext(HtmlBuildContext* context)
{
    mContext = context;
    mOpen.clear();
    mOpenTags = 0;
    mDepthLogged = false;
}

void HtmlParser::elementStart(const std::u16string& element, const XMLAttributes& attributes)
{
    HtmlSystem* system = HtmlSystem::getSingletonPtr();
    if (!mContext || !system || !system->getTagFactory() || !system->getLayouter())
    {
        mOpen.push_back(0);
        return;
    }
    if (mOpenTags >= MAX_OPEN_ELEMENTS)
    {
        if (!mDepthLogged)
            engineLog(ENGINE_LOG_ERROR, "HTML: elements nested deeper than " + std::to_string(MAX_OPEN_ELEMENTS) +
                                            " are ignored");
        mDepthLogged = true;
        mOpen.push_back(0);
        return;
    }
    TagBase* tag = system->getTagFactory()->createTag(element);
    if (!tag)
    {
        mOpen.push_back(0);
        return;
    }
    mOpen.push_back(1);
    ++mOpenTags;
    if (!mContext->rootTag)
        mContext->rootTag = tag;
    tag->setParent(mContext->currentTag);
    mContext->currentTag = tag;
    tag->readAttributes(attributes, *mContext);
    system->getLayouter()->getHandler(tag->getClassInfo())->startTag(*mContext);
}

void HtmlParser::elementEnd(const std::u16string&)
{
    if (mOpen.empty())
        return;
    const bool madeTag = mOpen.back() != 0;
    mOpen.pop_back();
    if (!madeTag)
        return;
    --mOpenTags;
    HtmlSystem* system = HtmlSystem::getSingletonPtr();
    if (!mContext || !mContext->currentTag || !system || !system->getLayouter())
        return;
    TagBase* tag = mContext->currentTag;
    system->getLayouter()->getHandler(tag->getClassInfo())->endTag(*mContext);
    mContext->currentTag = tag->getParent();
}

void HtmlParser::text(const std::u16string& text)
{
    HtmlSystem* system = HtmlSystem::getSingletonPtr();
    if (!mContext || !mContext->currentTag || !system || !system->getLayouter())
        return;
    std::size_t first = 0;
    while (first < text.size() && isTrimmed(text[first]))
        ++first;
    if (first == text.size())
        return;
    auto* tag = new TagText();
    tag->setParent(mContext->currentTag);
    tag->text = text;
    mContext->currentTag = tag;
    TagHandler* handler = system->getLayouter()->getHandler(tag->getClassInfo());
    handler->startTag(*mContext);
    handler->endTag(*mContext);
    mContext->currentTag = tag->getParent();
}
} // namespace Ogre
