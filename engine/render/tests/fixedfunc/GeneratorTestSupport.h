#pragma once
#include "engine/render/fixedfunc/FixedFuncState.h"
#include "engine/render/fixedfunc/VertexBufferDeclaration.h"

#include <string>

namespace FixedFuncTest
{
inline Ogre::VertexBufferElement element(std::uint32_t semantic, std::uint32_t type, std::uint16_t index = 0)
{
    Ogre::VertexBufferElement e;
    e.semantic = semantic;
    e.type = type;
    e.index = index;
    return e;
}

inline Ogre::TextureLayerState layer(std::int32_t textureType, std::uint8_t set = 0, std::int32_t method = 0)
{
    Ogre::TextureLayerState l;
    l.textureType = textureType;
    l.texCoordSet = set;
    l.texCoordCalcMethod = method;
    return l;
}

inline std::size_t occurrences(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}
} // namespace FixedFuncTest
