#pragma once
#include "engine/render/resource/Resource.h"

namespace Ogre
{
class Overlay;

// An overlay template of a script: holds the prototype that live overlays copy.
// Loading does nothing: the script parser builds the prototype.
class OverlayResource : public Ext::Resource
{
    OGRE_DECLARE_CLASS(OverlayResource)

public:
    OverlayResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle, bool isManual = false,
                    ManualResourceLoader* loader = nullptr);
    ~OverlayResource() override;

    Overlay* getPrototype() const { return mPrototype; }
    // Takes ownership; a former prototype is deleted.
    void setPrototype(Overlay* prototype);

    using Ext::Resource::load;
    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;
    bool addToStream(Stream& stream, std::uint8_t include) override;
    bool postLoad(Stream& stream, Linker* linker) override;

protected:
    void loadImpl() override {}
    void unloadImpl() override {}
    size_t calculateSize() const override { return 0; }

private:
    Overlay* mPrototype = nullptr;
};
} // namespace Ogre
