// The scheme's font pass against arbitrary font-definition files: the input is the font
// file a fixed scheme names. Whatever it holds, the pass logs and goes on; without an
// engine font behind it no font is made and none enters CEGUI's font manager.
#include "gui/system/FontSystemFactory.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
std::string g_fontFile;

// Two files from memory: the scheme and the input as its font file.
class MemoryProvider : public CEGUI::ResourceProvider
{
public:
    void loadRawDataContainer(const CEGUI::String& filename, CEGUI::RawDataContainer& output,
                              const CEGUI::String&) override
    {
        static const std::string scheme =
            "<?xml version=\"1.0\"?><GUIScheme version=\"5\" name=\"F\"><Font name=\"F\" filename=\"Fuzz.font\" />"
            "</GUIScheme>";
        const std::string* text = filename == "Fuzz.scheme" ? &scheme : filename == "Fuzz.font" ? &g_fontFile : nullptr;
        if (!text)
            CEGUI_THROW(CEGUI::FileIOException("no file " + filename));
        CEGUI::uint8* buffer = CEGUI_NEW_ARRAY_PT(CEGUI::uint8, text->size() + 1, CEGUI::RawDataContainer);
        std::memcpy(buffer, text->data(), text->size());
        buffer[text->size()] = 0;
        output.setData(buffer);
        output.setSize(text->size());
    }
    void unloadRawDataContainer(CEGUI::RawDataContainer& data) override { data.release(); }
    size_t getResourceGroupFileNames(std::vector<CEGUI::String>&, const CEGUI::String&, const CEGUI::String&) override
    {
        return 0;
    }
};

std::size_t fontCount()
{
    std::size_t n = 0;
    for (auto it = CEGUI::FontManager::getSingleton().getIterator(); !it.isAtEnd(); ++it)
        ++n;
    return n;
}

void startGui()
{
    static MemoryProvider provider;
    if (CEGUI::System::getSingletonPtr())
        return;
    CEGUI::Exception::setStdErrEnabled(false);
    new CEGUI::DefaultLogger();
    CEGUI::Logger::getSingleton().setLogFilename("/dev/null");
    CEGUI::NullRenderer& renderer = CEGUI::NullRenderer::create();
    CEGUI::System::create(renderer, &provider);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startGui();
    g_fontFile.assign(reinterpret_cast<const char*>(data), size);
    const size_t before = fontCount();
    CEGUI::FontSystemFactory factory;
    int made = -1;
    try {
        made = factory.createSchemeFonts("Fuzz.scheme", "");
    } catch (...) {
        std::abort();  // the pass logs every failure itself
    }
    if (made != 0 || fontCount() != before)
        std::abort();
    return 0;
}
