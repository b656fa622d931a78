#pragma once
#include "engine/scene2d/block/DynamicBlock.h"
#include "engine/scene2d/resource/IObjectResource.h"

#include <memory>

namespace Ogre
{
// The base of the object resources: it owns the dynamic block and carries the content
// through object-graph streams (the object's record, then its content).
class ObjectResource : public IObjectResource
{
    OGRE_DECLARE_CLASS(ObjectResource)

public:
    ObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle, bool isManual = false,
                   ManualResourceLoader* loader = nullptr);
    ~ObjectResource() override;

    using Ext::Resource::load;
    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

    IDynamicBlock* getDynamicBlock() override { return mDynamicBlock.get(); }
    void saveContent(Ext::StreamSerialiser& serialiser) override;
    void loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion = NEWEST_LAYOUT) override;
    void copyTo(const ResourcePtr& target) override;
    // Copies into another resource of this class; false (nothing copied) for another class.
    virtual bool copyValues(ObjectResource& other) const;

    // The property sets of every object resource class, in their order.
    static void definePropertySets();
    static void undefinePropertySets();

protected:
    void loadImpl() override {}
    void unloadImpl() override {}
    size_t calculateSize() const override { return 0; }

    std::unique_ptr<DynamicBlock> mDynamicBlock;
};
} // namespace Ogre
