#include "client/core/login/LoginCodec.h"

#include "client/core/globalprovider/LaunchInfo.h"
#include "client/core/launch/LaunchBlock.h"
#include "client/core/msghandler/MsgLengthCheck.h"
#include "tessel/log/LogMacros.h"
#include "tessel/msgserver/MessageId.h"
#include "tessel/stream/iStreambuffer.h"
#include "tessel/stream/oStreambuffer.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
int clampToInt(std::int64_t value)
{
    return static_cast<int>(std::max<std::int64_t>(std::numeric_limits<int>::min(),
                                                   std::min<std::int64_t>(std::numeric_limits<int>::max(), value)));
}

// The id and the fields written into a buffer of the given room; empty when they do not fit.
class Writer
{
public:
    Writer(std::uint8_t moduleId, std::uint8_t subId, std::uint32_t room) : m_bytes(room), m_out(m_bytes.data(), room)
    {
        Tessel::MessageId id;
        id.moduleId = moduleId;
        id.subId = subId;
        m_out << id;
    }
    Tessel::oStreambuffer& out() { return m_out; }
    LoginCodec::Bytes take()
    {
        if (!m_out.good())
            return {};
        m_bytes.resize(m_out.pos());
        return std::move(m_bytes);
    }

private:
    LoginCodec::Bytes m_bytes;
    Tessel::oStreambuffer m_out;
};

const std::uint16_t kTicketBlock = LaunchBlock::LoginFieldSize;
} // namespace

bool checkMsgLengthMinimum(std::int64_t required, std::int64_t actual)
{
    if (actual >= required)
        return true;
    FCL_LOG_E("数据长度不正确，长度为%d，至少需要%d字节。", clampToInt(actual), clampToInt(required));
    return false;
}

std::string LoginCodec::fieldText(const char* field, std::size_t width)
{
    const void* zero = std::memchr(field, 0, width);
    return std::string(field, zero ? static_cast<const char*>(zero) - field : width);
}

void LoginCodec::setField(char* field, std::size_t width, const std::string& text)
{
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

LoginCodec::Bytes LoginCodec::empty(std::uint8_t moduleId, std::uint8_t subId)
{
    Writer w(moduleId, subId, 32);
    return w.take();
}

LoginCodec::Bytes LoginCodec::loginTicketPart0(const LaunchBlock& launch)
{
    Writer w(LoginMsg::LoginModule, LoginMsg::LoginTicket, 4096);
    w.out() << std::uint8_t(0) << kTicketBlock;
    w.out().write(launch.data() + LaunchBlock::LoginField1Offset, kTicketBlock);
    return w.take();
}

LoginCodec::Bytes LoginCodec::loginTicketPart1(const LaunchBlock& launch, std::int32_t account,
                                               const std::string& version)
{
    Writer w(LoginMsg::LoginModule, LoginMsg::LoginTicket, 4096);
    w.out() << std::uint8_t(1) << kTicketBlock;
    w.out().write(launch.data() + LaunchBlock::LoginField2Offset, kTicketBlock);
    w.out() << account;
    // The version text and its zero, no length before it.
    const std::string text = version.substr(0, version.find('\0'));
    w.out().write(text.c_str(), static_cast<std::uint32_t>(text.size() + 1));
    return w.take();
}

std::int32_t LoginCodec::accountNumber(const std::string& text)
{
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return clampToInt(value);
}

LoginCodec::Bytes LoginCodec::lineChoice(const SessionRecord& session, const ServerLineEntry& line)
{
    LineChoiceRecord record{};
    record.keyId = session.keyId;
    std::memcpy(record.sessionData, session.sessionData, sizeof record.sessionData);
    setField(record.name, sizeof record.name, fieldText(line.name, sizeof line.name));
    Writer w(LoginMsg::LoginModule, LoginMsg::LineChoice, 256);
    w.out() << record;
    return w.take();
}

LoginCodec::Bytes LoginCodec::lineLogin(const LineLoginRecord& record)
{
    Writer w(LoginMsg::LineModule, LoginMsg::LineLogin, 256);
    w.out() << record;
    return w.take();
}

LoginCodec::Bytes LoginCodec::enterGame(std::uint8_t characterIndex)
{
    Writer w(LoginMsg::LineModule, LoginMsg::EnterGame, 32);
    w.out() << characterIndex;
    return w.take();
}

LoginCodec::Bytes LoginCodec::changeLineEnter(const LaunchInfo& record)
{
    Writer w(LoginMsg::LineModule, LoginMsg::ChangeLineEnter, 32);
    w.out() << record;
    return w.take();
}

LoginCodec::Bytes LoginCodec::changeLineRequest(const char* lineName)
{
    char name[64];
    setField(name, sizeof name, lineName ? fieldText(lineName, sizeof name) : std::string());
    Writer w(LoginMsg::LineModule, LoginMsg::ChangeLineRequest, 256);
    w.out() << name;
    return w.take();
}

LoginCodec::Bytes LoginCodec::inGameLineSwitch(std::uint32_t lineId)
{
    Writer w(LoginMsg::EntityModule, LoginMsg::InGameLineSwitch, 1024);
    w.out() << std::uint16_t(2) << lineId;
    return w.take();
}

bool LoginCodec::readSessionCheck(const void* data, std::int32_t length, SessionCheck& out)
{
    if (!data || !checkMsgLengthMinimum(113, length))
        return false;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    char name[64];
    in >> out.session >> out.result >> name;
    out.lineServerName = fieldText(name, sizeof name);
    out.lines.clear();
    std::uint8_t count = 0;
    in >> count; // 113 bytes: the reader logs its overflow and the list stays empty
    for (std::uint8_t i = 0; i < count && in.good(); ++i)
    {
        ServerLineEntry entry;
        in >> entry;
        if (!in.good())
            break;
        out.lines.push_back(entry);
    }
    return true;
}

bool LoginCodec::readLineChoiceReply(const void* data, std::int32_t length, LineChoiceReply& out)
{
    if (!data || !checkMsgLength(sizeof(LineChoiceReply), length))
        return false;
    std::memcpy(&out, data, sizeof out);
    return true;
}

bool LoginCodec::readExtraData(const void* data, std::int32_t length, ExtraData& out)
{
    if (!data || !checkMsgLengthMinimum(37, length))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::memcpy(out.record16, bytes, sizeof out.record16);
    out.flag = bytes[36];
    return true;
}

bool LoginCodec::readLineLoginResult(const void* data, std::int32_t length, LineLoginResult& out)
{
    if (!data || !checkMsgLengthMinimum(2, length))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.result = bytes[0];
    out.preOpenFlag = bytes[1];
    out.text = fieldText(reinterpret_cast<const char*>(bytes + 2), static_cast<std::size_t>(length - 2));
    return true;
}

bool LoginCodec::readChangeLineReply(const void* data, std::int32_t length, ChangeLineReply& out)
{
    if (!data || !checkMsgLengthMinimum(65, length))
        return false;
    const auto* bytes = static_cast<const char*>(data);
    out.name = fieldText(bytes, 64);
    out.result = static_cast<std::uint8_t>(bytes[64]);
    return true;
}

bool LoginCodec::readDuplicateLogin(const void* data, std::int32_t length, std::string& address)
{
    if (!data || !checkMsgLengthMinimum(16, length))
        return false;
    address = fieldText(static_cast<const char*>(data), 16);
    return true;
}

void LoginCodec::readLineList(const void* data, std::int32_t length, std::vector<ServerLineEntry>& out)
{
    out.clear();
    if (!data || length <= 0)
        return;
    Tessel::iStreambuffer in(data, static_cast<std::uint32_t>(length));
    std::uint32_t count = 0;
    in >> count;
    for (std::uint32_t i = 0; i < count && in.good(); ++i)
    {
        ServerLineEntry entry;
        in >> entry;
        if (!in.good())
            break;
        out.push_back(entry);
    }
}

std::string LoginCodec::readText(const void* data, std::int32_t length)
{
    if (!data || length <= 0)
        return std::string();
    return fieldText(static_cast<const char*>(data), static_cast<std::size_t>(length));
}
