#pragma once
#include "client/battle/IEffectCfgParse.h"

#include <string>

// Turns the effect definitions of the game tables ("增加经验加成#500") into
// effect records. Keeps no state: one instance serves every table.
class EffectCfgParse : public IEffectCfgParse
{
public:
    bool parseEffectCfg(const char* text, EffectCfgRecord& out) override;

    // The parse itself; the record should be fresh (type 0, no parameters, empty text).
    static bool parse(const char* definition, EffectCfgRecord& record);

    // A screen direction word ("左" ... "左上") to its code 0..7; 100 for any other word.
    static int parseDirection(const std::string& word);
};
