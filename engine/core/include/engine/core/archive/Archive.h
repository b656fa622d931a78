#pragma once
#include "engine/core/archive/FileInfo.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/DataStream.h"

#include <OgreArchive.h>

#include <cstdint>
#include <string>

namespace Ogre
{
namespace Ext
{
// An archive of the engine: OGRE's Archive (so OGRE's resource groups can hold it)
// that is also a reflected object named by the archive name, opens and tests files by
// engine name and walks its files with a visitor. Engine archives match file names
// without regard to letter case.
class Archive : public Ogre::Archive, public OgreObject
{
    OGRE_DECLARE_CLASS(Archive)

public:
    class Visitor
    {
    public:
        virtual ~Visitor() = default;
        // True to go on with the next file.
        virtual bool visit(const FileInfo& info) = 0;
    };

    // The name is the path given to the resource group manager.
    Archive(const std::string& name, const std::string& type);
    ~Archive() override;

    // Both bases bring allocation operators; archives use the engine allocator.
    static void* operator new(std::size_t size) { return OgreObject::operator new(size); }
    static void operator delete(void* block) noexcept { OgreObject::operator delete(block); }

    // The archive name as an engine name; getPath gives the text it was made with.
    const TOgreName& getName() const { return OgreObject::getName(); }
    const std::string& getPath() const { return Ogre::Archive::mName; }
    const TOgreName& getTypeName() const { return mTypeName; }

    using Ogre::Archive::exists;
    using Ogre::Archive::load;
    using Ogre::Archive::open;
    using OgreObject::load;

    // The file of that name; raises when the archive cannot open it.
    virtual DataStreamPtr open(const TOgreName& name, bool readOnly = true) const = 0;
    virtual bool exists(const TOgreName& name) const = 0;
    // Calls the visitor for each file until it returns false; by default over
    // listFileInfo (recursive, files only).
    virtual void visit(Visitor& visitor) const;

    // OGRE's text forms go through the engine names.
    Ogre::DataStreamPtr open(const String& filename, bool readOnly = true) const override;
    bool exists(const String& filename) const override;
    // Raise OGRE's not-implemented error, as archives that cannot write do.
    Ogre::DataStreamPtr create(const String& filename) override;
    void remove(const String& filename) override;

protected:
    // The text as a name for a lookup: unknown texts are not entered in the pool.
    static TOgreName lookupName(const String& text);

private:
    TOgreName mTypeName;
};
} // namespace Ext
} // namespace Ogre
