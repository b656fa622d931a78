#pragma once
#include "engine/core/name/TOgreName.h"
#include "engine/core/xml/XMLHandler.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ogre
{
class NetFileCallback;

// Collects the files of a list file: the attribute "PathName" of every element
// "NetArchive" (missing: the attribute reader's InvalidParametersException).
class AsyncOpenFilesMTXMLHandler : public XMLHandler
{
public:
    void elementStart(const std::u16string& element, const XMLAttributes& attributes) override;

    std::size_t getCount() const { return mNames.size(); }
    const std::vector<TOgreName>& getNames() const { return mNames; }
    // Opens every collected name in the background, in list order.
    void request(std::uint16_t priority, NetFileCallback* callback, void* userData);

private:
    std::vector<TOgreName> mNames;
};
} // namespace Ogre
