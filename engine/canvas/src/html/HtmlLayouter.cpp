#include "engine/canvas/html/HtmlLayouter.h"

#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/canvas/html/TagBase.h"

namespace Ogre
{
void HtmlLayouter::registerHandler(const ClassInfo* tagClass, TagHandler* handler)
{
    mHandlers.emplace(tagClass, handler);
}

TagHandler* HtmlLayouter::unregisterHandler(const ClassInfo* tagClass)
{
    auto found = mHandlers.find(tagClass);
    if (found == mHandlers.end())
        return nullptr;
    TagHandler* handler = found->second;
    mHandlers.erase(found);
    return handler;
}

TagHandler* HtmlLayouter::getHandler(const ClassInfo* tagClass)
{
    auto found = mHandlers.find(tagClass);
    return found == mHandlers.end() || !found->second ? &mDefaultHandler : found->second;
}

void HtmlLayouter::buildCells(TagBase* tag, HtmlBuildContext& context)
{
    // Tag trees come only from the parser, whose nesting bound keeps this shallow.
    TagHandler* handler = getHandler(tag->getClassInfo());
    context.currentTag = tag;
    handler->startTag(context);
    for (TagBase* child = tag->getFirstChild(); child; child = child->getNextSibling())
        buildCells(child, context);
    context.currentTag = tag;
    handler->endTag(context);
}

void HtmlLayouter::buildCellsFromRoot(HtmlBuildContext& context)
{
    if (!context.rootTag)
        return;
    context.currentTag = context.rootTag;
    buildCells(context.rootTag, context);
}
} // namespace Ogre
