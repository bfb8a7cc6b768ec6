// Asks for the pictures of what the player may see next, so that they are decoded ahead (the
// backend does it off the main thread) and no screen change waits for files. Which pictures a
// screen or stage uses comes from "Pictures.txt", which the build writes from the names each
// class of the game spells out; one built from names it does not spell out still loads, later.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class PicturePrefetch {
public:
    // The pictures of these classes ("Settings", "CheckPoint", a stage's class).
    static void classes(std::initializer_list<const char*> names);
    static void forClass(const std::string& name);
    // The stage scene as Play (or a retry) shows it: the scene, its bar and the entry at stageIdx.
    static void stageScene();
    // The pictures the table of `resourceDir` lists for a class (read before the game runs).
    static std::vector<std::string> listedIn(const std::string& resourceDir, const std::string& name);
};
