#include "engine/render/particle/BillboardSet.h"

namespace Ogre
{
namespace Ext
{
Real BillboardSet::getSquaredViewDepth(const Camera* camera) const
{
    return Ogre::BillboardSet::getSquaredViewDepth(camera) + mRenderOffset;
}
} // namespace Ext
} // namespace Ogre
