#pragma once
#include "engine/core/exception/CallStackWalker.h"

#include <string>

namespace Ogre
{
// The dump written while an engine exception is built, when the engine log manager
// asks for it. There is no minidump writer on this platform: the dump is the text of
// the call stack in the log, followed by its timing line.
class ExceptionStackWalker : public CallStackWalker
{
public:
    // Copies the dump folder and base name from the engine log manager.
    ExceptionStackWalker();
    ~ExceptionStackWalker() override;

    void run(bool writeMinidump, bool writeCallStackLog);

    const std::string& getDumpDirectory() const { return mDumpDirectory; }
    const std::string& getDumpName() const { return mDumpName; }

protected:
    void onOutput(const char* text) override;

private:
    std::string mDumpDirectory;
    std::string mDumpName;
    std::string mPrefix;
};
} // namespace Ogre
