#include "ContainerTestTypes.h"

namespace ContainerTestTypes
{
std::vector<std::string> Part::destroyed;

OGRE_IMPLEMENT_CLASS(Part, "ContainerTestPart", &Ogre::OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(Other, "ContainerTestOther", &Ogre::OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(Record, "ContainerTestRecord", &Ogre::OgreObject::msClassInfo);

ScopedFactories::ScopedFactories()
{
    Part::destroyed.clear();
    Ogre::OgreObject::registerOgreFactory(Part::getStaticClassInfo(), new Ogre::TObjectFactory<Part>);
    Ogre::OgreObject::registerOgreFactory(Other::getStaticClassInfo(), new Ogre::TObjectFactory<Other>);
}

ScopedFactories::~ScopedFactories()
{
    Ogre::OgreObject::destroyFactory(Part::getStaticClassInfo());
    Ogre::OgreObject::destroyFactory(Other::getStaticClassInfo());
}
} // namespace ContainerTestTypes
