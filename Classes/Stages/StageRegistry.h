// Stage classes by their exact names, so the driver can create the entry it plays from the name in
// the stage order list. Each stage file registers itself with REGISTER_STAGE(ClassName); the game
// library is linked whole so every registration runs.
#pragma once

#include "engine/Layer.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

class StageRegistry {
public:
    using Factory = std::function<engine::Ptr<engine::Layer>()>;

    static StageRegistry& get();

    // Creates the class of that name with the engine's plain constructor (its init runs);
    // nullptr when no class has that name.
    engine::Ptr<engine::Layer> create(const std::string& className) const;
    bool contains(const std::string& className) const { return factories_.count(className) > 0; }
    std::vector<std::string> names() const;

    // Registers the class under its exact name, with its type so that a shown stage can be named.
    bool add(const std::string& className, Factory factory, std::type_index type);
    // The registered name of the stage's class, or "" for a class that is not registered.
    std::string nameOf(const engine::Layer& stage) const;

private:
    std::map<std::string, Factory> factories_;
    std::map<std::type_index, std::string> typeNames_;
};

#define REGISTER_STAGE(ClassName)                                                                            \
    static const bool ClassName##Registered = StageRegistry::get().add(                                      \
        #ClassName, [] { return engine::Ptr<engine::Layer>(engine::create<ClassName>()); },                  \
        typeid(ClassName))
