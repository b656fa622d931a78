#pragma once
#include <functional>

class IEntityCreator;
class IEntitySystemCreator;

// A creator made by another module (the effect and marriage modules).
using SystemCreatorSource = std::function<IEntitySystemCreator*()>;

// The start-up registration of the core's system creators, in the fixed order
// that decides the order of an entity's systems. makeEffectCreator is asked
// once for each of kinds 1, 2 and 3, makeMarriageCreator once for kind 1; a
// missing source or creator is logged and passed over.
void registerEntitySystemCreators(IEntityCreator& creator, const SystemCreatorSource& makeEffectCreator,
                                  const SystemCreatorSource& makeMarriageCreator);
