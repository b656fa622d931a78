#pragma once
#include "engine/scene2d/resource/ThreeDObjectResource.h"

namespace Ogre
{
// An effect shown in the 2D scene, by the type of its definition.
class EffectObjectResource : public ThreeDObjectResource
{
    OGRE_DECLARE_CLASS(EffectObjectResource)

public:
    EffectObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                         bool isManual = false, ManualResourceLoader* loader = nullptr);
    ~EffectObjectResource() override;

    void saveContent(Ext::StreamSerialiser& serialiser) override;
    void loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion = NEWEST_LAYOUT) override;
    bool copyValues(ObjectResource& other) const override;
    const ClassInfo* getInstanceClass() const override;
    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;
    void collectReferencedFiles(NameSet& names) override;

    // Null while no definition is held (none without the effect library).
    const ResourcePtr& getEffectDefine() const { return mEffectDefine; }
    const TOgreName& getEffectType() const { return mEffectType; }
    void setEffectType(const TOgreName& type) { mEffectType = type; }

    static void definePropertySet();

protected:
    void loadImpl() override;
    void unloadImpl() override;
    size_t calculateSize() const override;

private:
    ResourcePtr mEffectDefine;
    TOgreName mEffectType;
};
} // namespace Ogre
