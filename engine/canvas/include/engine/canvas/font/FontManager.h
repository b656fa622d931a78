#pragma once
#include "engine/canvas/font/Font.h"
#include "engine/render/resource/ResourceManager.h"

#include <OgreDataStream.h>

namespace Ogre
{
// The resources of type "Font", declared in "*.fontdef" scripts.
class FontManager : public Ext::ResourceManager
{
public:
    FontManager();
    ~FontManager() override;

    static FontManager* getSingletonPtr() { return msSingleton; }

    const StringVector& getScriptPatterns() const override { return mScriptPatterns; }
    Real getLoadingOrder() const override { return mLoadOrder; }
    // Never stops at a bad line; a font of an unknown kind raises from createImpl.
    void parseScript(DataStreamPtr& stream, const String& groupName) override;

    Font::FontPtr getFont(const TOgreName& name);

protected:
    Ext::Resource* createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                              ManualResourceLoader* loader, const NameValuePairList* params) override;

private:
    void parseAttribute(const String& line, Font* font);

    static FontManager* msSingleton;
};
} // namespace Ogre
