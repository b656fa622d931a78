#pragma once
// Names in the 2D scene files: a string of the text, empty for no name.
#include "engine/core/name/TOgreName.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <string>

namespace Ogre
{
namespace Scene2DFiles
{
inline TOgreName readName(Ext::StreamSerialiser& serialiser)
{
    std::string text;
    serialiser.read(&text);
    return text.empty() ? TOgreName() : TOgreName(text);
}

inline void writeName(Ext::StreamSerialiser& serialiser, const TOgreName& name)
{
    const std::string text = name.isNone() ? std::string() : name.toString();
    serialiser.write(&text);
}
} // namespace Scene2DFiles
} // namespace Ogre
