#pragma once
#include <cstdint>

namespace Ogre
{
// A chunk identifier from a code of up to four characters: character i, taken as a
// signed byte, shifted left by 8 * i and added; the code ends at its fourth character
// or at a zero. Written little-endian, the id reads as the code's characters in order.
constexpr std::uint32_t makeIdentifier(const char* code)
{
    std::uint32_t id = 0;
    for (int i = 0; i < 4 && code[i] != '\0'; ++i)
        id += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(code[i]))) << (8 * i);
    return id;
}

// The chunk codes stored in the engine's files. Every code binds saved data, so these
// are the codes exactly; owners keep their id as a static taken from here.
namespace ChunkId
{
// Engine base.
constexpr std::uint32_t PPTR = makeIdentifier("PPTR"); // the property block of an object
constexpr std::uint32_t PPTP = makeIdentifier("PPTP"); // one property inside it
constexpr std::uint32_t BKOS = makeIdentifier("BKOS"); // shared objects of an object graph
constexpr std::uint32_t OBJS = makeIdentifier("OBJS"); // the other objects of an object graph
constexpr std::uint32_t RESR = makeIdentifier("RESR"); // resource-loader entries of an object graph
constexpr std::uint32_t CNAB = makeIdentifier("CNAB"); // NetArchiveBase

// Rendering core.
constexpr std::uint32_t UVCI = makeIdentifier("UVCI"); // UVEffect
constexpr std::uint32_t TUVA = makeIdentifier("TUVA"); // TextureUVAnimationEffect
constexpr std::uint32_t CRFM = makeIdentifier("CRFM"); // ResourceFileManager
constexpr std::uint32_t Tech = makeIdentifier("Tech"); // Technique
constexpr std::uint32_t TUSI = makeIdentifier("TUSI"); // TextureUnitState
constexpr std::uint32_t PSID = makeIdentifier("PSID"); // ParticleSystem
constexpr std::uint32_t PEID = makeIdentifier("PEID"); // ParticleEmitter and PostEffectTrack
constexpr std::uint32_t PAID = makeIdentifier("PAID"); // ParticleAffector
constexpr std::uint32_t BSCI = makeIdentifier("BSCI"); // BillboardSet

// Animation.
constexpr std::uint32_t ANIM = makeIdentifier("ANIM"); // Animation
constexpr std::uint32_t TRAC = makeIdentifier("TRAC"); // AnimationTrack
constexpr std::uint32_t TNOD = makeIdentifier("TNOD"); // NodeAnimationTrack
constexpr std::uint32_t SATC = makeIdentifier("SATC"); // SimpleAnimationTrackBase
constexpr std::uint32_t TUCH = makeIdentifier("TUCH"); // SimpleAnimationTrack<uchar>
constexpr std::uint32_t TRAD = makeIdentifier("TRAD"); // SimpleAnimationTrack<Radian>
constexpr std::uint32_t TREL = makeIdentifier("TREL"); // SimpleAnimationTrack<Real>
constexpr std::uint32_t TINT = makeIdentifier("TINT"); // SimpleAnimationTrack<int>
constexpr std::uint32_t TSOT = makeIdentifier("TSOT"); // SimpleAnimationTrack<short>
constexpr std::uint32_t TLON = makeIdentifier("TLON"); // SimpleAnimationTrack<long>
constexpr std::uint32_t TSTR = makeIdentifier("TSTR"); // SimpleAnimationTrack<String>
constexpr std::uint32_t TVT2 = makeIdentifier("TVT2"); // SimpleAnimationTrack<Vector2>
constexpr std::uint32_t TVT3 = makeIdentifier("TVT3"); // SimpleAnimationTrack<Vector3>
constexpr std::uint32_t TVT4 = makeIdentifier("TVT4"); // SimpleAnimationTrack<Vector4>
constexpr std::uint32_t TCOL = makeIdentifier("TCOL"); // SimpleAnimationTrack<ColourValue>
constexpr std::uint32_t TROT = makeIdentifier("TROT"); // SimpleAnimationTrack<Quaternion>
constexpr std::uint32_t IIID = makeIdentifier("IIID"); // IntInputInfo
constexpr std::uint32_t BPIF = makeIdentifier("BPIF"); // BonePartsInfo

// Particle effects plug-in. TextureAnimationAffector keeps its code in 16 bits, so it
// writes and expects only "TA".
constexpr std::uint32_t AAID = makeIdentifier("AAID"); // AttractAffector
constexpr std::uint16_t TAAC = static_cast<std::uint16_t>(makeIdentifier("TAAC")); // TextureAnimationAffector
constexpr std::uint32_t DACI = makeIdentifier("DACI"); // DampingAffector
constexpr std::uint32_t CIAC = makeIdentifier("CIAC"); // ColourInterpolatorAffector
constexpr std::uint32_t BECI = makeIdentifier("BECI"); // BoxEmitter
constexpr std::uint32_t RECI = makeIdentifier("RECI"); // RingEmitter

// Effect library.
constexpr std::uint32_t EDEF = makeIdentifier("EDEF"); // ElementDefine
constexpr std::uint32_t DEDC = makeIdentifier("DEDC"); // DecalElementDefine
constexpr std::uint32_t PEDI = makeIdentifier("PEDI"); // ParticleElementDefine
constexpr std::uint32_t MEDF = makeIdentifier("MEDF"); // MeshElementDefine
constexpr std::uint32_t RPRO = makeIdentifier("RPRO"); // RibbionProElementDefine

// Effect objects.
constexpr std::uint32_t ESLO = makeIdentifier("ESLO"); // ESelectorObject
constexpr std::uint32_t ENTO = makeIdentifier("ENTO"); // EEntityObject
constexpr std::uint32_t EEFO = makeIdentifier("EEFO"); // EEffectObject
constexpr std::uint32_t EBDO = makeIdentifier("EBDO"); // EBodyObject
constexpr std::uint32_t CTNO = makeIdentifier("CTNO"); // EContainerObject

// 2D scenes.
constexpr std::uint32_t S2DF = makeIdentifier("S2DF"); // Scene2DResource
constexpr std::uint32_t S2DP = makeIdentifier("S2DP"); // Scene2DParameters
constexpr std::uint32_t S2LM = makeIdentifier("S2LM"); // LayerManager
constexpr std::uint32_t S2DL = makeIdentifier("S2DL"); // Layer
constexpr std::uint32_t CARM = makeIdentifier("CARM"); // CameraAreaManager
constexpr std::uint32_t SBSF = makeIdentifier("SBSF"); // StaticBlock
constexpr std::uint32_t DBSF = makeIdentifier("DBSF"); // DynamicBlock
constexpr std::uint32_t OI2D = makeIdentifier("2DOI"); // ObjectInstance
constexpr std::uint32_t IMOI = makeIdentifier("IMOI"); // ImageObjectInstance
constexpr std::uint32_t TDOI = makeIdentifier("TDOI"); // ThreeDObjectInstance
constexpr std::uint32_t ORBF = makeIdentifier("ORBF"); // the object resources and their manager
constexpr std::uint32_t S2TL = makeIdentifier("S2TL"); // a 2D scene tile's node data, outer chunk
constexpr std::uint32_t S2TC = makeIdentifier("S2TC"); // a 2D scene tile's node data, inner chunk

// Movable-object factories.
constexpr std::uint32_t TX3D = makeIdentifier("TX3D"); // Text3DFactory
constexpr std::uint32_t NODE = makeIdentifier("NODE"); // NormalDecalFactory
constexpr std::uint32_t MEDE = makeIdentifier("MEDE"); // MeshDecalFactory
constexpr std::uint32_t MSSE = makeIdentifier("MSSE"); // MultiSoundSourceEntityFactory

// Sound.
constexpr std::uint32_t SSRS = makeIdentifier("SSRS"); // SoundSource

// Downloads.
constexpr std::uint32_t CDAF = makeIdentifier("CDAF"); // saved state of the download-all-files task
constexpr std::uint32_t CFBS = makeIdentifier("CFBS"); // the downloader's file-block set
constexpr std::uint32_t CFDS = makeIdentifier("CFDS"); // the downloader's file download set

// Combined effects.
constexpr std::uint32_t CERS = makeIdentifier("CERS"); // CombineEffectResource
constexpr std::uint32_t CEGS = makeIdentifier("CEGS"); // CombineEffectGroupResource
constexpr std::uint32_t CGSG = makeIdentifier("CGSG"); // Stage
constexpr std::uint32_t CETR = makeIdentifier("CETR"); // Track
constexpr std::uint32_t BPID = makeIdentifier("BPID"); // StaticBindPoint
constexpr std::uint32_t CSID = makeIdentifier("CSID"); // CameraShakeTrack
constexpr std::uint32_t SGET = makeIdentifier("SGET"); // StaticGeneralEffectTrack
constexpr std::uint32_t MTTD = makeIdentifier("MTTD"); // ModelTransparencyTrack
constexpr std::uint32_t CESD = makeIdentifier("CESD"); // StaticSoundTrack
constexpr std::uint32_t CMCI = makeIdentifier("CMCI"); // ChangeModelTrack
constexpr std::uint32_t CENT = makeIdentifier("CENT"); // ChangeEquipNodeTrack
constexpr std::uint32_t MSID = makeIdentifier("MSID"); // ModelShadowTrack
constexpr std::uint32_t CBTC = makeIdentifier("CBTC"); // CallbackTrack
constexpr std::uint32_t MCCT = makeIdentifier("MCCT"); // ModelChangeColorTrack
constexpr std::uint32_t FMTD = makeIdentifier("FMTD"); // FlyingMethod
constexpr std::uint32_t FMPB = makeIdentifier("FMPB"); // FlyingMethodParabola
constexpr std::uint32_t FOTI = makeIdentifier("FOTI"); // FLyingObjectType
constexpr std::uint32_t FEID = makeIdentifier("FEID"); // FlyingEffectType
constexpr std::uint32_t FEAC = makeIdentifier("FEAC"); // FlyingEffectAction
} // namespace ChunkId
} // namespace Ogre
