#pragma once
#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/ModelViewRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Ogre
{
class IEObject;

// The controller of kind 5: the model's object tree, its equipment and a placeholder
// while it loads.
class IModelViewInstanceController : public IModelViewController, public IModelViewBoneAttachment
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void onInstanceCreated(IModelViewInstanceController*) {}
        virtual bool onLoaded(IModelViewInstanceController*) { return false; }
        virtual void onReloaded(IModelViewInstanceController*) {}
        virtual void onInstanceReleased(IModelViewInstanceController*) {}
        virtual void onInstanceDestroyed(IModelViewInstanceController*) {}
        virtual void onEquipLoaded(IModelViewInstanceController*, const EquipInfo&) {}
        virtual void onEquipUnloaded(IModelViewInstanceController*, const EquipInfo&) {}
        virtual void onModelChanged(IModelViewInstanceController*, const std::string&) {}
    };
    using ListenerMap = std::map<Listener*, std::string>;

    // Walks the registered listeners; only one may be held across a notification.
    struct ListenerIterator
    {
        ListenerMap::const_iterator current;
        ListenerMap::const_iterator end;
        bool hasMoreElements() const { return current != end; }
        Listener* getNext() { return (current++)->first; }
    };
    using EquipMap = std::map<std::string, EquipInfo>;

    virtual void addListener(Listener* listener, const std::string& name) = 0;
    virtual void removeListener(Listener* listener) = 0;
    virtual void removeAllListeners() = 0;
    virtual std::shared_ptr<ListenerIterator> getListenerIterator() = 0;
    virtual IEObject* getInstance() const = 0;
    virtual bool load(const std::string& resourceName, bool async) = 0;
    virtual bool unload() = 0;
    virtual const std::string& getResourceName() const = 0;
    virtual EquipInfo* loadEquip(const EquipInfo& info) = 0;
    virtual bool unloadEquip(const std::string& name) = 0;
    virtual EquipInfo* findEquip(const std::string& name) = 0;
    virtual const EquipMap& getEquips() const = 0;
    // Hangs the whole view on a bone of another view and takes it off again.
    virtual bool attachToBone(IModelView* target, const std::string& bone, const Vector3& position,
                              const Quaternion& orientation, const Vector3& scale) = 0;
    virtual bool detachFromBone() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isLoading() const = 0;
    virtual bool isGroundAligned() const = 0;
    virtual void setUserFlag(std::uint8_t flag) = 0;
    virtual std::uint8_t getUserFlag() const = 0;
    virtual void setSkeletonDisabled(bool disabled) = 0;
    virtual bool isSkeletonDisabled() const = 0;
    virtual void setGroundNormal(const Vector3& normal) = 0;
    virtual void setVisibilityFlags(std::uint32_t flags) = 0;
    virtual std::uint32_t getVisibilityFlags() const = 0;
};
} // namespace Ogre
