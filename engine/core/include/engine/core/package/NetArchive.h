#pragma once
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/package/NetArchiveBase.h"

#include <memory>
#include <string>

namespace Ogre
{
// The operations of an MPK package that load it and open its files, downloading them
// through the network file system when there is no valid local copy.
class NetArchive : public NetArchiveBase
{
    OGRE_DECLARE_CLASS(NetArchive)

public:
    NetArchive(const std::string& name, const std::string& type);
    // Runs unload.
    ~NetArchive() override;

    void load() override;
    // Wakes every thread waiting for a download of one of its files, then forgets them.
    void unload() override;

    using NetArchiveBase::open;
    // Raises when the file is not listed or no valid copy can be had.
    Ext::DataStreamPtr open(const TOgreName& name, bool readOnly = true) const override;

    // The decoded content of a local copy, after checking its stored bytes against the
    // entry's digest; null (with a log line) when they differ, so the caller downloads
    // the file again.
    static Ext::DataStreamPtr openFile(const NetArchive& archive, const NetFileInfo& entry,
                                       const Ext::DataStreamPtr& stream);
    // Whether the stream's stored bytes match the entry's digest (logged when not).
    static bool checkFile(const Ext::DataStreamPtr& stream, const NetFileInfo& entry);

    // Finds a file through the resource index: its base name, the index record and,
    // for a network package, its entry and local path. True only for a network entry;
    // the record's archive stays null when the name is not indexed.
    static bool _tryGetFileInfo(const TOgreName& name, TOgreName* baseName, std::shared_ptr<NetFileInfo>* info,
                                BaseResourceGroupManager::ArchiveIndexEntry* record, std::string* localPath);
};
} // namespace Ogre
