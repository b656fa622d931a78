#pragma once
#include "tessel/crashdump/CCrashDump.h"

namespace Tessel
{
// Process-wide switches of the crash handler; each does nothing (or returns
// false / 0) while no crash dump is installed.
bool installCrashDump();
bool uninstallCrashDump();
ICrashDump* activeCrashDump();
int setCrashListener(ICrashDumpListener* listener);
int removeCrashListener(ICrashDumpListener* listener);
unsigned setCrashSection(unsigned index, int value);
void setCrashDumpType(int type);
void setCrashDumpLocation(const char* dir, const char* name, bool timeStamped);
void setCrashFileCallback(void (*callback)(const char* path));
void reinstallCrashFilter();
void notifyCrashListener();
int askCrashListener(const CrashContext* crash);
} // namespace Tessel
