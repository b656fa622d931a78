#pragma once
// A resource folder of scene files for one test: files are written first, then the
// folder becomes a resource location.
#include "../block/SceneStub.h"

#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreResourceGroupManager.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

struct SceneFolder : SceneFixture
{
    SceneFolder()
    {
        char pattern[] = "/tmp/korv-scene2d-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~SceneFolder() { std::system(("rm -rf '" + folder + "'").c_str()); }

    void write(const std::string& name, const std::function<void(Ogre::Ext::StreamSerialiser&)>& body)
    {
        Ogre::DataStreamPtr data(new Ogre::DynamicMemoryDataStream(256));
        {
            Ogre::Ext::StreamSerialiser serialiser(data);
            body(serialiser);
        }
        writeBytes(name, data->getAsString());
    }

    void writeBytes(const std::string& name, const std::string& bytes)
    {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out << bytes;
    }

    void open()
    {
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "General");
        Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("General");
    }

    std::string folder;
};
