#pragma once
#include "engine/canvas/html/TagDefaultHandler.h"

#include <map>

namespace Ogre
{
class ClassInfo;
class TagBase;
class TagHandler;

// The tag handlers by exact tag class; the registrant owns them.
class HtmlLayouter
{
public:
    HtmlLayouter() = default;
    virtual ~HtmlLayouter() = default;

    // An existing registration stays.
    void registerHandler(const ClassInfo* tagClass, TagHandler* handler);
    TagHandler* unregisterHandler(const ClassInfo* tagClass);
    // The default handler when the class has none.
    TagHandler* getHandler(const ClassInfo* tagClass);
    // Runs the handlers over the tag and its subtree as a parse would.
    void buildCells(TagBase* tag, HtmlBuildContext& context);
    void buildCellsFromRoot(HtmlBuildContext& context);
    // The registered classes, for shutdown.
    const std::map<const ClassInfo*, TagHandler*>& getHandlers() const { return mHandlers; }

private:
    std::map<const ClassInfo*, TagHandler*> mHandlers;
    TagDefaultHandler mDefaultHandler;
};
} // namespace Ogre
