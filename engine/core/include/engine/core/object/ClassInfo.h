#pragma once
#include "engine/core/memory/STLAllocator.h"
#include "engine/core/name/TOgreName.h"

#include <cstddef>
#include <cstdint>
#include <set>

namespace Ogre
{
class ClassInfo;

// One row of a layer's registration table: the record, its class name and the record
// it hangs under (null only for OgreObject).
struct ClassRegistration
{
    ClassInfo* record;
    const char* name;
    ClassInfo* parent;
};

// The run-time type record of one reflected class. All records form one tree rooted at
// OgreObject's record.
//
// A class's record is static data that is constant-initialised (all zero but the empty
// name), so it exists before any initialiser runs. Registration fills it and links it
// in front of its parent's children; it never writes the record's own first child, so
// a subclass that registers before its parent stays linked. The parent is named per
// registration, never taken from the C++ base. Static records have a trivial
// destructor: nothing is unlinked at exit.
//
// Records can also be built at run time (dynamic templates, GUI classes) through the
// constructor; such records are unlinked explicitly by their owner. Linking, unlinking
// and the tree searches take one process-wide lock that needs no initialiser.
class ClassInfo
{
public:
    using NameSet = std::set<TOgreName, std::less<TOgreName>, STLAllocator<TOgreName>>;

    // The zero state of a static record, before registration.
    constexpr ClassInfo() noexcept = default;
    // The run-time form: takes the next class number and links under the parent
    // (none when the parent is null).
    ClassInfo(const TOgreName& name, ClassInfo* parent);

    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    // Static registration of one record: interns the name (a trailing number becomes
    // the instance number), takes the next class number, links under the parent.
    static void registerClass(ClassInfo& record, const char* name, std::size_t length, ClassInfo* parent);
    // Registers a layer's table in its order, so the child order is the table's.
    static void registerClasses(const ClassRegistration* table, std::size_t count);
    template <std::size_t N>
    static void registerClasses(const ClassRegistration (&table)[N])
    {
        registerClasses(table, N);
    }

    // Takes a run-time record out of its parent's children. Children of its own stay
    // pointing at it, so only leaf records should be unlinked; a record with children
    // is refused (logged).
    void unlink();

    const ClassInfo* getSelf() const { return mSelf; }
    const ClassInfo* getParent() const { return mParent; }
    const ClassInfo* getFirstChild() const { return mFirstChild; }
    const ClassInfo* getNextSibling() const { return mNextSibling; }
    const TOgreName& getName() const { return mName; }
    std::uint16_t getClassId() const { return mClassId; }

    // True when the other record lies on this record's parent chain (itself included).
    bool isDerivedFrom(const ClassInfo* other) const;

    // Depth-first search from OgreObject's record, children newest first; the search
    // does not stop at a match, so the last record visited with the name wins.
    static const ClassInfo* findByName(const TOgreName& name);

    // Inserts this record's name and those of all its subclasses.
    void collectSubclasses(NameSet& names, int depth) const;

    // The class-number counter shared by static and run-time records; wraps after 65535.
    static std::uint16_t msNextClassId;

private:
    void link(const TOgreName& name, ClassInfo* parent);
    void collectLocked(NameSet& names, int depth) const;

    ClassInfo* mSelf = nullptr;
    ClassInfo* mParent = nullptr;
    ClassInfo* mFirstChild = nullptr;
    ClassInfo* mNextSibling = nullptr;
    TOgreName mName;
    std::uint16_t mClassId = 0;
};
} // namespace Ogre
