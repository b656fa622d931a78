#pragma once
#include "engine/animation/tree/AnimNodeFactory.h"
#include "engine/render/root/Plugin.h"

#include <map>
#include <memory>
#include <vector>

namespace Ogre
{
class ClassInfo;
class ObjectFactory;

// Makes the node kinds creatable by class name, loadable from tree files and editable
// through their properties between initialise and shutdown.
class AnimNodeSystemPlugin : public Ext::Plugin
{
public:
    AnimNodeSystemPlugin();
    ~AnimNodeSystemPlugin() override;

    const String& getName() const override;
    void install() override {}
    void initialise() override;
    void shutdown() override;
    void uninstall() override {}

private:
    // Node kinds get the node factory of their kind, weight methods a plain one.
    template <class T, class F = TAnimNodeFactory<T>> void add();

    std::map<const ClassInfo*, std::unique_ptr<ObjectFactory>> mFactories;
    std::vector<const ClassInfo*> mPropertySets;
};
} // namespace Ogre
