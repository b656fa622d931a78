#pragma once
#include <OgreRoot.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class BaseRoot;
class ObjectFactory;

namespace Ext
{
class MovableObjectFactory;
struct RootTableRow;

// Brings the engine's base services up before OGRE's root exists and takes them down
// after it is gone (a base class constructed first).
class RootBaseServices
{
protected:
    explicit RootBaseServices(const std::string& logFileName);
    ~RootBaseServices();

    std::unique_ptr<BaseRoot> mOwnedBaseRoot; // null when the base root existed already
};

// OGRE's root with the engine's start: the base root first, then OGRE's managers, the
// work queue "Root" (one worker, 10 ms of responses a frame), the FreeImage codec,
// OGRE's movable-object factories as object factories, and the rows of the render layer's table (managers, property sets,
// object factories); the plug-in message channel; named frame listeners; the network
// file system's update in every frame. OGRE's ~Root is not virtual: delete it as this
// class.
class Root : private RootBaseServices, public Ogre::Root
{
public:
    static const char* const WORK_QUEUE_NAME; // "Root"
    static constexpr unsigned long RESPONSE_TIME_LIMIT_MS = 10;

    Root(const String& pluginFileName, const String& configFileName, const String& logFileName);
    ~Root();

    static Root* getEngineSingletonPtr();

    // Offers the message to the installed engine plug-ins in installation order; the first
    // that accepts ends the walk. When none accepts and result is given, appends
    // "没有任何插件接受消息：" + name + value to it.
    bool sendPluginMessage(const String& name, const String& value, String* result);

    using Ogre::Root::addFrameListener;
    // False (and nothing added) when the name is taken by another listener.
    bool addFrameListener(FrameListener* listener, const String& name);
    // Also forgets the listener's name.
    void removeFrameListener(FrameListener* listener);
    FrameListener* getFrameListener(const String& name) const;

    // The object-model face of one of OGRE's movable-object factories ("Entity",
    // "ManualObject", ...); null when OGRE has no factory of that type.
    MovableObjectFactory* getMovableObjectObjectFactory(const String& ogreType) const;
    // Rows of the layers above render, which this layer's table cannot name: started now,
    // in order, and stopped with the table's rows (in reverse, so before them) when the
    // root goes, while OGRE's managers still stand.
    void addRows(const RootTableRow* rows, std::size_t count);
    // The object factories the table registered, in registration order.
    const std::vector<ObjectFactory*>& getObjectFactories() const { return mObjectFactories; }
    // On while editing aids (trigger rings) are shown.
    void setEditorFlag(bool on) { mEditorFlag = on; }
    bool getEditorFlag() const { return mEditorFlag; }

private:
    class FrameUpdater;

    void createWorkQueue();
    void loadCodecPlugins();
    void wrapMovableObjectFactories();
    void startRows(const RootTableRow* rows, std::size_t count);
    void stopTable();

    std::unique_ptr<FrameUpdater> mFrameUpdater;
    std::map<String, FrameListener*> mNamedFrameListeners;
    std::vector<std::unique_ptr<MovableObjectFactory>> mMovableObjectFactories;
    std::vector<ObjectFactory*> mObjectFactories;
    std::vector<std::string> mRegisteredNames;
    std::vector<const RootTableRow*> mStartedRows;
    bool mEditorFlag = false;
};
} // namespace Ext
} // namespace Ogre
