// Writes the UI animations of the head panels (HeadPanels.uiAnimXml) in the display
// layer's XML form: 24 frames a second, keys relative to the origin frame, the alpha
// carried by each frame.
#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct Frame
{
    int index;
    float x, y, width, height, alpha;
};

struct Animation
{
    const char* name; // UTF-8 (narrow literals are GBK here)
    long frames;
    float delay;
    Frame origin;
    std::vector<Frame> keys;
};

std::string frameLine(const char* tag, const Frame& f)
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "    <%s Index=\"%d\" X=\"%g\" Y=\"%g\" Width=\"%g\" Height=\"%g\" Alpha=\"%g\"/>\n", tag,
                  f.index, f.x, f.y, f.width, f.height, f.alpha);
    return line;
}

// A panel that stays as long as its owner: a year of frames at full size and opacity.
const long kForever = 24L * 3600L * 24L * 365L;

std::vector<Animation> animations()
{
    const Frame still{0, 0, 0, 100, 100, 1};
    return {
        // Names, icons, VIP icon and blood bar: they only follow their point.
        {u8"头顶名字", kForever, 0, still, {{1, 0, 0, 100, 100, 1}, {int(kForever), 0, 0, 100, 100, 1}}},
        // Speech bubbles stay while the view lives; each bubble expires on its own.
        {u8"聊天表情和聊天气泡",
         kForever,
         0,
         still,
         {{1, 0, 0, 100, 100, 1}, {int(kForever), 0, 0, 100, 100, 1}}},
        {"NpcSpeek", kForever, 0, still, {{1, 0, 0, 100, 100, 1}, {int(kForever), 0, 0, 100, 100, 1}}},
        // Combat numbers rise and fade in about a second.
        {u8"战斗飘血数字",
         30,
         0,
         still,
         {{1, 0, 0, 100, 100, 1}, {8, 0, -30, 120, 120, 1}, {30, 0, -80, 100, 100, 0}}},
        {u8"战斗飘血文字",
         30,
         0,
         still,
         {{1, 0, 0, 100, 100, 1}, {10, 0, -30, 100, 100, 1}, {30, 0, -70, 100, 100, 0}}},
        // A critical hit swells first, then rises.
        {u8"战斗飘血爆击",
         36,
         0,
         still,
         {{1, 0, 0, 100, 100, 1},
          {6, 0, -10, 180, 180, 1},
          {12, 0, -20, 130, 130, 1},
          {36, 0, -80, 130, 130, 0}}},
        // A big text standing over the head, flashing twice.
        {u8"正上方静止大号闪动文字",
         48,
         0,
         still,
         {{1, 0, 0, 100, 100, 1},
          {12, 0, 0, 100, 100, 0.3f},
          {24, 0, 0, 100, 100, 1},
          {36, 0, 0, 100, 100, 0.3f},
          {48, 0, 0, 100, 100, 0}}},
    };
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::string path = folder + "/HeadPanels.uiAnimXml";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n";
    for (const Animation& a : animations())
    {
        char head[256];
        std::snprintf(head, sizeof head, "  <UIAnimation Name=\"%s\" FrameNum=\"%ld\" Delay=\"%g\">\n",
                      a.name, a.frames, a.delay);
        text += head;
        text += frameLine("OriginFrame", a.origin);
        for (const Frame& k : a.keys)
            text += frameLine("KeyFrame", k);
        text += "  </UIAnimation>\n";
    }
    text += "</Root>\n";
    const bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && ok ? 0 : 1;
}
