#pragma once
// The records of the login road as they travel: packed, fixed-width, little-endian.
#include <cstdint>

#pragma pack(push, 1)
// One server line as the login server lists it.
struct ServerLineEntry
{
    char ip[16];
    std::uint16_t port;
    char name[64]; // the key by which replies name a line
    std::uint8_t open; // 0: down for maintenance
    std::uint16_t lineId;
    std::int32_t players;
    std::int32_t maxPlayers;
};

// Kept from the last accepted session check and sent back unchanged.
struct SessionRecord
{
    std::int64_t keyId;
    std::uint8_t sessionData[40];
};

// Module 1 sub 3: the line the player chose.
struct LineChoiceRecord
{
    std::int64_t keyId;
    std::uint8_t sessionData[40];
    char name[64];
};

// Module 1 sub 4.
struct LineChoiceReply
{
    char name[64];
    std::int32_t result; // 1 granted, 2 full, 0 refused
    std::int32_t resumeLevel;
};

// Module 0 sub 0: logging in on a line server.
struct LineLoginRecord
{
    std::int64_t keyId;
    std::uint8_t sessionData[40];
    std::uint8_t clientAddress[16];
    std::uint8_t macText[20];
    std::uint8_t loginReplyFlag;
    std::int32_t clientType;
};

// Module 0 sub 12: the server orders a change of line.
struct ChangeLineRecord
{
    std::int32_t value1; // low 16 bits: the target line number
    std::int32_t value2;
    std::int32_t value3;
};
#pragma pack(pop)

static_assert(sizeof(ServerLineEntry) == 93, "line entry is 93 bytes");
static_assert(sizeof(SessionRecord) == 48, "session record is 48 bytes");
static_assert(sizeof(LineChoiceRecord) == 112, "line choice is 112 bytes");
static_assert(sizeof(LineChoiceReply) == 72, "line choice reply is 72 bytes");
static_assert(sizeof(LineLoginRecord) == 89, "line log-in is 89 bytes");
static_assert(sizeof(ChangeLineRecord) == 12, "change-of-line record is 12 bytes");

// Message ids of the login road: module 1 the login server, module 0 a line server.
namespace LoginMsg
{
const std::uint8_t LoginModule = 1;
const std::uint8_t LineModule = 0;
const std::uint8_t EntityModule = 2;

// Module 1.
const std::uint8_t LoginTicket = 0;
const std::uint8_t SessionCheckResult = 1;
const std::uint8_t LineChoiceStart = 2;
const std::uint8_t LineChoice = 3;
const std::uint8_t LineChoiceReplyId = 4;
const std::uint8_t LoginServerLeave = 5;
const std::uint8_t LineChoiceTimeout = 6;
const std::uint8_t LoginServerLogout = 7;
const std::uint8_t LoginExtraData = 8;
const std::uint8_t VersionRejected = 9;

// Module 0.
const std::uint8_t LineLogin = 0;
const std::uint8_t LineLoginResult = 1;
const std::uint8_t CharacterList = 2;
const std::uint8_t EnterGame = 3;
const std::uint8_t CreateCharacter = 4;
const std::uint8_t DeleteCharacter = 5;
const std::uint8_t CharacterPageText = 6;
const std::uint8_t CharacterPageText2 = 7;
const std::uint8_t WorldEntry = 8;
const std::uint8_t ChangeLineOrder = 12;
const std::uint8_t ChangeLineEnter = 13;
const std::uint8_t ChangeLineRequest = 14;
const std::uint8_t ChangeLineReplyId = 15;
const std::uint8_t InGameLineList = 18;
const std::uint8_t ClientQuit = 20;
const std::uint8_t LeaveReply = 21;
const std::uint8_t ReselectRequest = 23;
const std::uint8_t ReselectReply = 24;
const std::uint8_t DuplicateLogin = 25;
const std::uint8_t CurrentLine = 26;
const std::uint8_t ChangeLineAck = 30;

// Module 2.
const std::uint8_t InGameLineSwitch = 40;
} // namespace LoginMsg
