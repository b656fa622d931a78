#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <string>
#include <vector>

struct EffectCfgRecord;

namespace EffectCfgTable
{
// Accepted field counts, the name included.
enum class Rule : std::uint8_t
{
    Exact,   // n
    AtLeast, // n or more
    Range,   // n to n2
    Odd,     // an odd count
    Any,     // no rule
    Mod4,    // count % 4 == 2
};

// How a refusal reads: the label goes where the form puts it.
enum class Form : std::uint8_t
{
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G, // full-width comma and a count
    H, // plain comma and a count
    X, // a text of its own
};

// What a value-kind row does with a kind it does not list.
enum class Other : std::uint8_t
{
    None,           // every kind has a type
    Type0,          // type 0, values kept, accepted
    Unlisted,       // values kept, the unlisted-name report, refused
    RefuseRow,      // refused with the row's report before anything is kept
    RefuseUnlisted, // refused with the unlisted-name report before anything is kept
};

enum class Kind : std::uint8_t
{
    Plain,     // layout letters for fields 1.. (one letter and every=true: every field)
    ValueKind, // field 1 a kind that selects the type, values after it
    Own,       // a rule of its own
};

struct Row;
using Fields = std::vector<Tessel::String>;
// A row's own rule: fields after the value-kind pass, the definition as given.
using OwnRule = bool (*)(const Row& row, const Fields& fields, const char* definition, EffectCfgRecord& record);

constexpr std::int16_t NoType = -1;
constexpr std::int16_t RefusedKind = -2;

struct Row
{
    const char* name = "";
    Kind kind = Kind::Plain;
    std::int16_t type = 0;
    Rule rule = Rule::Any;
    std::uint8_t n = 0;
    std::uint8_t n2 = 0;
    const char* layout = ""; // 'd', 'i', 'k', 'r' (direction) per argument field
    bool every = false;      // the one letter applies to every argument
    Form form = Form::None;
    std::uint8_t formCount = 0;
    const char* label = nullptr; // the name when null
    const char* ownText = nullptr;
    // Value-kind rows.
    std::int16_t kindTypes[3] = {NoType, NoType, NoType};
    std::int16_t anyOther = NoType; // type of every kind but 0
    Other other = Other::None;
    // Own rows.
    OwnRule own = nullptr;
    std::int32_t constant = 0;
};

// Every row, in table order.
const std::vector<Row>& rows();
// The row whose name equals the text without ASCII case; null when none.
const Row* find(const Tessel::String& name);
// The row's report format (one "%s").
std::string reportFormat(const Row& row);
// Field count check of a row.
bool countFits(const Row& row, std::size_t count);
// Every type a row can give.
std::vector<int> typesOf(const Row& row);

extern const char* const UnlistedFormat;

// Field conversions.
float readDecimal(const Tessel::String& field);
float readInteger(const Tessel::String& field);
float readDirection(const Tessel::String& field); // compass or screen name; 100 for none
// One report on the global source: the format's "%s" filled with the definition.
void report(const std::string& format, const char* definition);
// The row's report, false.
bool refuse(const Row& row, const char* definition);
// The unlisted-name report, false.
bool refuseUnlisted(const char* definition);
} // namespace EffectCfgTable
