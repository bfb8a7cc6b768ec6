// The user-defaults store: integers, floats and booleans by key, kept in memory and written by
// synchronize() to "defaults.plist" (an XML property list, readable by plistutil) in the data
// folder. A save hands a copy of the store to the store's writer thread, which writes a new
// temporary file of its own, fsyncs it, then renames it over the old file, so a crash at any point
// leaves either the old store or the new one, never half; flush() waits for those writes.
// A store file that cannot be read is renamed aside ("defaults.plist.damaged-<time>") with a
// message and the store starts empty, as on a first launch; if it cannot be moved aside, the
// store refuses to save rather than overwrite what it could not read. A link is saved through.
// Main thread only.
#pragma once

#include "platform/PlistValue.h"
#include "platform/StoreWriter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class UserDefaults {
public:
    static constexpr const char* kFileName = "defaults.plist";
    // A real store is a couple of kilobytes; a larger file, or anything but a regular file (a
    // folder, a pipe, a device) in its place, is a damaged store and is set aside unread.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    // The game's store. Opens itself on first use in the host's data folder, unless open() or
    // setDirectory() chose another one first.
    static UserDefaults& standard();

    UserDefaults() = default;
    UserDefaults(UserDefaults&&) = default;
    // Every save asked is on disk before the store goes.
    ~UserDefaults() = default;

    // Reads the store of `directory` (created if missing), dropping what this object held.
    void open(const std::string& directory);
    const std::string& directory() const { return directory_; }
    std::string filePath() const;

    // Missing keys read as 0, 0.0 and false. A value of another kind is converted as the phone's
    // store does: a real read as an integer truncates, a boolean reads as 0 or 1.
    int64_t integerForKey(const std::string& key);
    void setInteger(int64_t value, const std::string& key);
    float floatForKey(const std::string& key);
    // A stored real as floatForKey reads it: beyond a float's range, an infinity.
    static float toFloat(double value);
    void setFloat(float value, const std::string& key);
    bool boolForKey(const std::string& key);
    void setBool(bool value, const std::string& key);
    // Whether the key holds any value (the phone's objectForKey: != nil).
    bool hasValue(const std::string& key);
    // The value under the key as the file holds it, or nullptr.
    const PlistValue* valueForKey(const std::string& key);
    void removeValue(const std::string& key);

    // Saves the store if it changed since the last save (or the last save failed): the writer
    // thread puts it on disk. Values read that the game never set are saved as they were read;
    // one that cannot be written back exactly (a damaged number, text XML cannot hold) is kept in
    // a copy of the file made before this save, named, and left out. Answers whether the save was accepted; a store that must not be
    // written (one that could not be read nor moved aside) refuses.
    bool synchronize();
    // Waits until every save asked so far is on disk, reporting failed writes on the console.
    // Answers whether the latest one succeeded (a failed save keeps the old file).
    bool flush();

    // For a store that was read but whose values the game cannot all use: copies the file as it
    // was read to a "defaults.plist.damaged-<time>" beside it and says so ("<file>: <problem>;
    // kept a copy as ... and <consequence>"). If no copy can be made the store will not save, so
    // that the file is never overwritten. Answers whether the copy was kept.
    bool keepCopyAside(const std::string& problem, const std::string& consequence);

    // Told on the main thread, at most once a session each: that progress cannot be saved (the
    // first failed save, with the folder), and that it is saved in the current folder because
    // there is no per-user one. A title and a message for the player; the game shows an alert.
    using NoticeListener = std::function<void(const std::string& title, const std::string& message)>;
    void setNoticeListener(NoticeListener listener) { listener_ = std::move(listener); }
    // Main thread, once a frame: a failed write is reported as soon as the writer knows of it.
    void poll();

    // Finishes the saves asked, then back to unopened and empty; the next use opens the host's
    // data folder again (tests).
    void reset();

    // Tests: replaces rename(2) (for saves and for moving a damaged store aside) to simulate a
    // crash or a failure; set it before open() to fail the move aside. A save uses the one set
    // when it was asked.
    using RenameFunction = StoreWriter::RenameFunction;
    void setRenameForTesting(RenameFunction rename) { rename_ = std::move(rename); }
    // A store in a folder nothing outlives (a headless run's own temporary folder) is saved without
    // waiting for the disk: the same file, the same rename, no fsync. Until reset().
    void setDurable(bool durable) { durable_ = durable; }

private:
    void ensureOpen();
    void load();
    void removeUnfinishedSaves();
    void moveAside(const std::string& problem);
    std::string damagedCopyName(std::string& problem) const;
    void reportProblems();
    void finishWrites();
    bool saveFailed();
    bool leaveOutUnsaveable();

    std::string directory_;
    bool opened_ = false;
    bool dirty_ = false;
    // Set when a damaged file could not be moved aside: saving would destroy it.
    bool saveBlocked_ = false;
    std::map<std::string, PlistValue> values_;
    // The file's bytes as this store read them (for keepCopyAside).
    std::string readBytes_;
    // Keys read whose values a save would not write back as they are, with the reason.
    std::map<std::string, std::string> unsaveable_;
    // Why the file as a whole would not survive a save (a name given twice), or "".
    std::string fileUnsaveable_;
    // The copy keepCopyAside kept of the file read, if any.
    std::string keptCopy_;
    RenameFunction rename_;
    bool durable_ = true;
    NoticeListener listener_;
    bool saveFailureTold_ = false;
    // Started by the first save; a new one for every folder opened.
    std::unique_ptr<StoreWriter> writer_;
};

} // namespace platform
