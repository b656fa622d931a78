#include "engine/render/perf/PerfDumper.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/memory/EngineMemory.h"
#include "engine/core/memory/FMalloc.h"
#include "engine/core/name/OgreNameGlobalData.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/string/StringUtil.h"
#include "engine/render/resource/ResourceManager.h"
#include "engine/render/scene/EntityAdapter.h"
#include "engine/render/scene/NodeAdapter.h"
#include "engine/render/scene/SceneManager.h"
#include "engine/render/staticgeom/StaticGeometry.h"

#include <OgreEntity.h>
#include <OgreImage.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgrePixelFormat.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneNode.h>
#include <OgreStaticGeometry.h>
#include <OgreTagPoint.h>
#include <OgreTexture.h>
#include <OgreTextureManager.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Ogre
{
const char* const PerfDumper::DUMP_FOLDER = "dumpAll";
const char* const PerfDumper::RESOURCE_HEADER = "Name,Type,Origin,Loaded,UseCount,资源大小,load次数,引用时的调用堆栈";

namespace
{
const char* const LINE_END = "\r\n";

void makeFolder(const std::string& relative)
{
    std::error_code ignored;
    std::filesystem::create_directory(relative, ignored);
}

// Truncated, written as bytes: the line ends are the dumper's own.
std::ofstream openText(const std::string& relative)
{
    std::ofstream out(Ext::StringUtil::toLongPath(relative), std::ios::binary | std::ios::trunc);
    if (!out)
        engineLog(ENGINE_LOG_ERROR, "无法写入性能文件：[" + relative + "]");
    return out;
}

std::string indent(int depth)
{
    return std::string(static_cast<std::size_t>(depth > 0 ? depth : 0) * 4, ' ');
}

std::string folderOf(const std::string& sceneManagerName)
{
    return std::string(PerfDumper::DUMP_FOLDER) + "/" + PerfDumper::fileNamePiece(sceneManagerName);
}

// A copy of the manager's resources by handle, taken under the manager's lock: the walk
// itself then holds no lock while background loading goes on.
std::vector<ResourcePtr> snapshot(Ogre::ResourceManager& manager)
{
    std::vector<ResourcePtr> resources;
    if (auto* engineManager = dynamic_cast<Ext::ResourceManager*>(&manager))
    {
        std::lock_guard<std::recursive_mutex> lock(engineManager->getLock());
        for (const auto& entry : manager.getResourceIterator())
            resources.push_back(entry.second);
        return resources;
    }
    OGRE_LOCK_MUTEX(manager.OGRE_AUTO_MUTEX_NAME);
    for (const auto& entry : manager.getResourceIterator())
        resources.push_back(entry.second);
    return resources;
}

// The references a resource has beside the snapshot's own: OGRE's resource groups keep
// one more than the engine's tables, which is left out so that an idle resource reads
// the engine's count.
std::uint32_t useCount(const ResourcePtr& resource, Ogre::ResourceManager& manager)
{
    long count = resource.use_count() - 1;
    if (!dynamic_cast<Ext::ResourceManager*>(&manager) && ResourceGroupManager::getSingletonPtr() &&
        ResourceGroupManager::getSingleton().resourceGroupExists(resource->getGroup()))
        --count;
    return static_cast<std::uint32_t>(count > 0 ? count : 0);
}

// A static geometry's own report with the engine's mesh list after its header.
void writeStaticGeometryReport(Ogre::StaticGeometry& geometry, const std::string& path)
{
    try
    {
        geometry.dump(Ext::StringUtil::toLongPath(path));
    }
    catch (const Ogre::Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "静态几何体报告失败：[" + geometry.getName() + "] " + e.getDescription());
        return;
    }
    std::ifstream in(Ext::StringUtil::toLongPath(path), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    in.close();
    std::ofstream out = openText(path);
    bool listed = false;
    for (const std::string& line : lines)
    {
        out << line << LINE_END;
        if (listed || line.compare(0, 16, "Casts shadows?: ") != 0)
            continue;
        listed = true;
        auto* engineGeometry = dynamic_cast<Ext::StaticGeometry*>(&geometry);
        const std::size_t count = engineGeometry ? engineGeometry->getQueuedMeshes().size() : 0;
        out << LINE_END << "Mesh count: " << count << LINE_END << "Mesh List Begin :" << LINE_END;
        if (engineGeometry)
        {
            for (const auto& mesh : engineGeometry->getQueuedMeshes())
                out << mesh.meshName << LINE_END;
        }
        out << "Mesh List End.............................." << LINE_END;
    }
}
} // namespace

PerfDumper::PerfDumper()
{
    makeFolder(DUMP_FOLDER);
}

PerfDumper::~PerfDumper() = default;

std::string PerfDumper::fileNamePiece(const std::string& name)
{
    std::string piece;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        const char c = name[i];
        if (c == '/' || c == '\\')
            piece += '_';
        else if (c == '.' && i + 1 < name.size() && name[i + 1] == '.')
        {
            piece += "__";
            ++i;
        }
        else
            piece += c;
    }
    return piece;
}

std::string PerfDumper::quoteField(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string PerfDumper::escapeAttribute(const std::string& text)
{
    std::string escaped;
    for (char c : text)
    {
        switch (c)
        {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

void PerfDumper::dumpAll()
{
    dumpMemory();
    dumpOgreNames();
    dumpSceneManagers();
    dumpMeshs();
    dumpResources();
    dumpTextures();
}

void PerfDumper::dumpMemory()
{
    // The allocator chain writes its own report ("log/MemoryState.log" for the pools).
    getEngineAllocator()->dumpAllocations();
}

void PerfDumper::dumpOgreNames()
{
    OgreNameGlobalData::getSingleton().dumpNames();
}

void PerfDumper::dumpResources()
{
    ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr();
    if (!groups)
        return;
    OGRE_LOCK_MUTEX(groups->OGRE_AUTO_MUTEX_NAME);
    for (const auto& entry : groups->getResourceManagers())
    {
        Ogre::ResourceManager& manager = *entry.second;
        std::ofstream out = openText(std::string(DUMP_FOLDER) + "/RM_" + fileNamePiece(entry.first) + ".csv");
        out << RESOURCE_HEADER << LINE_END;
        for (const ResourcePtr& resource : snapshot(manager))
        {
            Ogre::ResourceManager* creator = resource->getCreator();
            out << quoteField(resource->getName()) << ','
                << quoteField(creator ? creator->getResourceType() : std::string()) << ','
                << quoteField(resource->getOrigin()) << ',' << (resource->isLoaded() ? 1 : 0) << ','
                << useCount(resource, manager) << ',' << static_cast<std::uint32_t>(resource->getSize()) << ",\"\""
                << LINE_END;
        }
    }
}

void PerfDumper::dumpMeshs()
{
    std::ofstream out = openText(std::string(DUMP_FOLDER) + "/Meshs.csv");
    out << "Name,SubMeshCount,Loaded" << LINE_END;
    if (!MeshManager::getSingletonPtr())
        return;
    for (const ResourcePtr& resource : snapshot(MeshManager::getSingleton()))
    {
        auto* mesh = static_cast<Mesh*>(resource.get());
        out << quoteField(mesh->getName()) << ',' << mesh->getNumSubMeshes() << ',' << (mesh->isLoaded() ? 1 : 0)
            << LINE_END;
    }
}

void PerfDumper::dumpTextures()
{
    const std::string folder = std::string(DUMP_FOLDER) + "/Textures";
    makeFolder(folder);
    {
        std::ofstream out = openText(std::string(DUMP_FOLDER) + "/Textures.csv");
        out << "Name,Width,Height,Mipmap,Format" << LINE_END;
        if (TextureManager::getSingletonPtr())
        {
            for (const ResourcePtr& resource : snapshot(TextureManager::getSingleton()))
            {
                auto* texture = static_cast<Texture*>(resource.get());
                out << quoteField(texture->getName()) << ',' << texture->getWidth() << ',' << texture->getHeight()
                    << ',' << texture->getNumMipmaps() << ',' << PixelUtil::getFormatName(texture->getFormat())
                    << LINE_END;
            }
        }
    }
    saveTextures(folder + "/");
}

std::uint32_t PerfDumper::saveTextures(const std::string& folder)
{
    if (!TextureManager::getSingletonPtr())
        return 0;
    std::uint32_t written = 0;
    for (const ResourcePtr& resource : snapshot(TextureManager::getSingleton()))
    {
        auto* texture = static_cast<Texture*>(resource.get());
        std::string name = texture->getName();
        for (char& c : name)
        {
            if (c == '/' || c == '\\')
                c = '_';
        }
        if (!texture->isLoaded())
            continue;
        try
        {
            Image source;
            texture->convertToImage(source);
            Image picture(PF_A8R8G8B8, source.getWidth(), source.getHeight());
            PixelUtil::bulkPixelConversion(source.getPixelBox(), picture.getPixelBox());
            picture.save(Ext::StringUtil::toLongPath(folder + name + ".tga"));
            ++written;
        }
        catch (const Ogre::Exception& e)
        {
            engineLog(ENGINE_LOG_ERROR, "纹理保存失败：[" + texture->getName() + "] " + e.getDescription());
        }
    }
    return written;
}

void PerfDumper::dumpSceneManagers()
{
    Root* root = Root::getSingletonPtr();
    if (!root)
        return;
    for (const auto& entry : root->getSceneManagers())
        dumpSceneManager(entry.second);
}

void PerfDumper::dumpSceneManager(SceneManager* sceneManager)
{
    if (!sceneManager)
        return;
    const std::string folder = folderOf(sceneManager->getName());
    makeFolder(folder);
    {
        std::ofstream out = openText(folder + "/Entities.csv");
        out << "Name,MeshFile" << LINE_END;
        for (const auto& entry : sceneManager->getMovableObjects(EntityFactory::FACTORY_TYPE_NAME))
        {
            auto* entity = static_cast<Entity*>(entry.second);
            out << quoteField(entity->getName()) << ',' << quoteField(entity->getMesh() ? entity->getMesh()->getName() : "")
                << LINE_END;
        }
    }
    if (Root* root = Root::getSingletonPtr())
    {
        for (const auto& factory : root->getMovableObjectFactories())
        {
            const String& type = factory.first;
            std::ofstream out = openText(folder + "/MO" + fileNamePiece(type) + ".csv");
            out << "Name,Type,Parent" << LINE_END;
            for (const auto& entry : sceneManager->getMovableObjects(type))
            {
                MovableObject* object = entry.second;
                Node* parent = object->getParentNode();
                out << quoteField(object->getName()) << ',' << quoteField(object->getMovableType()) << ','
                    << quoteField(parent ? parent->getName() : std::string()) << LINE_END;
            }
            out << LINE_END;
        }
    }
    // OGRE keeps its list of static geometry protected: the engine's scene manager
    // lists what it made.
    if (auto* engineManager = dynamic_cast<Ext::SceneManager*>(sceneManager))
    {
        const auto& geometries = engineManager->getEngineStaticGeometries();
        if (!geometries.empty())
            makeFolder(folder + "/StaticGeometry");
        for (const auto& entry : geometries)
            writeStaticGeometryReport(*entry.second,
                                      folder + "/StaticGeometry/StaticGeometry_" + fileNamePiece(entry.first) + ".log");
    }
    std::ofstream out = openText(folder + "/Nodes.xml");
    out << "<?xml version=\"1.0\" encoding=\"GBK\"?>" << LINE_END << "<Nodes>" << LINE_END;
    const int count = dumpSceneNode(out, sceneManager->getRootSceneNode(), 0);
    out << "<Count>" << count << "</Count>" << LINE_END << "</Nodes>" << LINE_END;
}

int PerfDumper::dumpSceneNode(std::ostream& out, Node* node, int depth)
{
    if (!node)
        return 0;
    out << indent(depth) << "<SceneNode";
    writeProperties(out, "Node", Ext::NodeAdapter::of(node));
    out << ">" << LINE_END;
    if (auto* sceneNode = dynamic_cast<Ogre::SceneNode*>(node))
    {
        if (!sceneNode->getAttachedObjects().empty())
        {
            out << indent(depth + 1) << "<MovableObjects>" << LINE_END;
            for (MovableObject* object : sceneNode->getAttachedObjects())
                dumpMovableObject(out, object, depth + 2);
            out << indent(depth + 1) << "</MovableObjects>" << LINE_END;
        }
    }
    int count = 1;
    for (Node* child : node->getChildren())
        count += dumpSceneNode(out, child, depth + 1);
    out << indent(depth) << "</SceneNode>" << LINE_END;
    return count;
}

void PerfDumper::dumpMovableObject(std::ostream& out, MovableObject* object, int depth)
{
    if (!object)
        return;
    if (auto* entity = dynamic_cast<Entity*>(object))
    {
        dumpEntity(out, entity, depth);
        return;
    }
    out << indent(depth) << "<MovalbeObject Name=\"" << escapeAttribute(object->getName()) << "\" Type=\""
        << escapeAttribute(object->getMovableType()) << "\"/>" << LINE_END;
}

void PerfDumper::dumpEntity(std::ostream& out, Entity* entity, int depth)
{
    Ext::EntityAdapter* adapter = Ext::EntityAdapter::of(entity);
    out << indent(depth) << "<Entity";
    writeProperty(out, "Name", adapter);
    writeProperties(out, "Entity", adapter);
    out << ">" << LINE_END;
    for (MovableObject* attached : entity->getAttachedObjects())
        dumpTagPoint(out, attached->getParentNode(), depth + 1);
    out << indent(depth) << "</Entity>" << LINE_END;
}

void PerfDumper::dumpTagPoint(std::ostream& out, Node* tagPoint, int depth)
{
    if (!tagPoint)
        return;
    out << indent(depth) << "<TagPoint";
    writeProperties(out, "Node", Ext::NodeAdapter::of(tagPoint));
    out << ">" << LINE_END;
    if (auto* tag = dynamic_cast<TagPoint*>(tagPoint))
        dumpMovableObject(out, tag->getChildObject(), depth + 1);
    out << indent(depth) << "</TagPoint>" << LINE_END;
}

void PerfDumper::writeProperties(std::ostream& out, const char* className, OgreObject* object)
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    PropertySet* set = system ? system->getPropertySet(TOgreName(className)) : nullptr;
    if (!set)
        return;
    for (Property* property : set->getProperties())
        writeProperty(out, property->getName().toString(), object);
}

void PerfDumper::writeProperty(std::ostream& out, const std::string& name, OgreObject* object)
{
    std::string value;
    if (!object || !object->getPropertyByPath(name, value))
        value.clear();
    out << ' ' << name << "=\"" << escapeAttribute(value) << '"';
}
} // namespace Ogre
