#pragma once
#include "engine/render/script/UVAnimTextureUnitTranslator.h"

#include <OgreScriptTranslator.h>

namespace Ogre
{
namespace Ext
{
// Gives the script compiler the engine's texture-unit translator; every other object
// goes to OGRE's translators. Installed with the script compiler manager, which asks
// the managers added last first.
class UVAnimTranslatorManager : public ScriptTranslatorManager
{
public:
    ScriptTranslator* getTranslator(const AbstractNodePtr& node) override;

    void install();
    void uninstall();

private:
    UVAnimTextureUnitTranslator mTranslator;
    bool mDelegating = false;
    bool mInstalled = false;
};
} // namespace Ext
} // namespace Ogre
