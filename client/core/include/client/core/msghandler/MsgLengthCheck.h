#pragma once
#include <cstdint>

// The line of a message whose payload does not have the length its record
// needs ("数据长度不正确，需求长度=%d，实际长度=%d.\n", level 5 on "FCL").
// Lengths are taken wide so that a count times a record size cannot wrap.
void logMsgLength(std::int64_t required, std::int64_t actual);
// True when the lengths match; else the line.
bool checkMsgLength(std::int64_t required, std::int64_t actual);
// True when at least required bytes are present; else the line.
bool checkMsgLengthAtLeast(std::int64_t required, std::int64_t actual);
