#include "engine/canvas/html/HtmlSystem.h"

#include "engine/canvas/html/HtmlLayouter.h"
#include "engine/canvas/html/HtmlParser.h"
#include "engine/canvas/html/HtmlTagFactory.h"
#include "engine/canvas/html/HtmlTagHandlerA.h"
#include "engine/canvas/html/HtmlTagHandlerBr.h"
#include "engine/canvas/html/HtmlTagHandlerDiv.h"
#include "engine/canvas/html/HtmlTagHandlerEffect.h"
#include "engine/canvas/html/HtmlTagHandlerFilter.h"
#include "engine/canvas/html/HtmlTagHandlerFont.h"
#include "engine/canvas/html/HtmlTagHandlerImg.h"
#include "engine/canvas/html/HtmlTagHandlerInput.h"
#include "engine/canvas/html/HtmlTagHandlerMedia.h"
#include "engine/canvas/html/HtmlTagHandlerTable.h"
#include "engine/canvas/html/HtmlTagHandlerText.h"
#include "engine/canvas/html/TTagFactory.h"
#include "engine/canvas/html/TagA.h"
#include "engine/canvas/html/TagBr.h"
#include "engine/canvas/html/TagDiv.h"
#include "engine/canvas/html/TagEffect.h"
#include "engine/canvas/html/TagFilter.h"
#include "engine/canvas/html/TagFont.h"
#include "engine/canvas/html/TagImg.h"
#include "engine/canvas/html/TagInput.h"
#include "engine/canvas/html/TagMedia.h"
#include "engine/canvas/html/TagTable.h"
#include "engine/canvas/html/TagTd.h"
#include "engine/canvas/html/TagText.h"
#include "engine/canvas/html/TagTr.h"

#include <set>
#include <string>
#include <vector>

namespace Ogre
{
namespace
{
const char16_t* const ELEMENT_NAMES[] = {u"a",   u"br",    u"div", u"filter", u"font",   u"img",
                                         u"input", u"table", u"tr",  u"td",     u"effect", u"media"};
} // namespace

HtmlSystem* HtmlSystem::msSingleton = nullptr;

HtmlSystem::HtmlSystem()
{
    msSingleton = this;
}

HtmlSystem::~HtmlSystem()
{
    shutdown();
    if (msSingleton == this)
        msSingleton = nullptr;
}

void HtmlSystem::initialise()
{
    if (mParser)
        return;
    mParser = new HtmlParser();
    mLayouter = new HtmlLayouter();
    auto* table = new HtmlTagHandlerTable();
    mLayouter->registerHandler(TagA::getStaticClassInfo(), new HtmlTagHandlerA());
    mLayouter->registerHandler(TagFont::getStaticClassInfo(), new HtmlTagHandlerFont());
    mLayouter->registerHandler(TagImg::getStaticClassInfo(), new HtmlTagHandlerImg());
    mLayouter->registerHandler(TagTable::getStaticClassInfo(), table);
    mLayouter->registerHandler(TagTr::getStaticClassInfo(), table);
    mLayouter->registerHandler(TagTd::getStaticClassInfo(), table);
    mLayouter->registerHandler(TagText::getStaticClassInfo(), new HtmlTagHandlerText());
    mLayouter->registerHandler(TagDiv::getStaticClassInfo(), new HtmlTagHandlerDiv());
    mLayouter->registerHandler(TagFilter::getStaticClassInfo(), new HtmlTagHandlerFilter());
    mLayouter->registerHandler(TagBr::getStaticClassInfo(), new HtmlTagHandlerBr());
    mLayouter->registerHandler(TagInput::getStaticClassInfo(), new HtmlTagHandlerInput());
    mLayouter->registerHandler(TagEffect::getStaticClassInfo(), new HtmlTagHandlerEffect());
    mLayouter->registerHandler(TagMedia::getStaticClassInfo(), new HtmlTagHandlerMedia());

    mTagFactory = new HtmlTagFactory();
    TagFactoryProxy* factories[] = {new TTagFactory<TagA>(),      new TTagFactory<TagBr>(),
                                    new TTagFactory<TagDiv>(),    new TTagFactory<TagFilter>(),
                                    new TTagFactory<TagFont>(),   new TTagFactory<TagImg>(),
                                    new TTagFactory<TagInput>(),  new TTagFactory<TagTable>(),
                                    new TTagFactory<TagTr>(),     new TTagFactory<TagTd>(),
                                    new TTagFactory<TagEffect>(), new TTagFactory<TagMedia>()};
    for (std::size_t i = 0; i < sizeof(factories) / sizeof(factories[0]); ++i)
        delete mTagFactory->registerFactory(ELEMENT_NAMES[i], factories[i]);
}

void HtmlSystem::shutdown()
{
    if (mLayouter)
    {
        // The table handler serves three classes and is deleted once.
        std::set<TagHandler*> handlers;
        std::vector<const ClassInfo*> classes;
        for (const auto& entry : mLayouter->getHandlers())
            classes.push_back(entry.first);
        for (const ClassInfo* tagClass : classes)
            handlers.insert(mLayouter->unregisterHandler(tagClass));
        for (TagHandler* handler : handlers)
            delete handler;
    }
    if (mTagFactory)
    {
        for (const char16_t* name : ELEMENT_NAMES)
            delete mTagFactory->unregisterFactory(name);
    }
    delete mParser;
    delete mLayouter;
    delete mTagFactory;
    mParser = nullptr;
    mLayouter = nullptr;
    mTagFactory = nullptr;
}
} // namespace Ogre
