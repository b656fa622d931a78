#pragma once
#include "engine/render/resource/Resource.h"

namespace Ogre
{
class EObject;

// A model file's tree kept as a template; callers always get copies.
class EObjectResource : public Ext::Resource
{
    OGRE_DECLARE_CLASS(EObjectResource)

public:
    explicit EObjectResource(const TOgreName& name = TOgreName());
    EObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle);
    // Destroys the template tree, children before their parents.
    ~EObjectResource() override;

    // Takes a tree apart and destroys its objects through their factories, descendants
    // before their parents.
    static void destroyTree(EObject* root);

    EObject* getRoot() const { return mRoot; }
    // Takes the tree and marks every object of it as template.
    void setRoot(EObject* root);

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;
    bool postLoad(Stream& stream, Linker* linker) override;
    bool addToStream(Stream& stream, std::uint8_t include) override;

protected:
    void loadImpl() override {}
    void unloadImpl() override {}
    size_t calculateSize() const override { return 0; }

private:
    EObject* mRoot = nullptr;
};
} // namespace Ogre
