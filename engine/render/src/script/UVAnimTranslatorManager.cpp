#include "engine/render/script/UVAnimTranslatorManager.h"

#include <OgreScriptCompiler.h>

namespace Ogre
{
namespace Ext
{
ScriptTranslator* UVAnimTranslatorManager::getTranslator(const AbstractNodePtr& node)
{
    if (mDelegating || !node || node->type != ANT_OBJECT)
        return nullptr;
    const auto* object = static_cast<const ObjectAbstractNode*>(node.get());
    if (object->id != ID_TEXTURE_UNIT)
        return nullptr;
    // OGRE's own translator for the same node, found with this manager stepping aside.
    mDelegating = true;
    ScriptTranslator* builtin = ScriptCompilerManager::getSingleton().getTranslator(node);
    mDelegating = false;
    if (!builtin)
        return nullptr;
    mTranslator.setBuiltin(builtin);
    return &mTranslator;
}

void UVAnimTranslatorManager::install()
{
    if (mInstalled)
        return;
    ScriptCompilerManager::getSingleton().addTranslatorManager(this);
    mInstalled = true;
}

void UVAnimTranslatorManager::uninstall()
{
    if (!mInstalled)
        return;
    if (ScriptCompilerManager* manager = ScriptCompilerManager::getSingletonPtr())
        manager->removeTranslatorManager(this);
    mInstalled = false;
}
} // namespace Ext
} // namespace Ogre
