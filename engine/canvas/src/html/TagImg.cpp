#include "engine/canvas/html/TagImg.h"
#include "engine/canvas/html/HtmlAttributeReaders.h"
#include "engine/canvas/html/HtmlBuildContext.h"
#include "engine/core/xml/XMLAttributes.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/string/StringUtil.h"

namespace Ogre
{
void TagImg::readAttributes(const XMLAttributes& attributes, HtmlBuildContext&)
{
    src = readResourceNameAttribute(attributes, u"src", u"");
    width = static_cast<float>(attributes.getValueAsInteger(u"width", 0));
    height = static_cast<float>(attributes.getValueAsInteger(u"height", 0));
    imageset = attributes.getValueAsString(u"imageset");
    imagename = attributes.getValueAsString(u"imagename");
    interval = attributes.getValueAsFloat(u"interval", 0.2f);
    count = attributes.getValueAsInteger(u"count", 0);
    type = attributes.getValueAsInteger(u"type", 0);
    if (attributes.exists(u"imageset") && attributes.exists(u"imagename"))
    {
        const std::u16string joined = imageset + u"." + imagename;
        if (isSafeResourceName(joined))
            src = joined;
        else
        {
            src.clear();
            engineLog(ENGINE_LOG_ERROR, "HTML: refused the image name '" + Ext::StringUtil::toNarrow(joined) + "'");
        }
    }
}
} // namespace Ogre
