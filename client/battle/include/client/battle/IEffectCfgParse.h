#pragma once

struct EffectCfgRecord;

// The effect definition parser the tables hand their effect cells to. Until
// the battle subsystem provides it, tables are given none and keep their
// effect lists empty.
class IEffectCfgParse
{
public:
    // True when the text is a valid definition; the record is then filled.
    virtual bool parseEffectCfg(const char* text, EffectCfgRecord& out) = 0;

protected:
    ~IEffectCfgParse() = default;
};
