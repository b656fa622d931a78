#pragma once
#include <OgreSceneManager.h>

namespace Ogre
{
namespace Ext
{
// Makes the engine's scene managers for a type name ("NewLife" by default); the
// engine's root makes its generic scene managers through it rather than OGRE's default
// factory.
class SceneManagerFactory : public Ogre::SceneManagerFactory
{
public:
    explicit SceneManagerFactory(const String& typeName = "NewLife");

    Ogre::SceneManager* createInstance(const String& instanceName) override;
    void destroyInstance(Ogre::SceneManager* instance) override;

protected:
    void initMetaData() const override;

private:
    String mTypeName;
};
} // namespace Ext
} // namespace Ogre
