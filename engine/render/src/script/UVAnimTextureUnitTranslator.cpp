#include "engine/render/script/UVAnimTextureUnitTranslator.h"

#include "engine/render/material/MaterialManagerSettings.h"
#include "engine/render/material/TextureUnitStateAdapter.h"

#include <OgreScriptCompiler.h>
#include <OgreTextureUnitState.h>

#include <vector>

namespace Ogre
{
namespace Ext
{
const char* const UVAnimTextureUnitTranslator::ATTRIBUTE = "uv_anim";

void UVAnimTextureUnitTranslator::translate(ScriptCompiler* compiler, const AbstractNodePtr& node)
{
    auto* object = static_cast<ObjectAbstractNode*>(node.get());
    std::vector<AbstractNodePtr> attributes;
    bool biasGiven = false;
    for (auto it = object->children.begin(); it != object->children.end();)
    {
        if ((*it)->type == ANT_PROPERTY && static_cast<PropertyAbstractNode*>(it->get())->name == "mipmap_bias")
            biasGiven = true;
        if ((*it)->type == ANT_PROPERTY && static_cast<PropertyAbstractNode*>(it->get())->name == ATTRIBUTE)
        {
            attributes.push_back(*it);
            it = object->children.erase(it);
        }
        else
            ++it;
    }
    if (mBuiltin)
        mBuiltin->translate(compiler, node);
    TextureUnitState* unit = nullptr;
    if (object->context.has_value())
        unit = any_cast<TextureUnitState*>(object->context);
    // A unit the script gives no bias takes the material manager's default, as every new unit does.
    if (unit && !biasGiven)
        unit->setTextureMipmapBias(MaterialManagerSettings::getDefaultMipmapBias());
    if (attributes.empty())
        return;
    TextureUnitStateAdapter* adapter = unit ? TextureUnitStateAdapter::of(unit) : nullptr;
    for (const AbstractNodePtr& attribute : attributes)
    {
        auto* property = static_cast<PropertyAbstractNode*>(attribute.get());
        std::vector<float> values;
        if (property->values.size() != 3 || !getVector(property->values.begin(), property->values.end(), values, 3))
        {
            compiler->addError(ScriptCompiler::CE_INVALIDPARAMETERS, property->file, property->line,
                               "Bad uv_anim attribute, wrong number of parameters (expected 3)");
            continue;
        }
        if (adapter)
            adapter->setUVAnimation(0, -1, static_cast<std::int32_t>(values[0]), static_cast<std::int32_t>(values[1]),
                                    values[2]);
    }
}
} // namespace Ext
} // namespace Ogre
