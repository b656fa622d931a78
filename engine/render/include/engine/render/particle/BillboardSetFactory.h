#pragma once
#include <OgreBillboardSet.h>

namespace Ogre
{
namespace Ext
{
// Makes the engine's billboard sets for OGRE's type "BillboardSet"; install puts it in
// place of OGRE's factory, uninstall puts OGRE's back.
class BillboardSetFactory : public Ogre::BillboardSetFactory
{
public:
    void install();
    void uninstall();

protected:
    MovableObject* createInstanceImpl(const String& name, const NameValuePairList* params) override;

private:
    MovableObjectFactory* mReplaced = nullptr;
};
} // namespace Ext
} // namespace Ogre
