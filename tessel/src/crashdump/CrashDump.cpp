#include "tessel/crashdump/CrashDump.h"

namespace Tessel
{
namespace
{
ICrashDump* s_active = nullptr;
} // namespace

bool installCrashDump()
{
    if (!s_active)
        s_active = CCrashDump::instance();
    return s_active != nullptr;
}

bool uninstallCrashDump()
{
    CCrashDump::destroyInstance();
    s_active = nullptr;
    return true;
}

ICrashDump* activeCrashDump()
{
    return s_active;
}

int setCrashListener(ICrashDumpListener* listener)
{
    return s_active ? s_active->setListener(listener) : 0;
}

int removeCrashListener(ICrashDumpListener* listener)
{
    return s_active ? s_active->removeListener(listener) : 0;
}

unsigned setCrashSection(unsigned index, int value)
{
    return s_active ? s_active->setSection(index, value) : 0;
}

void setCrashDumpType(int type)
{
    if (s_active)
        s_active->setDumpType(type);
}

void setCrashDumpLocation(const char* dir, const char* name, bool timeStamped)
{
    if (s_active)
        s_active->setDumpLocation(dir, name, timeStamped);
}

void setCrashFileCallback(void (*callback)(const char* path))
{
    if (s_active)
        s_active->setFileCallback(callback);
}

void reinstallCrashFilter()
{
    if (CCrashDump* dump = CCrashDump::instance())
        dump->installFilter();
}

void notifyCrashListener()
{
    if (ICrashDumpListener* l = CCrashDump::listener())
        l->onCrash(CCrashDump::instance());
}

int askCrashListener(const CrashContext* crash)
{
    ICrashDumpListener* l = CCrashDump::listener();
    return l ? l->getFilterResult(CCrashDump::instance(), crash) : 0;
}
} // namespace Tessel
