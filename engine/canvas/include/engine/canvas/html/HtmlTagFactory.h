#pragma once
#include <map>
#include <string>

namespace Ogre
{
class TagBase;
class TagFactoryProxy;

// The tag factories by element name (case-sensitive); owns those still registered.
class HtmlTagFactory
{
public:
    HtmlTagFactory();
    virtual ~HtmlTagFactory();
    HtmlTagFactory(const HtmlTagFactory&) = delete;
    HtmlTagFactory& operator=(const HtmlTagFactory&) = delete;

    static HtmlTagFactory* getSingletonPtr() { return msSingleton; }

    // Answers the factory it replaced (now the caller's), or null.
    TagFactoryProxy* registerFactory(const std::u16string& element, TagFactoryProxy* factory);
    TagFactoryProxy* unregisterFactory(const std::u16string& element);
    // Null when the name is not registered.
    TagBase* createTag(const std::u16string& element) const;
    bool isRegistered(const std::u16string& element) const { return mFactories.count(element) != 0; }

private:
    static HtmlTagFactory* msSingleton;
    std::map<std::u16string, TagFactoryProxy*> mFactories;
};
} // namespace Ogre
