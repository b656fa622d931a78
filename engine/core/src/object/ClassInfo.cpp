#include "engine/core/object/ClassInfo.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/object/OgreObject.h"

#include <mutex>
#include <type_traits>

namespace Ogre
{
static_assert(std::is_trivially_destructible<ClassInfo>::value, "class records must not be torn down at exit");

std::uint16_t ClassInfo::msNextClassId = 0;

namespace
{
// Constant-initialised, so registrations from any translation unit may take it before
// dynamic initialisation reaches this file.
std::mutex s_treeLock;
} // namespace

ClassInfo::ClassInfo(const TOgreName& name, ClassInfo* parent)
{
    std::lock_guard<std::mutex> guard(s_treeLock);
    link(name, parent);
}

void ClassInfo::registerClass(ClassInfo& record, const char* name, std::size_t length, ClassInfo* parent)
{
    // Interned outside the tree lock: the name pool has its own.
    TOgreName interned(name, length, TOgreName::NO_NUMBER, FNAME_Add, true);
    std::lock_guard<std::mutex> guard(s_treeLock);
    record.link(interned, parent);
}

void ClassInfo::registerClasses(const ClassRegistration* table, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const ClassRegistration& row = table[i];
        registerClass(*row.record, row.name, std::char_traits<char>::length(row.name), row.parent);
    }
}

void ClassInfo::link(const TOgreName& name, ClassInfo* parent)
{
    mClassId = msNextClassId++;
    mSelf = this;
    mName = name;
    mParent = parent;
    if (parent)
    {
        mNextSibling = parent->mFirstChild;
        parent->mFirstChild = this;
    }
    // mFirstChild is left alone: subclasses registered earlier are already linked here.
}

void ClassInfo::unlink()
{
    std::lock_guard<std::mutex> guard(s_treeLock);
    if (mFirstChild)
    {
        engineLog(ENGINE_LOG_CRITICAL, "ClassInfo::unlink " + mName.toString() + " still has subclasses");
        return;
    }
    if (!mParent)
        return;
    for (ClassInfo** link = &mParent->mFirstChild; *link; link = &(*link)->mNextSibling)
    {
        if (*link == this)
        {
            *link = mNextSibling;
            break;
        }
    }
    mParent = nullptr;
    mNextSibling = nullptr;
}

bool ClassInfo::isDerivedFrom(const ClassInfo* other) const
{
    for (const ClassInfo* record = this; record; record = record->mParent)
    {
        if (record == other)
            return true;
    }
    return false;
}

namespace
{
void searchByName(const ClassInfo* record, const TOgreName& name, const ClassInfo*& result)
{
    if (record->getName() == name)
    {
        result = record;
        return;
    }
    for (const ClassInfo* child = record->getFirstChild(); child; child = child->getNextSibling())
        searchByName(child, name, result);
}
} // namespace

const ClassInfo* ClassInfo::findByName(const TOgreName& name)
{
    const ClassInfo* result = nullptr;
    std::lock_guard<std::mutex> guard(s_treeLock);
    searchByName(OgreObject::getStaticClassInfo(), name, result);
    return result;
}

void ClassInfo::collectSubclasses(NameSet& names, int depth) const
{
    std::lock_guard<std::mutex> guard(s_treeLock);
    collectLocked(names, depth);
}

void ClassInfo::collectLocked(NameSet& names, int depth) const
{
    names.insert(mName);
    for (const ClassInfo* child = mFirstChild; child; child = child->mNextSibling)
        child->collectLocked(names, depth + 1);
}
} // namespace Ogre
