// The scheme pass against arbitrary bytes: a bad scheme is refused, nothing crashes.
#include "gui/html/HtmlManager.h"
#include "gui/html/HtmlSchemeReader.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>

#include <cstdint>
#include <string>

namespace {
class QuietLogger : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String&, CEGUI::LoggingLevel) override {}
    void setLogFilename(const CEGUI::String&, bool) override {}
};

void ensureGui()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    new QuietLogger();
    CEGUI::NullRenderer& renderer = CEGUI::NullRenderer::create();
    CEGUI::System::create(renderer);
    new CEGUI::HtmlManager();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureGui();
    // Bytes as code points: CEGUI's UTF-8 decoding reads past a cut sequence, and the
    // scheme files themselves reach the reader through the XML parser, not this way.
    const CEGUI::String text(std::string(reinterpret_cast<const char*>(data), size));
    CEGUI::HtmlSchemeReader::parseScheme(text);
    return 0;
}
