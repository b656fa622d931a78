#pragma once
#include <OgreScriptTranslator.h>

namespace Ogre
{
namespace Ext
{
// Translates a material script's texture unit with OGRE's own translator, after taking
// out the engine's "uv_anim" attribute (columns, rows, speed), which it then installs as
// the unit's grid animation.
class UVAnimTextureUnitTranslator : public ScriptTranslator
{
public:
    // builtin: OGRE's translator of texture units.
    void translate(ScriptCompiler* compiler, const AbstractNodePtr& node) override;
    void setBuiltin(ScriptTranslator* builtin) { mBuiltin = builtin; }

    static const char* const ATTRIBUTE;

private:
    ScriptTranslator* mBuiltin = nullptr;
};
} // namespace Ext
} // namespace Ogre
