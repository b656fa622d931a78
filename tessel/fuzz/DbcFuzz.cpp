// The binary-table reader against arbitrary bytes: a table it accepts must
// answer every getter and search without reading outside its block.
#include "FuzzFiles.h"
#include "tessel/cfgreader/TDBCFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string path = FuzzFiles::write("table.dbc", data, size);
    for (const char* group : {static_cast<const char*>(nullptr), "Config"})
    {
        Tessel::TDBCFile t;
        if (!t.open(path.c_str(), group))
            continue;
        unsigned cells = 0;
        for (unsigned r = 0; r <= t.getRecordCount() && cells < 4096; ++r)
            for (unsigned f = 0; f <= t.getFieldCount(); ++f, ++cells)
            {
                t.getString(r, f, "d");
                t.getBoolean(r, f, false);
                t.getFloat(r, f, 0);
                t.getInt32(r, f, 0);
                t.getInt64(r, f, 0);
                t.isNull(r, f);
                t.getFieldName(f);
                t.getFieldType(f);
            }
        if (t.getRecordCount() > 0 && t.getIndexColumn() >= 0)
        {
            unsigned col = static_cast<unsigned>(t.getIndexColumn());
            t.findRecordByInt(t.getInt32(0, col, 0));
            t.findRecordByInt64(t.getInt64(0, col, 0));
            t.findRecordByFloat(t.getFloat(0, col, 0));
            t.findRecordByString(t.getString(0, col, "").c_str());
        }
    }
    return 0;
}
