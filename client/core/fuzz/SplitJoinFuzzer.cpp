// The split-message joiner alone. The input describes pieces compactly and the
// target makes each a full 4018-byte piece whose data bytes follow from its key,
// so a joined message can be checked byte for byte.
// Input: byte 0 = our message id; then records of 10 bytes:
//   [message id][serial][index lo][index hi][count lo][count hi][total: 3 bytes][flags]
//   flags bit 0: count made right for the total (gets past the fit check)
//   flags bit 1: handed over with a wrong length;  bits 2..7: seconds the clock moves on
#include "client/core/splitpack/SplitPack.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
std::uint8_t fillOf(std::uint64_t serial, std::uint16_t messageId, std::uint16_t index)
{
    return static_cast<std::uint8_t>(serial * 31u + messageId * 13u + index * 7u + 1u);
}

void check(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "split join: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    std::uint64_t now = 0;
    SplitPack joiner([&now] { return now; });
    const std::uint16_t ours = data[0];
    joiner.setMessageId(ours);
    std::vector<std::uint8_t> out;
    for (std::size_t at = 1; at + 10 <= size; at += 10)
    {
        const std::uint8_t* r = data + at;
        ST_MSG_SplitPack piece;
        std::memset(&piece, 0, sizeof piece);
        const std::uint16_t messageId = r[0];
        const std::uint64_t serial = r[1];
        const std::uint16_t index = static_cast<std::uint16_t>(r[2] | (r[3] << 8));
        std::uint16_t count = static_cast<std::uint16_t>(r[4] | (r[5] << 8));
        // At most 128 pieces a message keeps one run's memory small.
        const std::uint32_t total = (r[6] | (r[7] << 8) | (std::uint32_t(r[8]) << 16)) % (128 * SplitPack::PieceDataSize);
        if (r[9] & 1)
            count = static_cast<std::uint16_t>(total / SplitPack::PieceDataSize + 1);
        piece.messageId = messageId;
        piece.serial = serial;
        piece.index = index;
        piece.count = count;
        piece.total = total;
        std::memset(piece.data, fillOf(serial, messageId, index), sizeof piece.data);
        now += static_cast<std::uint64_t>(r[9] >> 2) * 1000;

        const std::uint32_t length = (r[9] & 2) ? SplitPack::PieceSize - 1 : SplitPack::PieceSize;
        const std::uint32_t done = joiner.addPiece(&piece, length);
        check(length == SplitPack::PieceSize || done == 0, "a piece of the wrong length was taken");
        check(joiner.getAssemblyCount() <= SplitPack::MaxAssemblies, "more unfinished messages than allowed");
        if (done == 0)
            continue;
        check(done == total, "a joined message has another length than its pieces say");
        out.assign(done + 1, 0xEE);
        if (done > 0)
            check(joiner.readOut(out.data(), done - 1) == 0, "a joined message went into a buffer too small");
        const std::uint32_t got = joiner.readOut(out.data(), done);
        if (messageId != ours)
        {
            check(got == 0, "another id's message was read out");
            continue;
        }
        check(got == done, "our joined message could not be read out");
        for (std::uint32_t i = 0; i < done; ++i)
            check(out[i] == fillOf(serial, messageId, static_cast<std::uint16_t>(i / SplitPack::PieceDataSize)),
                  "a joined message holds bytes of another piece");
        check(out[done] == 0xEE, "read out wrote past the message");
        check(joiner.readOut(out.data(), done) == 0, "a message was read out twice");
    }
    return 0;
}
