#pragma once
// A logic-object table of a few rows, loaded the way the client loads its file.
#include "client/tables/LogicObjCfg.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// 1 a barrier blocking 3 x 3 cells for walking, 2 an operable chest, 3 a chest
// with a level condition, 4 a chest operated some other way, 5 a marker whose
// cells only stop planned routes.
inline const char* const kLogicObjTable =
    "ID,名称,阻挡范围,提示光效,可否操作,是否在寻路中判断,操作距离限制,操作方式,等级限制,播放玩家动作,播放指定音效\n"
    "int,string,string,string,int,int,int,int,int,string,string\n"
    "1,barrier,1#2#2#1,,1,0,0,0,0,,\n"
    "2,chest,,glow,0,1,2,0,0,open_box,click#1\n"
    "3,locked,,glow,0,1,2,0,10,,\n"
    "4,lever,,glow,0,1,2,1,0,,\n"
    "5,marker,0#1#1#0,,1,1,0,0,0,,\n";

inline void loadLogicObjTable(LogicObjCfg& table)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("korv-logicobj-" + std::to_string(::getpid()) + ".csv");
    std::ofstream(file) << kLogicObjTable;
    table.loadLogicObjCfg(file.string().c_str());
    std::filesystem::remove(file);
}
