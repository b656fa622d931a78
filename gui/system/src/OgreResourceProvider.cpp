#include "gui/system/OgreResourceProvider.h"

#include "engine/core/archive/BaseResourceGroupManager.h"

#include <CEGUI/Exceptions.h>
#include <CEGUI/Logger.h>

#include <OgreException.h>

namespace CEGUI {
namespace Ext {

void OgreResourceProvider::loadRawDataContainer(const String& filename, RawDataContainer& output,
                                                const String& resourceGroup)
{
    Ogre::BaseResourceGroupManager* files = Ogre::BaseResourceGroupManager::getSingletonPtr();
    if (!files)
        CEGUI_THROW(FileIOException("OgreResourceProvider::loadRawDataContainer: no engine resource locations for '" +
                                    filename + "'"));
    Ogre::Ext::DataStreamPtr stream;
    try {
        stream = files->openResource(filename.c_str());
    } catch (const Ogre::Exception& e) {
        CEGUI_THROW(FileIOException("OgreResourceProvider::loadRawDataContainer: " + String(e.getDescription()) +
                                    " (group '" + resourceGroup + "')"));
    }
    if (!stream)
        CEGUI_THROW(FileIOException("OgreResourceProvider::loadRawDataContainer: cannot open '" + filename + "'"));
    const size_t size = stream->size();
    uint8* buffer = CEGUI_NEW_ARRAY_PT(uint8, size + 1, RawDataContainer);
    const size_t read = size ? stream->read(buffer, size) : 0;
    buffer[read] = 0;
    output.setData(buffer);
    output.setSize(read);
}

void OgreResourceProvider::unloadRawDataContainer(RawDataContainer& data)
{
    data.release();
}

size_t OgreResourceProvider::getResourceGroupFileNames(std::vector<String>& out_vec, const String& file_pattern,
                                                       const String&)
{
    Ogre::BaseResourceGroupManager* files = Ogre::BaseResourceGroupManager::getSingletonPtr();
    if (!files)
        return 0;
    size_t added = 0;
    if (Ogre::StringVectorPtr names = files->findResourceNames(file_pattern.c_str())) {
        for (const Ogre::String& name : *names) {
            out_vec.push_back(String(name));
            ++added;
        }
    }
    return added;
}

}  // namespace Ext
}  // namespace CEGUI
