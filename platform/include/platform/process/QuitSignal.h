#pragma once

namespace Platform
{
// SIGINT and SIGTERM ask the client to quit cleanly: the handler only records
// the request; the main loop turns it into its quit message.
class QuitSignal
{
public:
    static void install();
    // True once after each request.
    static bool takeRequest();
};
} // namespace Platform
