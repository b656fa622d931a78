#pragma once

// One error line on the global source, formatted, with the reader's own source path.
void logBattleError(const char* sourceFile, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
