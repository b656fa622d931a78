#include "engine/render/effect/TextureEffect.h"

#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreControllerManager.h>

namespace Ogre
{
TextureEffect::TextureEffect(const TOgreName& name) : OgreObject(name)
{
}

TextureEffect::~TextureEffect()
{
    removeController();
}

void TextureEffect::createPropertySet()
{
    Ext::RenderPropertySetBuilder<TextureEffect>("TextureEffect", "OgreObject").registerSet();
}

void TextureEffect::attachToTextureUnit(TextureUnitState*)
{
}

void TextureEffect::removeController()
{
    if (!mController)
        return;
    if (ControllerManager* manager = ControllerManager::getSingletonPtr())
        manager->destroyController(mController);
    mController = nullptr;
}

bool TextureEffect::applyToRenderSystem(RenderSystem*, std::size_t)
{
    return false;
}

std::int32_t TextureEffect::getTexCoordCalcMethod() const
{
    return 0;
}

void TextureEffect::stop()
{
    removeController();
}

void TextureEffect::copyPropertiesTo(TextureEffect* other) const
{
    if (other)
        copyProperties(other);
}

TextureEffect* TextureEffect::cloneEffect() const
{
    OgreObject* made = hasFactory(getClassInfo()->getName()) ? createObject(getClassInfo()->getName(), mName) : nullptr;
    TextureEffect* copy = made && made->isKindOf(&msClassInfo) ? static_cast<TextureEffect*>(made) : nullptr;
    if (!copy)
    {
        if (made)
            destroyObject(made);
        return nullptr;
    }
    copyPropertiesTo(copy);
    return copy;
}
} // namespace Ogre
