#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The operation cells of the login-scene GUI tables: "#"-pieces matched by name
// (letter case folded); a matching piece appends its code. The combo-box
// selection is known only where the table accepts it.
void parseUiOperations(const std::string& cell, bool acceptComboSelect, std::vector<std::int32_t>& out);
