#pragma once
#include <OgreResource.h>

#include <memory>

namespace Ogre
{
class DDSLinkFile;
class IDDSLinkTextureFill;

namespace Ext
{
// The manual loader of one texture declared by a DDS link: it owns the link, and its
// load hands texture and link to the fill the render system's side has set.
class DDSLinkTextureLoader : public ManualResourceLoader
{
public:
    // Destroys a link through its class's factory.
    struct LinkDeleter
    {
        void operator()(DDSLinkFile* link) const;
    };
    using LinkPtr = std::unique_ptr<DDSLinkFile, LinkDeleter>;

    explicit DDSLinkTextureLoader(LinkPtr link);
    ~DDSLinkTextureLoader() override;

    DDSLinkFile& getLink() const { return *mLink; }

    // Raises (logged) when no fill is set.
    void loadResource(Ogre::Resource* resource) override;

    static void setFill(IDDSLinkTextureFill* fill);
    static IDDSLinkTextureFill* getFill();

private:
    LinkPtr mLink;
};
} // namespace Ext
} // namespace Ogre
