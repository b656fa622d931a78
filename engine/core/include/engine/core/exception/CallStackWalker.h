#pragma once

namespace Ogre
{
// Walks the calling thread's stack and hands one text line a frame to its output
// hook: "file (line): function" where debug information names it, else the address.
class CallStackWalker
{
public:
    virtual ~CallStackWalker();

    // skipFrames leaves out that many innermost frames besides this call's own.
    void showCallstack(int skipFrames = 0);

protected:
    virtual void onOutput(const char* text) = 0;
};
} // namespace Ogre
