#pragma once
#include "standin/Frame.h"

#include <string>
#include <vector>

namespace Standin
{
class StandinServer;

// What the stand-in server does with a client, one command a line:
//   send <hex bytes>   a message in one frame
//   raw <hex bytes>    bytes as they are
//   sleep <ms>
//   expect <n>         wait until n messages have come in (10 s at most)
//   close | reset      end the connection (FIN / RST)
// Blank lines and lines starting with '#' are skipped.
class Script
{
public:
    struct Step
    {
        std::string command;
        Bytes bytes;
        long number = 0;
    };

    // False (with the line number in *errorLine) on an unknown command or bad hex.
    bool parse(const std::string& text, int* errorLine = nullptr);
    // Runs every step against the server's current client; false when a step fails.
    bool run(StandinServer& server) const;

    const std::vector<Step>& getSteps() const { return m_steps; }

    static bool parseHex(const std::string& text, Bytes& out);
    static std::string toHex(const Bytes& bytes);

private:
    std::vector<Step> m_steps;
};
} // namespace Standin
