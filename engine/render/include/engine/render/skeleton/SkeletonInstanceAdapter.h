#pragma once
#include "engine/render/skeleton/SkeletonAdapter.h"

#include <list>

namespace Ogre
{
class SkeletonInstance;

namespace Ext
{
// The reflected form of an entity's skeleton instance ("SkeletonInstance", under
// "Skeleton"); master is the skeleton it was made from (OGRE keeps it private).
class SkeletonInstanceAdapter : public SkeletonAdapter
{
    OGRE_DECLARE_CLASS(SkeletonInstanceAdapter)

public:
    SkeletonInstanceAdapter(SkeletonInstance* instance, Skeleton* master);

    static SkeletonInstanceAdapter* of(SkeletonInstance* instance, Skeleton* master, const void* group);
    static void createPropertySet();

    SkeletonInstance& getInstance() const;
    Skeleton* getMaster() const { return mMaster; }
    void refreshChildren() override;

    std::list<OgreObject*> mTagPoints;

private:
    Skeleton* mMaster;
};
} // namespace Ext
} // namespace Ogre
