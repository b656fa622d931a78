#pragma once

namespace Ogre
{
class HtmlLayouter;
class HtmlParser;
class HtmlTagFactory;
class TagHandler;

// The machinery every HTML document shares: the tag factories, the tag handlers and
// the one parser. The canvas system plug-in makes it and takes it down.
class HtmlSystem
{
public:
    HtmlSystem();
    virtual ~HtmlSystem();
    HtmlSystem(const HtmlSystem&) = delete;
    HtmlSystem& operator=(const HtmlSystem&) = delete;

    static HtmlSystem* getSingletonPtr() { return msSingleton; }

    void initialise();
    // Safe without initialise and twice.
    void shutdown();

    HtmlLayouter* getLayouter() const { return mLayouter; }
    HtmlParser* getParser() const { return mParser; }
    HtmlTagFactory* getTagFactory() const { return mTagFactory; }

private:
    static HtmlSystem* msSingleton;
    HtmlLayouter* mLayouter = nullptr;
    HtmlParser* mParser = nullptr;
    HtmlTagFactory* mTagFactory = nullptr;
};
} // namespace Ogre
