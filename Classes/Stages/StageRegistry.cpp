// The name-to-class table of the stages and the checkpoint screen.
#include "Stages/StageRegistry.h"

#include <cassert>

// Static initializers fill two maps through add: class name to factory, which create calls, and
// runtime type to name, which nameOf reads.
StageRegistry& StageRegistry::get() {
    // Built on the first call, so registrations in other files work in whatever order their static
    // initializers run.
    static StageRegistry registry;
    return registry;
}

engine::Ptr<engine::Layer> StageRegistry::create(const std::string& className) const {
    auto it = factories_.find(className);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

std::vector<std::string> StageRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

bool StageRegistry::add(const std::string& className, Factory factory, std::type_index type) {
    // A duplicate name keeps the first factory and yields false, the only sign when asserts are
    // compiled out.
    const bool fresh = factories_.emplace(className, std::move(factory)).second;
    assert(fresh && "a stage class registered twice under one name: give each class its own name");
    typeNames_.emplace(type, className);
    return fresh;
}

std::string StageRegistry::nameOf(const engine::Layer& stage) const {
    auto it = typeNames_.find(std::type_index(typeid(stage)));
    return it == typeNames_.end() ? std::string() : it->second;
}
