// korv-navbuilder PICTURE OUT.map OUT.data: a map archive and its node-data file from a text picture.
#include "navbuilder/NavBuilder.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
bool writeFile(const char* path, const std::vector<char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out.flush());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: %s PICTURE OUT.map OUT.data\n"
                             "  cells: '.' walkable, '#' blocked, '+' stop cell, '*' dynamic block, 'x' archive block\n",
                     argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    NavBuilder::Picture picture;
    std::string error;
    if (!NavBuilder::parsePicture(text, picture, error))
    {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const NavBuilder::NodeData data = NavBuilder::buildNodeData(picture);
    if (!writeFile(argv[2], NavBuilder::mapArchive(picture)) || !writeFile(argv[3], NavBuilder::nodeDataFile(data)))
    {
        std::fprintf(stderr, "cannot write %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    std::printf("%ux%u cells, %zu nodes, %zu edges\n", picture.width, picture.height, data.nodes.size(),
                data.edges.size());
    return 0;
}
