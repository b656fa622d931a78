#pragma once
#include <OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre
{
class Entity;

// One scene object of a model's tree (an entity object, its equipment, effects). The
// objects and their loading come with their own system; the display layer sees this.
class IEObject
{
public:
    // Told on the main thread when a load finished and when the object goes away.
    class Listener
    {
    public:
        Listener() = default;
        // A copy is in no object's list.
        Listener(const Listener&) {}
        Listener& operator=(const Listener&) { return *this; }
        // A listener that goes away leaves its object's list.
        virtual ~Listener()
        {
            if (mListenedObject)
                mListenedObject->removeListener(this);
        }
        // The tree finished a loading pass.
        virtual void onProcessResponse(IEObject*) {}
        virtual void onObjectLoaded(IEObject*) {}
        virtual void onObjectUnloaded(IEObject*) {}
        virtual void onObjectDestroyed(IEObject*) {}

    private:
        friend class EObject;
        // The links of the one object's list this listener is in.
        Listener* mPreviousListener = nullptr;
        Listener* mNextListener = nullptr;
        IEObject* mListenedObject = nullptr;
    };

    // State bits: the object belongs to a resource's template tree (never loaded or
    // released itself); the object was released and goes away.
    static constexpr std::uint32_t STATE_TEMPLATE = 0x20;
    static constexpr std::uint32_t STATE_RELEASED = 0x10;

    virtual ~IEObject() = default;
    virtual void addListener(Listener* listener) = 0;
    virtual void removeListener(Listener* listener) = 0;
    // The rendering core's entity once loaded; null before.
    virtual Entity* getEntity() const = 0;
    virtual void addChild(IEObject* child) = 0;
    virtual void removeChild(IEObject* child) = 0;
    virtual IEObject* getParent() const = 0;
    virtual IEObject* getRoot() = 0;
    virtual std::uint32_t getStateBits() const = 0;
    virtual bool isQueued() const = 0;
    // The stored placement; angles in degrees.
    virtual Vector3 getPosition() const = 0;
    virtual Vector3 getAngles() const = 0;
    virtual Vector3 getScale() const = 0;
};

// Creating, loading and releasing E-objects. Registers itself when its system is built;
// until then there is none.
class IEObjectLoader
{
public:
    IEObjectLoader() { slot() = this; }
    virtual ~IEObjectLoader()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    static IEObjectLoader* getSingletonPtr() { return slot(); }

    // A new entity object of the model resource; null when the resource is unknown.
    virtual IEObject* createEntityObject(const std::string& resourceName) = 0;
    // Puts the root on the loading queue once.
    virtual void queueLoad(IEObject* object, int priority) = 0;
    // Withdraws a queued request and loads at once.
    virtual void loadNow(IEObject* object) = 0;
    virtual void release(IEObject* object, int priority) = 0;

private:
    static IEObjectLoader*& slot()
    {
        static IEObjectLoader* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
