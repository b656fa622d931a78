#include "engine/scene2d/instance/ImageObjectHitTestUserData.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/sprite/ISprite.h"

namespace Ogre
{
void ImageObjectHitTestUserData::destroyLine(ISprite* line)
{
    const Any& user = line->getUserAny();
    if (user.has_value() && user.type() == typeid(ImageObjectHitTestUserData*))
    {
        auto* data = any_cast<ImageObjectHitTestUserData*>(user);
        if (castFrom(data))
            delete data;
    }
    line->getCanvas()->destroySprite(line);
}
} // namespace Ogre
