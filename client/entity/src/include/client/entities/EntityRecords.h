#pragma once
#include <cstdint>

namespace Tessel
{
class CPropertySet;
}

// The fixed parts of the entity creation records: which field goes to which
// property. Callers check the record's length against the fixed part first;
// the readers here never look beyond it.
namespace EntityRecords
{
// Kind, handle and the 21-byte name field.
const std::int32_t HeadSize = 26;

std::int16_t readI16(const std::uint8_t* record, std::int32_t offset);
std::int32_t readI32(const std::uint8_t* record, std::int32_t offset);
std::uint32_t readU32(const std::uint8_t* record, std::int32_t offset);
float readF32(const std::uint8_t* record, std::int32_t offset);

// Each writes its record's properties silently into the set.
void storeMainPlayer(const std::uint8_t* record, Tessel::CPropertySet& properties);
// block: the 34 bytes after the fixed part, or null (zeros and empty text).
void storeMainPlayerBlock(const std::uint8_t* block, Tessel::CPropertySet& properties);
void storePlayer(const std::uint8_t* record, Tessel::CPropertySet& properties);
void storeNpc(const std::uint8_t* record, Tessel::CPropertySet& properties);
void storeOwnPet(const std::uint8_t* record, Tessel::CPropertySet& properties);
void storeOtherPet(const std::uint8_t* record, Tessel::CPropertySet& properties);
void storeLogicObj(const std::uint8_t* record, Tessel::CPropertySet& properties);

// Yaw of a direction code: (code - 3) * 3.14 / 4.
float facingFromCode(std::int32_t code);
// Yaw of X-Y-Z rotations in degrees: where the rotated x axis points.
float facingFromRotations(std::int32_t degreesX, std::int32_t degreesY, std::int32_t degreesZ);
} // namespace EntityRecords
