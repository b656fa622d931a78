// The receive path under arbitrary bytes: the link cuts frames out of a stream
// delivered in uneven reads, deciphers them when the cipher is on, and every
// 4018-byte payload goes to the split-message joiner.
// Input: byte 0 = options (bit 0 cipher on, bits 1..7 read-size seed), then the stream.
#include "client/core/link/CClientLink.h"
#include "client/core/link/IClientClientSocket.h"
#include "client/core/link/IClientLinkSink.h"
#include "client/core/route/LinkErrorFile.h"
#include "client/core/splitpack/SplitPack.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
class StreamSocket : public IClientClientSocket
{
public:
    StreamSocket(const std::uint8_t* data, std::size_t size, unsigned seed) : m_data(data), m_size(size), m_seed(seed)
    {
    }

    int connect(const char*, std::int32_t, const ProxySettings*) override { return 1; }
    void close() override { ++m_closes; }
    int send(const void*, std::int32_t) override { return 1; }
    int receive(void* buffer, std::int32_t* size) override
    {
        if (m_pos >= m_size)
        {
            *size = 0; // would block
            return 1;
        }
        // Uneven reads: 1 to 64 bytes, or as much as fits.
        m_seed = m_seed * 1103515245u + 12345u;
        std::size_t want = (m_seed >> 16) % 4 == 0 ? static_cast<std::size_t>(*size) : 1 + (m_seed >> 8) % 64;
        std::size_t n = std::min({want, m_size - m_pos, static_cast<std::size_t>(*size)});
        std::memcpy(buffer, m_data + m_pos, n);
        m_pos += n;
        *size = static_cast<std::int32_t>(n);
        return 1;
    }
    bool isConnected() override { return true; }
    int setOption(std::int32_t, std::int32_t, std::int32_t*) override { return 0; }
    void setSink(IClientClientSocketSink*) override {}
    std::int32_t getLinkIndex() override { return 0; }
    std::int32_t getConnectionSerial() override { return 1; }
    void release() override {}

    bool exhausted() const { return m_pos >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    unsigned m_seed;
    int m_closes = 0;
};

class JoiningSink : public IClientLinkSink
{
public:
    void onConnectFailed(std::int32_t, const char*, std::int32_t) override {}
    void onConnected(std::int32_t) override {}
    int onData(std::int32_t, const std::uint8_t* data, std::int32_t length) override
    {
        if (static_cast<std::uint32_t>(length) == SplitPack::PieceSize &&
            m_split.addPiece(data, static_cast<std::uint32_t>(length)) > 0)
        {
            std::vector<std::uint8_t> out(70000);
            m_split.readOut(out.data(), static_cast<std::uint32_t>(out.size()));
        }
        return 1;
    }
    void onError(std::int32_t, const char*, std::int32_t) override {}
    void release() override {}

private:
    std::uint64_t m_now = 0;
    SplitPack m_split{[this] { return m_now += 1000; }};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool once = [] {
        LinkErrorFile::setPath("/dev/null");
        return true;
    }();
    (void)once;
    if (size < 1)
        return 0;
    StreamSocket socket(data + 1, size - 1, data[0] >> 1);
    JoiningSink sink;
    auto* link = new CClientLink;
    link->attachSocket(&socket, nullptr);
    link->setSink(&sink);
    if (data[0] & 1)
        link->setEncrypt(true, 1, 0x01234567u, 0x89ABCDEFu);
    // Each readable event drains what is there; a framing error ends one and the stream goes on.
    for (std::size_t turns = 0; !socket.exhausted() && turns <= size; ++turns)
        link->onReadable(0);
    link->release();
    return 0;
}
