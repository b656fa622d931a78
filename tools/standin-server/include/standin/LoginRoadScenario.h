#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Standin
{
// What the stand-in's log-in road offers, one setting a line:
//   version TEXT                 the client version it accepts
//   line ID NAME PLAYERS MAX [down]   a server line (ids 1 to 10 are shown)
//   account NUMBER               a typed account it accepts (a client started by hand)
//   character ID NAME            a character of the account (race 1, career 1, level 10)
//   refuse RESULT                the session check answers with this result (1, 2, ...)
//   full ID                      that line answers the line choice with "full"
//   resume NAME                  the account is still on that line: the session resumes
//   drop SECONDS                 the line server drops the client that long after it entered the game
// Blank lines and lines starting with '#' are skipped.
class LoginRoadScenario
{
public:
    struct Line
    {
        std::uint16_t id = 0;
        std::string name;
        std::int32_t players = 0;
        std::int32_t maxPlayers = 0;
        bool open = true;
    };
    struct Character
    {
        std::int64_t id = 0;
        std::string name; // GBK
        std::uint8_t raceId = 1;
        std::uint8_t career = 1;
        std::uint8_t level = 10;
    };

    // False (with the line number in *errorLine) on an unknown setting or a bad value.
    bool parse(const std::string& text, int* errorLine = nullptr);

    std::string version = "1.0.0";
    std::vector<Line> lines;
    std::vector<std::int32_t> accounts;
    std::vector<Character> characters;
    std::uint8_t refuse = 0;
    std::vector<std::uint16_t> fullLines;
    std::string resumeLine;
    std::int32_t dropSeconds = 0;

    const Line* findLine(const std::string& name) const;
    bool isFull(std::uint16_t id) const;
    bool acceptsAccount(std::int32_t account) const;
};
} // namespace Standin
