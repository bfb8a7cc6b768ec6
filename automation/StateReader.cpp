// The runner's state, field by field, from the objects that hold it. Fields of the stage scene
// (stage, instruction, bar flags) are null on other screens; a store file that is missing or
// unreadable reads as null rather than as a guess.
#include "automation/StateReader.h"

#include "Data.h"
#include "StageScene.h"
#include "Scenes/Credit.h"
#include "Scenes/FailScene.h"
#include "Scenes/MainMenu.h"
#include "Scenes/Settings.h"
#include "Stages/StageRegistry.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "platform/Application.h"

#include "Scenes/PauseLayer.h"
#include "Scenes/StageHeader.h"

#include "platform/AlertCenter.h"
#include "platform/Console.h"
#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

#include <filesystem>
#include <map>
#include <string_view>

namespace automation {

namespace {

// A null layer gives false, and a class derived from T matches as well as T itself.
template <class T> bool is(const engine::Layer* layer) { return dynamic_cast<const T*>(layer) != nullptr; }

// Reads the game's values as they stand in memory, while savedStore() reads what has reached the
// file. The key strings are what scripts write in their paths, so changing one breaks the scripts
// that use it, odd spellings included.
Json dataFields() {
    const Data& d = Data::get();
    Json out = Json::object();
    out.set("stageIdx", d.stageIdx());
    out.set("stageNum", d.stageNum());
    out.set("checkptNum", d.checkptNum());
    out.set("failToStageIdx", d.failToStageIdx());
    out.set("failToStageNum", d.failToStageNum());
    out.set("furthestStageCleared", d.furthestStageCleared());
    out.set("furtherstStageClearedOnLastPurchasePrompt", d.furtherstStageClearedOnLastPurchasePrompt());
    out.set("numOfRatingPrompted", d.numOfRatingPrompted());
    out.set("numOfRatingAccepted", d.numOfRatingAccepted());
    out.set("maxNumOfStages", d.maxNumOfStages());
    out.set("iq", d.iq());
    out.set("life", d.life());
    out.set("settingSound", d.settingSound());
    out.set("settingMusic", d.settingMusic());
    out.set("settingVibration", d.settingVibration());
    return out;
}

Json nodeJson(const engine::Node& node) {
    Json n = Json::object();
    n.set("kind", node.kind());
    // Image and text stay null for nodes that have none, so each entry has the same keys whatever
    // its kind.
    Json image;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        image = sprite->imageName();
    else if (auto* bar = dynamic_cast<const engine::ProgressBar*>(&node))
        image = bar->imageName();
    n.set("image", image);
    Json text;
    if (auto* label = dynamic_cast<const engine::Label*>(&node)) text = label->string();
    n.set("text", text);
    const engine::Point p = node.position();
    // A node's position is relative to its parent, so the parent does the conversion; a node
    // without a parent already has its final coordinates. The width and height below are the plain
    // content size, with the scale reported separately.
    const engine::Point scene = node.parent() ? node.parent()->convertToWorldSpace(p) : p;
    n.set("x", scene.x);
    n.set("y", scene.y);
    n.set("w", node.contentSize().width);
    n.set("h", node.contentSize().height);
    n.set("z", node.zOrder());
    // Takes the ancestors into account: a node whose own flag is on but whose parent is hidden
    // reads as false.
    n.set("visible", StateReader::isShown(node));
    n.set("opacity", static_cast<int>(node.opacity()));
    n.set("rotation", node.rotation());
    n.set("scaleX", node.scaleX());
    n.set("scaleY", node.scaleY());
    return n;
}

const char* musicName(engine::AudioEngine::MusicState state) {
    switch (state) {
    case engine::AudioEngine::MusicState::Playing: return "playing";
    case engine::AudioEngine::MusicState::Paused: return "paused";
    case engine::AudioEngine::MusicState::Stopped: return "stopped";
    }
    // Reached only for a value outside the three enumerators; the switch has no default, so the
    // function still needs a return here.
    return "stopped";
}

} // namespace

// An empty name stands for both no layer and a layer of another class; readFields() turns it into
// null.
std::string StateReader::screenName(const engine::Layer* layer) {
    if (!layer) return "";
    if (is<MainMenu>(layer)) return "MainMenu";
    if (is<StageScene>(layer)) return "StageScene";
    if (is<FailScene>(layer)) return "FailScene";
    if (is<Settings>(layer)) return "Settings";
    if (is<Credit>(layer)) return "Credit";
    return "";
}

engine::Scene* StateReader::shownScene() { return engine::Director::get().currentScene(); }

engine::Layer* StateReader::screenLayer() {
    const engine::Scene* scene = shownScene();
    if (!scene) return nullptr;
    // Takes the first child that is a layer. As children are sorted by z, that is the one furthest
    // back, and a layer added in front of it does not change the screen's name.
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<engine::Layer*>(child.get())) return layer;
    return nullptr;
}

bool StateReader::isShown(const engine::Node& node) {
    // One hidden ancestor is enough to hide the node. Opacity and position are not looked at, so a
    // fully transparent or off-screen node still counts as shown.
    for (const engine::Node* n = &node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

namespace {

// Children are kept sorted by z, so those below 0 come first and draw behind their parent.
void visitSubtree(const engine::Node& node, bool includeSelf,
                  const std::function<void(const engine::Node&)>& fn) {
    const auto& children = node.children();
    size_t i = 0;
    // The index carries on into the second loop, so each child is visited once. With children at z
    // -1, 0 and 2 the order is the -1 subtree, the node itself, then the 0 and 2 subtrees.
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) visitSubtree(*children[i], true, fn);
    if (includeSelf) fn(node);
    for (; i < children.size(); ++i) visitSubtree(*children[i], true, fn);
}

} // namespace

void StateReader::visitInDrawingOrder(const engine::Node* root,
                                      const std::function<void(const engine::Node&)>& fn) {
    // The root itself is not reported, only what lies below it, and a null root visits nothing, so
    // without a scene nodes() gives an empty array and find() gives null.
    if (root) visitSubtree(*root, false, fn);
}

// Compares the whole string exactly, case included. The classes tested are those nodeJson() reads
// image and text from, so a value seen in the nodes field can be used as a selector; a new kind of
// node has to be added in both places.
bool StateReader::matches(const engine::Node& node, const NodeSelector& selector) {
    if (selector.by == NodeSelector::By::Text) {
        auto* label = dynamic_cast<const engine::Label*>(&node);
        return label && label->string() == selector.value;
    }
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        return sprite->imageName() == selector.value;
    if (auto* bar = dynamic_cast<const engine::ProgressBar*>(&node))
        return bar->imageName() == selector.value;
    return false;
}

engine::Node* StateReader::find(const NodeSelector& selector, int nth) {
    const engine::Node* found = nullptr;
    int seen = 0;
    visitInDrawingOrder(shownScene(), [&](const engine::Node& node) {
        // The walk cannot be stopped early, so once a node is found the remaining calls return at
        // once.
        if (found || !isShown(node) || !matches(node, selector)) return;
        // Counts from 0 in drawing order, back to front, over shown matches alone. With three
        // matches and nth 1, the first compares 0 with 1 and the second is taken. A negative nth,
        // or one past the last match, leaves the result null.
        if (seen++ == nth) found = &node;
    });
    return const_cast<engine::Node*>(found);
}

Json StateReader::nodes(const engine::Scene* scene) {
    Json out = Json::array();
    // Hidden nodes are listed too, with visible set to false, so a position in this array is not
    // the nth that find() counts.
    visitInDrawingOrder(scene, [&](const engine::Node& node) { out.push(nodeJson(node)); });
    return out;
}

Json StateReader::savedStore(const std::string& dataDir) {
    // What the game asked to save, finished.
    platform::UserDefaults::standard().flush();
    const std::filesystem::path file = std::filesystem::path(dataDir) / platform::UserDefaults::kFileName;
    std::string bytes, problem;
    // Every status other than Read ends in null, so a script sees null for the whole field and not
    // an object with empty keys.
    if (platform::PropertyList::readFile(file.string(), platform::UserDefaults::kMaxFileBytes, bytes,
                                         problem) != platform::PropertyList::FileStatus::Read)
        return Json();
    const auto root = platform::PropertyList::parse(bytes);
    if (!root || !root->isDict()) return Json();
    // The game's keys only, in field order; a foreign key of the file is none of the state's
    // business (and a file may hold any number of them). A missing key is null.
    std::map<std::string_view, const platform::PlistValue*> held;
    // Each stored key is entered first with no value; this decides which keys of the file are
    // accepted below and makes a missing one show as null.
    for (const char* key : Data::storedKeys()) held[key] = nullptr;
    for (const auto& [key, value] : root->asDict()) {
        auto it = held.find(key);
        // If the file holds a key twice, the first entry wins. The pointers refer into root, which
        // has to stay alive and unchanged until the output is built.
        if (it != held.end() && !it->second) it->second = &value;
    }
    Json out = Json::object();
    for (const char* key : Data::storedKeys()) {
        const platform::PlistValue* value = held[key];
        Json shown;
        if (!value)
            shown = Json();
        else if (value->isInteger())
            shown = static_cast<long long>(value->asInteger());
        // The store's reals are the game's floats; show them as the float they load back as
        // (beyond a float's range, as the infinity the store reads; JSON writes that as null).
        else if (value->isReal())
            shown = platform::UserDefaults::toFloat(value->asReal());
        else if (value->isBool())
            shown = value->asBool();
        else if (value->isString())
            shown = value->asString();
        // A value of a type not tested above, such as a nested dictionary, leaves shown null, just
        // like a missing key.
        out.set(key, shown);
    }
    return out;
}

Json StateReader::read(long long frame, double time, const std::string& dataDir) {
    // The empty last argument asks for every field.
    return readFields(frame, time, dataDir, {});
}

std::optional<Json> StateReader::at(std::string_view path, long long frame, double time,
                                    const std::string& dataDir) {
    // Only the top-level field the path starts in is read (the nodes, the store file and the
    // rest are left alone); a path that counts or names the top level itself needs all of it.
    const std::string_view first = path.substr(0, path.find('/'));
    const bool oneField = !first.empty() && first != "#";
    return readFields(frame, time, dataDir, oneField ? first : std::string_view()).at(path);
}

Json StateReader::readFields(long long frame, double time, const std::string& dataDir,
                             std::string_view only) {
    // Each field is guarded by the same key it is set under. If the two differed, read() would
    // still show the field but at() would not find it.
    const auto want = [only](std::initializer_list<std::string_view> keys) {
        if (only.empty()) return true;
        for (std::string_view key : keys)
            if (key == only) return true;
        return false;
    };
    engine::Director& director = engine::Director::get();
    Json s = Json::object();
    if (want({"frame"})) s.set("frame", frame);
    if (want({"time"})) s.set("time", time);

    // Fetched without a guard because the scene name and the stage fields below all depend on it.
    engine::Layer* layer = screenLayer();
    if (want({"scene"})) {
        const std::string name = screenName(layer);
        s.set("scene", name.empty() ? Json() : Json(name));
    }
    if (want({"transition"})) s.set("transition", director.isInTransition());

    if (want({"entry"})) {
        const Data& data = Data::get();
        const auto& orders = StageScene::defaultStageOrders();
        const int idx = data.stageIdx();
        // The size is cast to int so that a negative index is compared as negative. An index
        // outside the list gives null instead of reading past its ends.
        s.set("entry", idx >= 0 && idx < static_cast<int>(orders.size()) ? Json(orders[idx]) : Json());
    }

    // Null when another screen is shown or there is no layer at all; the stage, instruction and
    // bar fields test it before use.
    auto* driver = dynamic_cast<StageScene*>(layer);
    if (want({"stage"})) {
        Json stage;
        if (driver && driver->currStage()) {
            const std::string stageName = StageRegistry::get().nameOf(*driver->currStage());
            // A stage the registry has no name for reads as "?", which keeps it apart from null,
            // where no stage is running.
            stage = stageName.empty() ? Json("?") : Json(stageName);
        }
        s.set("stage", stage);
    }
    if (want({"instruction"}))
        s.set("instruction",
              driver && driver->instructionsLbl() ? Json(driver->instructionsLbl()->string()) : Json());

    // These fields share one look at the header, so the list here must name each key set inside
    // the block; a key left out could not be read by its own path.
    if (want({"hint", "hintShown", "barVisible", "paused", "pausing", "overlay"})) {
        Json hint, hintShown, barVisible, pausing, overlay;
        if (driver && driver->stageHeader()) {
            const StageHeader& bar = *driver->stageHeader();
            hint = bar.hintStr();
            // The button and the overlay are tested through their ancestors, so a hidden bar hides
            // them too, while barVisible is the bar's own flag. A bar without a button gives
            // false, not null.
            hintShown = bar.hintBtn() && isShown(*bar.hintBtn());
            barVisible = bar.isVisible();
            pausing = bar.isPausing();
            overlay = bar.pauselayer() && isShown(*bar.pauselayer());
        }
        if (want({"hint"})) s.set("hint", hint);
        if (want({"hintShown"})) s.set("hintShown", hintShown);
        if (want({"barVisible"})) s.set("barVisible", barVisible);
        // Comes from the director and not from the bar, so it has a value on every screen.
        if (want({"paused"})) s.set("paused", director.isPaused());
        if (want({"pausing"})) s.set("pausing", pausing);
        if (want({"overlay"})) s.set("overlay", overlay);
    }

    if (want({"data"})) s.set("data", dataFields());
    // This flushes the store and reads the file, work that the guard spares a path into another
    // field.
    if (want({"saved"})) s.set("saved", savedStore(dataDir));

    if (want({"alerts"})) {
        Json alerts = Json::array();
        // The alert shown first, then those waiting behind it.
        for (const platform::AlertView& alert : platform::Application::get().alerts().openAlerts()) {
            Json a = Json::object();
            a.set("tag", alert.tag());
            a.set("title", alert.title());
            a.set("message", alert.message());
            Json buttons = Json::array();
            for (const std::string& b : alert.buttonTitles()) buttons.push(b);
            // ScriptRunner reads alerts/0/buttons to list the choices when a press fails, so this
            // key and the position of the shown alert in the array matter to it as well.
            a.set("buttons", buttons);
            alerts.push(a);
        }
        s.set("alerts", alerts);
    }

    if (want({"sounds"})) {
        Json sounds = Json::object();
        // Gives these two files a count before the first play, so a script can expect 0; other
        // files have no value until the engine counts them. The zeros must be set before the loop,
        // or they would replace real counts.
        sounds.set("click.caf", 0);
        sounds.set("buzz-short.caf", 0);
        for (const auto& [file, n] : engine::AudioEngine::get().effectCounts()) sounds.set(file, n);
        s.set("sounds", sounds);
    }
    if (want({"music"})) s.set("music", musicName(engine::AudioEngine::get().musicState()));

    platform::Application& app = platform::Application::get();
    if (want({"vibrations"})) s.set("vibrations", app.vibrationCount());
    if (want({"urls"})) {
        Json urls = Json::array();
        for (const std::string& url : app.openedURLs()) urls.push(url);
        s.set("urls", urls);
    }

    if (want({"console"})) {
        Json console = Json::array();
        // One element per line, so a Contains check on console holds when some line has the
        // expected text in it.
        for (const std::string& line : platform::Console::lines()) console.push(line);
        s.set("console", console);
    }

    // Walks the whole tree of the shown scene and builds an object per node, which is why at()
    // leaves it out unless the path starts with nodes.
    if (want({"nodes"})) s.set("nodes", nodes(shownScene()));
    return s;
}

} // namespace automation
