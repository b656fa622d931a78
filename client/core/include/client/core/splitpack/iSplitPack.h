#pragma once
#include "client/core/splitpack/ST_MSG_SplitPack.h"

#include <cstdint>
#include <memory>
#include <vector>

using SplitPieces = std::vector<std::unique_ptr<ST_MSG_SplitPack>>;

// Cuts long payloads into pieces and joins received pieces again.
class iSplitPack
{
public:
    virtual ~iSplitPack() = default;
    virtual int setMessageId(std::int32_t id) = 0;
    // On success `pieces` holds the pieces to send, each the payload of its own message.
    virtual bool split(const void* data, std::uint32_t total, SplitPieces& pieces) = 0;
    // The message's total length when this piece completed it, else 0.
    virtual std::uint32_t addPiece(const void* piece, std::uint32_t length) = 0;
    // Copies the completed message of our id into dst; its length, or 0.
    virtual std::uint32_t readOut(void* dst, std::uint32_t dstSize) = 0;
};
