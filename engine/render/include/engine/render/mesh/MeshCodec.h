#pragma once
#include <OgreCodec.h>

#include <string>

namespace Ogre
{
namespace Ext
{
// The codec OGRE's Mesh::loadImpl decodes "mesh" files through, in place of OGRE's own
// (MeshLoading installs it): the engine's mesh load step. It imports the file with the
// engine's serializer, sets the mesh's origin, compiles skinned meshes' bone assignments
// (the substitute model "NodeTrack.mesh" takes the place of a mesh that cannot be
// compiled) and checks their blend elements.
class MeshCodec : public Codec
{
public:
    static constexpr const char* SUBSTITUTE_MESH = "NodeTrack.mesh";

    String getType() const override { return "mesh"; }
    String magicNumberToFileExt(const char*, size_t) const override { return String(); }
    void decode(const Ogre::DataStreamPtr& input, const Any& output) const override;
};
} // namespace Ext
} // namespace Ogre
