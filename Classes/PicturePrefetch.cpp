// See PicturePrefetch.h. The table is read once per resource folder.
#include "PicturePrefetch.h"

#include "Data.h"
#include "StageScene.h"

#include "engine/Director.h"
#include "platform/Application.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

// Each line is a class name followed by its pictures, split at whitespace, so a picture's name
// cannot hold a space. A name on two lines gathers both lists, a name alone gets no entry, and a
// file that cannot be opened gives an empty table.
Table readTable(const std::string& path) {
    Table pictures;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        for (std::string picture; words >> picture;) pictures[name].push_back(picture);
    }
    return pictures;
}

const Table& table() {
    static std::string readFrom;
    static Table pictures;
    const std::string path = platform::Application::get().resourcePath("Pictures.txt");
    // A file that could not be read is not tried again while the path stays the same; a new path
    // replaces the contents behind references handed out earlier.
    if (path != readFrom) {
        readFrom = path;
        pictures = readTable(path);
    }
    return pictures;
}

} // namespace

void PicturePrefetch::forClass(const std::string& name) {
    const Table& pictures = table();
    const auto it = pictures.find(name);
    // A class the table does not list is no error: nothing is asked for.
    if (it == pictures.end()) return;
    engine::TextureCache& cache = engine::Director::get().textureCache();
    for (const std::string& picture : it->second) cache.prefetch(picture);
}

void PicturePrefetch::classes(std::initializer_list<const char*> names) {
    for (const char* name : names) forClass(name);
}

void PicturePrefetch::stageScene() {
    classes({"StageScene", "StageHeader", "PauseLayer"});
    const std::vector<std::string>& orders = StageScene::defaultStageOrders();
    const int idx = Data::get().stageIdx();
    // The index comes from the stored record, where a saved 65535 loads as -1, so both ends are
    // checked before the list is read.
    if (idx >= 0 && idx < static_cast<int>(orders.size())) forClass(orders[static_cast<size_t>(idx)]);
}

std::vector<std::string> PicturePrefetch::listedIn(const std::string& resourceDir, const std::string& name) {
    const std::string path = resourceDir.empty() ? "Pictures.txt" : resourceDir + "/Pictures.txt";
    // Reads the file afresh, needing neither the application nor the shared table; being a local
    // copy, its list can be moved out.
    Table pictures = readTable(path);
    const auto it = pictures.find(name);
    return it == pictures.end() ? std::vector<std::string>{} : std::move(it->second);
}
