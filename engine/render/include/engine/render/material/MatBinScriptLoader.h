#pragma once
#include <OgreScriptLoader.h>

namespace Ogre
{
namespace Ext
{
// Reads ".matbin" files, binary materials saved as object graphs: every material
// entry of the file joins the material manager under its name; a name the manager has
// already is dropped quietly. Registered with the resource group manager beside the
// material manager's script parsing, at the material manager's loading order.
class MatBinScriptLoader : public ScriptLoader
{
public:
    MatBinScriptLoader();
    ~MatBinScriptLoader() override;

    const StringVector& getScriptPatterns() const override { return mPatterns; }
    void parseScript(Ogre::DataStreamPtr& stream, const String& groupName) override;
    Real getLoadingOrder() const override { return 100.0f; }

    void install();
    void uninstall();

    // The number of materials the stream added.
    static std::size_t load(const Ogre::DataStreamPtr& stream);

private:
    StringVector mPatterns;
    bool mInstalled = false;
};
} // namespace Ext
} // namespace Ogre
