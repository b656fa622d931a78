#include "client/core/splitpack/SplitPack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

Bytes pattern(std::size_t n, int seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>((i * 31 + seed) ^ (i >> 8));
    return b;
}

std::uint32_t add(SplitPack& s, const ST_MSG_SplitPack& piece)
{
    return s.addPiece(&piece, sizeof piece);
}

// A receiver with a clock the test moves.
struct Receiver
{
    std::uint64_t now = 1000;
    SplitPack pack{[this] { return now; }};
    Receiver() { pack.setMessageId(10); }
};

SplitPieces splitOf(const Bytes& data, std::int32_t id = 10)
{
    SplitPack sender;
    sender.setMessageId(id);
    SplitPieces pieces;
    EXPECT_TRUE(sender.split(data.data(), static_cast<std::uint32_t>(data.size()), pieces));
    return pieces;
}
} // namespace

TEST(SplitPack, PiecesInAnyOrderJoinToTheOriginal)
{
    struct Case
    {
        std::size_t size;
        std::vector<int> order;
    };
    // 20,000 bytes make six pieces (the last one empty); 19,999 bytes make five.
    const Case cases[] = {
        {20000, {2, 0, 3, 1, 4, 5}},
        {19999, {2, 0, 3, 1, 4}},
        {4000, {1, 0}},
        {8000, {2, 1, 0}},
        {1, {0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        Bytes data = pattern(c.size, 3);
        SplitPieces pieces = splitOf(data);
        ASSERT_EQ(pieces.size(), c.order.size());
        Receiver r;
        for (std::size_t i = 0; i < c.order.size(); ++i)
        {
            const ST_MSG_SplitPack& piece = *pieces[static_cast<std::size_t>(c.order[i])];
            EXPECT_EQ(std::size_t{piece.count}, c.order.size());
            std::uint32_t got = add(r.pack, piece);
            EXPECT_EQ(got, i + 1 == c.order.size() ? c.size : 0u) << "piece " << c.order[i];
        }
        Bytes out(c.size + 10);
        ASSERT_EQ(r.pack.readOut(out.data(), static_cast<std::uint32_t>(out.size())), c.size);
        out.resize(c.size);
        EXPECT_EQ(out, data);
        EXPECT_EQ(r.pack.getAssemblyCount(), 0u);
    }
}

TEST(SplitPack, EmptyMessageAndReadOutLimits)
{
    SplitPieces pieces = splitOf({});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(std::uint32_t{pieces[0]->total}, 0u);
    Receiver r;
    EXPECT_EQ(add(r.pack, *pieces[0]), 0u); // complete, but its length is 0
    std::uint8_t none[4];
    EXPECT_EQ(r.pack.readOut(none, 4), 0u);
    EXPECT_EQ(r.pack.getAssemblyCount(), 0u);

    Bytes data = pattern(5000, 1);
    pieces = splitOf(data);
    add(r.pack, *pieces[0]);
    ASSERT_EQ(add(r.pack, *pieces[1]), 5000u);
    Bytes small(4999);
    EXPECT_EQ(r.pack.readOut(small.data(), 4999), 0u); // too small: the message stays
    EXPECT_EQ(r.pack.readOut(nullptr, 9000), 0u);
    r.pack.setMessageId(11);
    EXPECT_EQ(r.pack.readOut(small.data(), 9000), 0u); // another message id
    r.pack.setMessageId(10);
    Bytes out(5000);
    EXPECT_EQ(r.pack.readOut(out.data(), 5000), 5000u);
    EXPECT_EQ(out, data);
}

TEST(SplitPack, InterleavedMessagesDoNotMix)
{
    SplitPack sender;
    sender.setMessageId(10);
    Bytes a = pattern(6000, 1), b = pattern(7000, 2);
    SplitPieces pa, pb;
    ASSERT_TRUE(sender.split(a.data(), 6000, pa));
    ASSERT_TRUE(sender.split(b.data(), 7000, pb));
    EXPECT_NE(std::uint64_t{pa[0]->serial}, std::uint64_t{pb[0]->serial});
    Receiver r;
    EXPECT_EQ(add(r.pack, *pb[1]), 0u);
    EXPECT_EQ(add(r.pack, *pa[0]), 0u);
    EXPECT_EQ(add(r.pack, *pb[0]), 7000u);
    Bytes out(7000);
    ASSERT_EQ(r.pack.readOut(out.data(), 7000), 7000u);
    EXPECT_EQ(out, b);
    EXPECT_EQ(add(r.pack, *pa[1]), 6000u);
    out.resize(6000);
    ASSERT_EQ(r.pack.readOut(out.data(), 6000), 6000u);
    EXPECT_EQ(out, a);
}

TEST(SplitPack, PiecesThatDoNotFitAreRefused)
{
    Bytes data = pattern(9000, 5); // three pieces
    SplitPieces pieces = splitOf(data);
    Receiver r;

    // Wrong length.
    EXPECT_EQ(r.pack.addPiece(pieces[0].get(), 4017), 0u);
    EXPECT_EQ(r.pack.getAssemblyCount(), 0u);

    // Index or count that does not match the total: refused before any buffer exists.
    ST_MSG_SplitPack bad = *pieces[2];
    bad.index = 3;
    EXPECT_EQ(add(r.pack, bad), 0u);
    bad = *pieces[2];
    bad.count = 2;
    bad.index = 1;
    EXPECT_EQ(add(r.pack, bad), 0u);
    bad = *pieces[0];
    bad.total = 100000; // claims 26 pieces, says 3
    EXPECT_EQ(add(r.pack, bad), 0u);
    EXPECT_EQ(r.pack.getAssemblyCount(), 0u);

    // A repeated piece counts once: two copies of piece 0 and piece 1 do not complete.
    EXPECT_EQ(add(r.pack, *pieces[0]), 0u);
    EXPECT_EQ(add(r.pack, *pieces[0]), 0u);
    EXPECT_EQ(add(r.pack, *pieces[1]), 0u);
    // A piece whose total differs from its assembly's (same serial and id) is refused.
    bad = *pieces[2];
    bad.total = 8500;
    EXPECT_EQ(add(r.pack, bad), 0u);
    Bytes out(9000);
    EXPECT_EQ(r.pack.readOut(out.data(), 9000), 0u);
    // The real last piece completes it without a hole.
    EXPECT_EQ(add(r.pack, *pieces[2]), 9000u);
    ASSERT_EQ(r.pack.readOut(out.data(), 9000), 9000u);
    EXPECT_EQ(out, data);
}

TEST(SplitPack, UnfinishedMessagesAreBoundedInNumberAndAge)
{
    Receiver r;
    SplitPack sender;
    sender.setMessageId(10);
    Bytes data = pattern(8000, 1);
    std::vector<SplitPieces> all(SplitPack::MaxAssemblies + 5);
    for (auto& p : all)
    {
        ASSERT_TRUE(sender.split(data.data(), 8000, p));
        add(r.pack, *p[0]);
        r.now += 10;
    }
    EXPECT_EQ(r.pack.getAssemblyCount(), SplitPack::MaxAssemblies);
    // The oldest went first: its remaining pieces start a new assembly that lacks piece 0.
    EXPECT_EQ(add(r.pack, *all[0][1]), 0u);
    EXPECT_EQ(add(r.pack, *all[0][2]), 0u);
    // The newest is intact.
    add(r.pack, *all.back()[1]);
    EXPECT_EQ(add(r.pack, *all.back()[2]), 8000u);

    // After a minute without pieces everything unfinished is dropped.
    r.now += SplitPack::MaxAssemblyAgeMs + 1;
    SplitPieces late;
    ASSERT_TRUE(sender.split(data.data(), 8000, late));
    add(r.pack, *late[0]);
    EXPECT_EQ(r.pack.getAssemblyCount(), 1u);
}

TEST(SplitPack, TooLongToCountIsNotSplit)
{
    SplitPack sender;
    SplitPieces pieces;
    // 65536 pieces would not fit the 16-bit count; refused before any byte is read.
    std::uint8_t byte = 0;
    EXPECT_FALSE(sender.split(&byte, 65535u * 4000u, pieces));
    EXPECT_TRUE(pieces.empty());
}
