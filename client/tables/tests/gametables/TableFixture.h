#pragma once
// Table files written into a fresh folder, and the log lines of the test.
#include "../../../../tessel/tests/support/TableTestSupport.h"

#include <gtest/gtest.h>

class TableFixture : public ::testing::Test
{
protected:
    std::string file(const char* name, const std::string& text) { return writeFile(dir.path / name, text); }
    std::string missing() const { return (dir.path / "none.csv").string(); }

    TempDir dir;
    LogCapture log;
};
