#pragma once
// The client's scheme in one call. CEGUI's scheme reader refuses or skips what the
// client adds, so our passes over the file come first: the engine-font fonts, the
// imageset textures through the texture loader, the added window renderers when the
// scheme names a window-renderer set, the HTML mappings and style; then CEGUI loads it,
// without the elements only the client reads.
#include <CEGUI/String.h>

namespace CEGUI {
class Scheme;

class SchemeLoader
{
public:
    // An already loaded scheme of that name is used as it is. CEGUI's exceptions of the
    // load pass on to the caller.
    static Scheme& load(const String& schemeFile, const String& resourceGroup);
    // The added renderers the scheme's renderer sets ask for: every one when a set lists
    // no renderer, else the listed ones. Returns how many renderer sets it names.
    static int registerSchemeRenderers(const String& schemeFile, const String& resourceGroup);
    // Elements of the scheme that the client reads and CEGUI does not ("HtmlMapping",
    // "HtmlGlobalStyle").
    static bool isClientElement(const String& element);
    // The scheme file's XML without the client's elements; CEGUI's exceptions pass on.
    static String ceguiSchemeText(const String& schemeFile, const String& resourceGroup);
};

}  // namespace CEGUI
