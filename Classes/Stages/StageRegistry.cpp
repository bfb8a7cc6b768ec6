// The name-to-class table of the stages and the checkpoint screen.
#include "Stages/StageRegistry.h"

#include <cassert>

StageRegistry& StageRegistry::get() {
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

bool StageRegistry::add(const std::string& className, Factory factory) {
    const bool fresh = factories_.emplace(className, std::move(factory)).second;
    assert(fresh && "a stage class registered twice under one name");
    return fresh;
}
