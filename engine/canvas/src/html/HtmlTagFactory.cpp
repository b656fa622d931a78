#include "engine/canvas/html/HtmlTagFactory.h"

#include "engine/canvas/html/TagFactoryProxy.h"

namespace Ogre
{
HtmlTagFactory* HtmlTagFactory::msSingleton = nullptr;

HtmlTagFactory::HtmlTagFactory()
{
    msSingleton = this;
}

HtmlTagFactory::~HtmlTagFactory()
{
    for (auto& entry : mFactories)
        delete entry.second;
    mFactories.clear();
    if (msSingleton == this)
        msSingleton = nullptr;
}

TagFactoryProxy* HtmlTagFactory::registerFactory(const std::u16string& element, TagFactoryProxy* factory)
{
    auto found = mFactories.find(element);
    if (found == mFactories.end())
    {
        mFactories.emplace(element, factory);
        return nullptr;
    }
    TagFactoryProxy* old = found->second;
    found->second = factory;
    return old;
}

TagFactoryProxy* HtmlTagFactory::unregisterFactory(const std::u16string& element)
{
    auto found = mFactories.find(element);
    if (found == mFactories.end())
        return nullptr;
    TagFactoryProxy* factory = found->second;
    mFactories.erase(found);
    return factory;
}

TagBase* HtmlTagFactory::createTag(const std::u16string& element) const
{
    auto found = mFactories.find(element);
    return found == mFactories.end() || !found->second ? nullptr : found->second->createTag();
}
} // namespace Ogre
