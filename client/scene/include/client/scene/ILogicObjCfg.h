#pragma once
#include <cstdint>
#include <vector>

struct LogicObjRecord;

// An entry of the logic-object table's further tables; the client fills none.
struct LogicObjExtraRecord
{
    std::int32_t id = 0;
    std::int32_t value = 0;
};

// A value range of the further range list: low bound <= value <= high bound.
struct LogicObjRange
{
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::int32_t value = 0;
};

// The interactive scene object table ("GameConfig/csv/LogicObj/LogicObj.csv"),
// by table id. Its further tables, lists and ranges are never filled in the
// client: their lookups answer null or empty.
class ILogicObjCfg
{
public:
    // The record of the id, or null with a log line.
    virtual const LogicObjRecord* getLogicObj(std::int32_t id) = 0;
    virtual const LogicObjExtraRecord* findExtra1(std::int32_t a, std::int32_t b) = 0;
    virtual const LogicObjExtraRecord* findExtra2(std::int32_t a, std::int32_t b) = 0;
    virtual const LogicObjExtraRecord* findExtra3(std::int32_t a, std::int32_t b) = 0;
    virtual const LogicObjExtraRecord* findExtra4(std::int32_t a) = 0;
    virtual const LogicObjExtraRecord* findExtra5(std::int32_t a, std::int32_t b) = 0;
    virtual const LogicObjExtraRecord* findExtra6(std::int32_t a, std::int32_t b) = 0;
    virtual const LogicObjExtraRecord* findExtra7(std::int32_t a, std::int32_t b) = 0;
    virtual const LogicObjExtraRecord* findExtra8(std::int32_t a, std::int32_t b) = 0;
    virtual const std::vector<LogicObjExtraRecord>& getExtraList1() = 0;
    virtual const std::vector<LogicObjExtraRecord>& getExtraList2() = 0;
    virtual const LogicObjRange* findRange(std::int32_t value) = 0;
    // Reads the table and its further steps; true whatever it read.
    virtual bool load() = 0;

protected:
    ~ILogicObjCfg() = default;
};
