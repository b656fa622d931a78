#pragma once
#include <cstdint>
#include <set>
#include <string>

namespace Ogre
{
class ClassInfo;

// The scene objects (E-objects) as the display layer's commands and debug text use
// them. The system registers itself when its plug-in builds it; until then there is none.
class IEObjectSystem
{
public:
    IEObjectSystem() { slot() = this; }
    virtual ~IEObjectSystem()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    static IEObjectSystem* getSingletonPtr() { return slot(); }

    virtual void disableClass(const ClassInfo* info, bool disabled) = 0;
    // Whether objects of exactly this class are switched off.
    virtual bool isClassDisabled(const ClassInfo* info) const = 0;
    // The names of the disabled classes, in the system's order.
    virtual std::set<std::string> getDisabledClassNames() const = 0;
    // The E-object type names that may be switched off.
    virtual const std::set<std::string>& getSwitchableTypeNames() const = 0;
    // Applies the disabled classes to every loaded model again.
    virtual void refreshDisabledObjects() = 0;
    virtual std::uint32_t getBatchCacheCount() const = 0;
    virtual std::uint32_t getBatchCacheHits() const = 0;
    virtual std::uint32_t getBatchCacheMisses() const = 0;

private:
    static IEObjectSystem*& slot()
    {
        static IEObjectSystem* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
