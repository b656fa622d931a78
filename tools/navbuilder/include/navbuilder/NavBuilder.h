#pragma once
// A map drawn as text, a character a cell, row after row:
//   '.' walkable (0x1)   '#' blocked (0)   '+' stop cell (0x101)
//   '*' dynamically blocked, not walkable (0x2)   'x' walkable bit under an archive block (0x21)
#include <cstdint>
#include <string>
#include <vector>

namespace NavBuilder
{
struct Picture
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::int32_t> cells; // row after row
};

// False with a reason for ragged rows, unknown characters or no cells.
bool parsePicture(const std::string& text, Picture& picture, std::string& error);

// The map archive file of the picture.
std::vector<char> mapArchive(const Picture& picture);

struct NodeRecord
{
    std::int16_t x, y;
};
struct EdgeRecord
{
    std::int16_t x1, y1, x2, y2;
    std::uint32_t cost;
};
struct NodeData
{
    std::vector<NodeRecord> nodes;
    std::vector<EdgeRecord> edges;
};

// Entrances where neighbouring 16 x 16 clusters share a run of cells walkable on both sides:
// one node pair in the middle of a run, or two at its ends when it is longer than 6, each pair
// joined at cost 10; the nodes of a cluster joined at the walk cost inside it.
NodeData buildNodeData(const Picture& picture);

// The node-data file: counts, node records, edge records, little-endian.
std::vector<char> nodeDataFile(const NodeData& data);
} // namespace NavBuilder
