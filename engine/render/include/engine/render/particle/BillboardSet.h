#pragma once
#include <OgreBillboardSet.h>

namespace Ogre
{
namespace Ext
{
// OGRE's billboard set with a render offset: it sorts as if its squared distance to the
// camera were the offset larger (a negative offset brings it nearer).
class BillboardSet : public Ogre::BillboardSet
{
public:
    using Ogre::BillboardSet::BillboardSet;

    Real getSquaredViewDepth(const Camera* camera) const override;

    void setRenderOffset(Real offset) { mRenderOffset = offset; }
    Real getRenderOffset() const { return mRenderOffset; }

private:
    Real mRenderOffset = 0;
};
} // namespace Ext
} // namespace Ogre
