#pragma once
// Writers and readers of the login road's messages. Readers check the payload
// length first (a failed check is logged and the message dropped) and read char
// arrays only within their fields. Payloads given to readers start after the
// 2-byte message id, as handlers receive them.
#include "client/core/login/LoginRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class LaunchBlock;
struct LaunchInfo;

class LoginCodec
{
public:
    using Bytes = std::vector<std::uint8_t>;

    struct SessionCheck
    {
        SessionRecord session{};
        std::uint8_t result = 0;
        std::string lineServerName;
        std::vector<ServerLineEntry> lines;
    };
    struct LineLoginResult
    {
        std::uint8_t result = 0;
        std::uint8_t preOpenFlag = 0;
        std::string text; // a refusal's text; ends with the payload
    };
    struct ChangeLineReply
    {
        std::string name;
        std::uint8_t result = 0;
    };
    struct ExtraData
    {
        std::uint8_t record16[16];
        std::uint8_t flag;
    };

    // A message with no payload.
    static Bytes empty(std::uint8_t moduleId, std::uint8_t subId);
    // The two parts of the login ticket (module 1 sub 0).
    static Bytes loginTicketPart0(const LaunchBlock& launch);
    static Bytes loginTicketPart1(const LaunchBlock& launch, std::int32_t account, const std::string& version);
    // The decimal value at the start of a text, 0 when there is none; clamped to int32.
    static std::int32_t accountNumber(const std::string& text);
    static Bytes lineChoice(const SessionRecord& session, const ServerLineEntry& line);
    static Bytes lineLogin(const LineLoginRecord& record);
    static Bytes enterGame(std::uint8_t characterIndex);
    static Bytes changeLineEnter(const LaunchInfo& record);
    static Bytes changeLineRequest(const char* lineName);
    static Bytes inGameLineSwitch(std::uint32_t lineId);

    // Module 1 sub 1: at least 113 bytes; the list ends at the last whole entry.
    static bool readSessionCheck(const void* data, std::int32_t length, SessionCheck& out);
    // Module 1 sub 4: exactly 72 bytes.
    static bool readLineChoiceReply(const void* data, std::int32_t length, LineChoiceReply& out);
    // Module 1 sub 8: at least 37 bytes.
    static bool readExtraData(const void* data, std::int32_t length, ExtraData& out);
    // Module 0 sub 1: at least 2 bytes.
    static bool readLineLoginResult(const void* data, std::int32_t length, LineLoginResult& out);
    // Module 0 sub 15: at least 65 bytes.
    static bool readChangeLineReply(const void* data, std::int32_t length, ChangeLineReply& out);
    // Module 0 sub 25: at least 16 bytes; the address within its 16.
    static bool readDuplicateLogin(const void* data, std::int32_t length, std::string& address);
    // Module 0 sub 18: a uint32 count, then entries while whole ones remain.
    static void readLineList(const void* data, std::int32_t length, std::vector<ServerLineEntry>& out);
    // Module 0 subs 6 and 7: a text ending at its zero or with the payload.
    static std::string readText(const void* data, std::int32_t length);

    // A char array's text: up to its zero, never past the field.
    static std::string fieldText(const char* field, std::size_t width);
    static void setField(char* field, std::size_t width, const std::string& text);
};

// "数据长度不正确，长度为%d，至少需要%d字节。" on the base library's source when
// fewer than required bytes came; true when enough did.
bool checkMsgLengthMinimum(std::int64_t required, std::int64_t actual);
