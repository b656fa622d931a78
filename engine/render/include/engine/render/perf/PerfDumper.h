#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

namespace Ogre
{
class Entity;
class MovableObject;
class Node;
class SceneManager;
class OgreObject;
class TagPoint;

// Writes snapshots of the engine's state below "dumpAll" in the current folder, for
// performance and memory analysis: the resources of every resource manager, the meshes,
// the textures (a table and TGA pictures) and, per scene manager, its entities, its
// movable objects by type, its static-geometry reports and its scene-node tree. The
// display layer's debug commands build one on the stack per command. Text files are GBK
// with CR LF line ends; tools read them, so their names and columns are fixed.
class PerfDumper
{
public:
    static const char* const DUMP_FOLDER; // "dumpAll"
    static const char* const RESOURCE_HEADER;

    // Creates "dumpAll" (an existing folder is fine).
    PerfDumper();
    virtual ~PerfDumper();

    // The memory report, the name pool, the scene managers, meshes, resources, textures.
    void dumpAll();
    void dumpTextures();
    void dumpMemory();
    void dumpOgreNames();
    void dumpSceneManagers();
    void dumpMeshs();
    void dumpResources();
    // These write nothing: the folder is all.
    void dumpOgreObjects() {}
    void dumpSounds() {}

    void dumpSceneManager(SceneManager* sceneManager);
    // Returns the number of scene nodes written through child links.
    int dumpSceneNode(std::ostream& out, Node* node, int depth);
    void dumpMovableObject(std::ostream& out, MovableObject* object, int depth);
    void dumpEntity(std::ostream& out, Entity* entity, int depth);
    void dumpTagPoint(std::ostream& out, Node* tagPoint, int depth);
    // The attributes of the class's own properties, valued on object.
    void writeProperties(std::ostream& out, const char* className, OgreObject* object);
    void writeProperty(std::ostream& out, const std::string& name, OgreObject* object);

    // Every loaded texture of OGRE's texture manager as folder + name (separators turned
    // into '_') + ".tga", 32 bits a pixel; unloaded textures are skipped. Returns the
    // number written; a texture that cannot be read back or saved is logged and skipped.
    static std::uint32_t saveTextures(const std::string& folder);

    // A name as one file-name piece: separators and ".." replaced, so it stays in its folder.
    static std::string fileNamePiece(const std::string& name);
    // A CSV field in double quotes, quotes inside doubled.
    static std::string quoteField(const std::string& text);
    // An XML attribute value with its markup characters as entities.
    static std::string escapeAttribute(const std::string& text);
};
} // namespace Ogre
