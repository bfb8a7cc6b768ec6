// The store fuzzer: mutations of real stores read through the game's own start-up path (the store
// opened, Data::initData), under the sanitisers of the build.
//
//   store_fuzz [--cases N] [--seed S] [--case K]      (or WOBBLECORK_FUZZ_CASES=N)
//
// make test runs 3,000 cases (every game key with every wrong kind among them); by hand, a long
// run of millions:
//   build/debug/tests/store_fuzz --cases 2000000 --seed 7
// and one case again, alone: --seed 7 --case 123456. Every case's mutation follows from the seed
// and its number, and the kinds take turns, so even a short run meets every kind.
//
// Mutations: damaged bytes, inserted and removed bytes, truncation; each game key holding each
// wrong kind; huge, tiny and non-finite numbers; keys dropped, misspelt by one byte or doubled;
// deep nesting in XML and in binary lists, and binary lists that expand; the record as a binary
// list, damaged or not; non-UTF-8 names and strings; other roots; thousands of foreign keys;
// and, now and then, a folder, a pipe, an endless device or a file too large in the store's place;
// numbers with a bad byte in their text; each game key missing in turn; foreign values of every
// kind (dates, data, unsigned 64-bit integers, text with control characters, NUL or bytes that are
// not UTF-8, damaged numbers, nested ones), in XML and in binary lists.
//
// After each case: nothing crashed (a sanitiser report ends the run); IQ and life are within what
// the game shows and counts; the file survives byte for byte (as the store, or as a copy kept
// aside), unless it held nothing of the game's and its keys are all still in the store; the
// runner's "saved" is valid JSON; a game key missing, or holding a damaged number, beside a usable
// "stageIdx" is named and copied aside, never taken silently; every foreign value is in the saved
// file as it was read, or the file was copied aside; the saved file is well-formed XML text; and
// the record the game then saves loads back the same, without a complaint. Exit code 0 when every
// case held, 1 otherwise.
#include "automation/Json.h"
#include "automation/StateReader.h"

#include "Data.h"

#include "platform/Console.h"
#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

#include <plist/plist.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::UserDefaults;

namespace {

using Entry = std::pair<std::string, std::string>; // key, element ("<integer>3</integer>")
using Record = std::vector<Entry>;

std::string xml(const Record& record) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
        "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, element] : record) out += "\t<key>" + key + "</key>\n\t" + element + "\n";
    return out + "</dict>\n</plist>\n";
}

// libplist's binary form of an XML list (the same bytes plutil would write).
std::string binary(const std::string& text) {
    plist_t root = nullptr;
    plist_from_xml(text.data(), static_cast<uint32_t>(text.size()), &root);
    if (!root) return text;
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    plist_free(root);
    std::string out = bin ? std::string(bin, length) : text;
    if (bin) plist_to_bin_free(bin);
    return out;
}

// A value nesting `depth` containers deep, arrays and dictionaries in turn, in XML.
std::string nestedElement(int depth) {
    std::string out;
    for (int i = 0; i < depth; ++i) out += i % 2 ? "<dict><key>k</key>" : "<array>";
    out += "<integer>1</integer>";
    for (int i = depth - 1; i >= 0; --i) out += i % 2 ? "</dict>" : "</array>";
    return out;
}

// A binary list of `levels` arrays each holding `refs` references to the next (2 refs: 2^levels
// values from one small file).
std::string binaryChain(int levels, int refs) {
    std::string out = "bplist00";
    std::vector<uint64_t> offsets;
    auto put = [&](uint64_t v, int width) {
        for (int i = width - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    for (int k = 0; k < levels; ++k) {
        offsets.push_back(out.size());
        out += static_cast<char>(0xA0 | refs);
        for (int r = 0; r < refs; ++r) put(static_cast<uint64_t>(k + 1), 4);
    }
    offsets.push_back(out.size());
    out += "\x10\x01";
    const uint64_t table = out.size();
    for (uint64_t o : offsets) put(o, 4);
    out += std::string(6, '\0');
    out += '\x04';
    out += '\x04';
    put(offsets.size(), 8);
    put(0, 8);
    put(table, 8);
    return out;
}

// --- the real stores the mutations start from -----------------------------------------------

struct Seeds {
    std::vector<Record> records; // for the structural mutations
    std::vector<std::string> files; // the exact bytes the game writes, XML and binary
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The game's own saves: a first launch, a player in the middle of the game, one with switches
// off and counters up. Written by Data::saveToDisk into `dir`.
Seeds makeSeeds(const std::string& dir) {
    Seeds seeds;
    UserDefaults& store = UserDefaults::standard();
    auto save = [&](const std::function<void(Data&)>& set) {
        store.reset();
        std::error_code ec;
        fs::remove(fs::path(dir) / UserDefaults::kFileName, ec);
        store.open(dir);
        Data::clearForTests();
        Data::initData();
        set(Data::get());
        Data::saveToDisk();
        store.flush();
        seeds.files.push_back(readAll(fs::path(dir) / UserDefaults::kFileName));
        seeds.files.push_back(binary(seeds.files.back()));
        const Data& d = Data::get();
        auto integer = [](long long v) { return "<integer>" + std::to_string(v) + "</integer>"; };
        auto real = [](float v) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "<real>%.9g</real>", static_cast<double>(v));
            return std::string(buf);
        };
        auto boolean = [](bool v) { return std::string(v ? "<true/>" : "<false/>"); };
        seeds.records.push_back({{"stageIdx", integer(d.stageIdx())},
                                 {"stageNum", integer(d.stageNum())},
                                 {"checkptNum", integer(d.checkptNum())},
                                 {"failToStageIdx", integer(d.failToStageIdx())},
                                 {"failToStageNum", integer(d.failToStageNum())},
                                 {"furthestStageCleared", integer(d.furthestStageCleared())},
                                 {"furtherstStageClearedOnLastPurchasePrompt",
                                  integer(d.furtherstStageClearedOnLastPurchasePrompt())},
                                 {"numOfRatingPrompted", integer(d.numOfRatingPrompted())},
                                 {"numOfRatingAccepted", integer(d.numOfRatingAccepted())},
                                 {"maxNumOfStages", integer(d.maxNumOfStages())},
                                 {"iq", real(d.iq())},
                                 {"life", real(d.life())},
                                 {"settingSound", boolean(d.settingSound())},
                                 {"settingMusic", boolean(d.settingMusic())},
                                 {"settingVibration", boolean(d.settingVibration())}});
    };
    save([](Data&) {});
    save([](Data& d) {
        d.setStageIdx(41), d.setStageNum(35), d.setCheckptNum(6), d.setFailToStageIdx(36),
            d.setFailToStageNum(31);
        d.setFurthestStageCleared(34), d.setIq(312.37f), d.setLife(64.5f);
    });
    save([](Data& d) {
        d.setStageIdx(91), d.setStageNum(80), d.setCheckptNum(11), d.setFurthestStageCleared(80);
        d.setNumOfRatingPrompted(3), d.setNumOfRatingAccepted(1), d.setIq(799.99f), d.setLife(-0.05f);
        d.setSettingSound(false), d.setSettingMusic(false), d.setSettingVibration(false);
    });
    store.reset();
    return seeds;
}

// --- mutations -------------------------------------------------------------------------------

const std::vector<std::string> kWrongKinds = {"<string>35</string>",
                                              "<string>caf\xE9 \xFF\xFE</string>",
                                              "<string></string>",
                                              "<data>AAEC</data>",
                                              "<date>2011-01-01T00:00:00Z</date>",
                                              "<array/>",
                                              "<array><integer>3</integer></array>",
                                              "<dict/>",
                                              "<dict><key>stageIdx</key><integer>3</integer></dict>",
                                              "<true/>",
                                              "<false/>",
                                              "<real>35.75</real>",
                                              "<integer>35</integer>",
                                              "<uid>3</uid>",
                                              "<string>\xC0\xAF\xED\xA0\x80</string>"};

const std::vector<std::string> kNumbers = {"nan",
                                           "NaN",
                                           "inf",
                                           "-inf",
                                           "+infinity",
                                           "1e39",
                                           "-1e39",
                                           "3e9",
                                           "-3e9",
                                           "1e6",
                                           "-1e6",
                                           "9.3e18",
                                           "-9.3e18",
                                           "1.8e308",
                                           "4.9e-324",
                                           "-0",
                                           "0",
                                           "100",
                                           "100.0000001",
                                           "-1000",
                                           "-1000.5",
                                           "9999",
                                           "9999.01",
                                           "-0.0001",
                                           "99999999999999999999",
                                           "-9223372036854775809",
                                           "9223372036854775807",
                                           "18446744073709551615",
                                           "65535",
                                           "65536",
                                           "-32769",
                                           "32768",
                                           "2147483648",
                                           "0x10",
                                           "",
                                           "1e",
                                           "--1",
                                           "1.5.5"};

// Numbers whose text is damaged: a bad byte inside, around or instead of it.
const std::vector<std::string> kBadNumberTexts = {
    "31x2.5", "4 0",      "-",  "",   "1\x01", "12<!--x-->3", "0x",   "+-1",
    "1e5e5",  "\xC3\xA9", "3.", "9f", "1,5",   " ",           "nan1", "12<![CDATA[3]]>"};

// Foreign values of every kind, as XML elements.
const std::vector<std::string> kForeignValues = {
    "<date>2011-03-04T05:06:07Z</date>",
    "<date>1850-01-01T00:00:00Z</date>",
    "<data>AAEC/w==</data>",
    "<data></data>",
    "<integer>18446744073709551615</integer>",
    "<integer>9223372036854775808</integer>",
    "<integer>-9223372036854775808</integer>",
    "<integer>-1</integer>",
    "<real>0.30000000000000004</real>",
    "<real>-1e-300</real>",
    "<real>nan</real>",
    "<string>a &amp; b &lt;c&gt; \"q\" caf\xC3\xA9 \xF0\x9F\x90\xA3</string>",
    "<string>tab\there\nline</string>",
    "<string>ctl\x01\x1F</string>",
    std::string("<string>nul\0here</string>", 25),
    "<string>cr\r\n</string>",
    "<string>caf\xE9</string>",
    "<string>]]&gt;</string>",
    "<uid>7</uid>",
    "<integer>31x2.5</integer>",
    "<real>-</real>",
    "<true/>",
    "<array><date>1990-01-01T00:00:00Z</date><data>AA==</data><integer>18446744073709551615</integer></"
    "array>",
    "<dict><key>k\x02</key><string>v</string><key>n</key><real>1.5</real></dict>",
    "<dict><key>inner</key><integer>4 0</integer></dict>"};

std::string numberElement(std::mt19937_64& rng) {
    const std::string& n = kNumbers[rng() % kNumbers.size()];
    return rng() % 2 ? "<real>" + n + "</real>" : "<integer>" + n + "</integer>";
}

std::string flipBytes(std::string s, std::mt19937_64& rng) {
    if (s.empty()) return s;
    const int n = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < n; ++i) s[rng() % s.size()] = static_cast<char>(rng() & 0xFF);
    return s;
}

std::string spliceBytes(std::string s, std::mt19937_64& rng) {
    static const char kInteresting[] = {'\0', '<', '>', '/', '&', ';', '"', '\n', '\x80', '\xFF', 'A'};
    const int n = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < n; ++i) {
        const size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        if (rng() % 2 && !s.empty()) {
            s.erase(std::min(at, s.size() - 1), 1 + rng() % 16);
        } else {
            const std::string piece(1 + rng() % 4, kInteresting[rng() % sizeof kInteresting]);
            s.insert(std::min(at, s.size()), piece);
        }
    }
    return s;
}

std::string highBytes(std::mt19937_64& rng) {
    std::string out;
    const int n = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < n; ++i) out += static_cast<char>(0x80 + rng() % 0x80);
    return out;
}

// What stands in the store's place for a case: bytes, or (now and then) something else.
enum class Special { None, Folder, Pipe, EndlessDevice, TooLarge, LinkToNothing };

struct Case {
    const char* kind = "";
    std::string bytes;
    Special special = Special::None;
};

constexpr int kKinds = 16;

Case makeCase(const Seeds& seeds, uint64_t seed, uint64_t index) {
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + index);
    Record record = seeds.records[rng() % seeds.records.size()];
    const std::string& file = seeds.files[rng() % seeds.files.size()];
    auto someKey = [&]() -> Entry& { return record[rng() % record.size()]; };
    const uint64_t turn = index / kKinds;
    Case c;
    switch (index % kKinds) {
    case 0: c = {"damaged bytes", flipBytes(file, rng)}; break;
    case 1: c = {"bytes inserted and removed", spliceBytes(file, rng)}; break;
    case 2: c = {"truncated", file.substr(0, rng() % (file.size() + 1))}; break;
    case 3:
        // Turn by turn every game key meets every kind (225 turns), now and then with a second.
        record[turn % record.size()].second = kWrongKinds[(turn / record.size()) % kWrongKinds.size()];
        if (rng() % 3 == 0) someKey().second = kWrongKinds[rng() % kWrongKinds.size()];
        c = {"a key of the wrong kind", xml(record)};
        break;
    case 4: {
        const std::string& n = kNumbers[(turn / record.size()) % kNumbers.size()];
        record[turn % record.size()].second =
            rng() % 2 ? "<real>" + n + "</real>" : "<integer>" + n + "</integer>";
        if (rng() % 3 == 0) someKey().second = numberElement(rng);
        c = {"huge, tiny or non-finite numbers", xml(record)};
        break;
    }
    case 5: {
        Entry& e = someKey();
        switch (rng() % 3) {
        case 0: e.first.clear(), e.second.clear(); break; // dropped below
        case 1: e.first[rng() % e.first.size()] = static_cast<char>('a' + rng() % 26); break;
        default: record.push_back({e.first, numberElement(rng)}); break;
        }
        std::erase_if(record, [](const Entry& x) { return x.first.empty(); });
        c = {"keys dropped, misspelt or doubled", xml(record)};
        break;
    }
    case 6: {
        static const int kDepths[] = {platform::PropertyList::kMaxDepth - 1,
                                      platform::PropertyList::kMaxDepth,
                                      platform::PropertyList::kMaxDepth + 1,
                                      100,
                                      10001,
                                      27000};
        const int depth = kDepths[rng() % std::size(kDepths)];
        if (rng() % 2)
            someKey().second = nestedElement(depth);
        else
            record.push_back({"nested", nestedElement(depth)});
        c = {"deep nesting (XML)", xml(record)};
        break;
    }
    case 7: {
        static const int kLevels[] = {platform::PropertyList::kMaxDepth,
                                      platform::PropertyList::kMaxDepth + 1, 1000, 27000};
        c = {"deep or expanding binary lists", rng() % 3 == 0
                                                   ? binaryChain(18 + static_cast<int>(rng() % 20), 2)
                                                   : binaryChain(kLevels[rng() % std::size(kLevels)], 1)};
        break;
    }
    case 8:
        if (rng() % 2)
            someKey().second = rng() % 2 ? kWrongKinds[rng() % kWrongKinds.size()] : numberElement(rng);
        c = {"the record as a binary list", binary(xml(record))};
        if (rng() % 2) c.bytes = flipBytes(c.bytes, rng);
        break;
    case 9: {
        if (rng() % 2) {
            Entry& e = someKey();
            e.first.insert(rng() % (e.first.size() + 1), highBytes(rng));
        } else {
            record.push_back({"foreign" + highBytes(rng), "<string>" + highBytes(rng) + "</string>"});
        }
        std::string text = xml(record);
        if (rng() % 3 == 0) text.replace(text.find("UTF-8"), 5, "ISO-8859-1");
        c = {"non-UTF-8 names and strings", text};
        break;
    }
    case 10: {
        static const char* kRoots[] = {
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>",
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>",
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><string>stageIdx</string></plist>",
            "",
            " \n\t ",
            "bplist00",
            "<plist>",
            "\xEF\xBB\xBF<?xml version=\"1.0\"?><plist><dict></dict></plist>"};
        c = {"other roots", kRoots[rng() % std::size(kRoots)]};
        break;
    }
    case 11: {
        // Thousands now and then; mostly a few hundred, which cost far less under the sanitisers.
        const int n =
            rng() % 4 == 0 ? 1000 + static_cast<int>(rng() % 4000) : 50 + static_cast<int>(rng() % 300);
        for (int i = 0; i < n; ++i) record.push_back({"foreign" + std::to_string(i), "<integer>1</integer>"});
        c = {"thousands of foreign keys", xml(record)};
        break;
    }
    case 13: {
        // A number of the game's with a bad byte in it, turn by turn for every key.
        Entry& e = record[turn % record.size()];
        const std::string& text = kBadNumberTexts[(turn / record.size()) % kBadNumberTexts.size()];
        e.second = e.second.rfind("<real>", 0) == 0 ? "<real>" + text + "</real>"
                                                    : "<integer>" + text + "</integer>";
        c = {"numbers with bad bytes", xml(record)};
        break;
    }
    case 14: {
        // Each key missing in turn (stageIdx too), now and then a second one.
        record.erase(record.begin() + static_cast<long>(turn % record.size()));
        if (rng() % 3 == 0) record.erase(record.begin() + static_cast<long>(rng() % record.size()));
        c = {"keys missing one by one", xml(record)};
        break;
    }
    case 15: {
        // Foreign values of every kind, turn by turn, with a few more at random; as XML or binary.
        record.push_back({"foreign", kForeignValues[turn % kForeignValues.size()]});
        for (int n = static_cast<int>(rng() % 3); n > 0; --n)
            record.push_back({"other" + std::to_string(n), kForeignValues[rng() % kForeignValues.size()]});
        c = {"foreign values of every kind", xml(record)};
        if (rng() % 4 == 0) c.bytes = binary(c.bytes);
        break;
    }
    default: {
        static const Special kSpecials[] = {Special::Folder, Special::Pipe, Special::EndlessDevice,
                                            Special::TooLarge, Special::LinkToNothing};
        // Mostly garbage; every fifth case of this kind something that is not a store file at all.
        if (rng() % 5 == 0) {
            c = {"not a file of a store's size", "", kSpecials[rng() % std::size(kSpecials)]};
        } else {
            std::string garbage(rng() % 512, '\0');
            for (char& ch : garbage) ch = static_cast<char>(rng() & 0xFF);
            c = {"garbage", garbage};
        }
        break;
    }
    }
    return c;
}

// --- one case through the game's read path ---------------------------------------------------

struct Outcome {
    std::vector<std::string> failures;
    bool keptAside = false;
};

bool inRange(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

std::vector<fs::path> keptCopies(const std::string& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("defaults.plist.damaged-", 0) == 0) out.push_back(e.path());
    return out;
}

void place(const Case& c, const fs::path& file) {
    switch (c.special) {
    case Special::None: std::ofstream(file, std::ios::binary) << c.bytes; break;
    case Special::Folder: fs::create_directory(file); break;
    case Special::Pipe: ::mkfifo(file.c_str(), 0600); break;
    case Special::EndlessDevice: fs::create_symlink("/dev/zero", file); break;
    case Special::TooLarge:
        std::ofstream(file, std::ios::binary) << "<?xml";
        fs::resize_file(file, UserDefaults::kMaxFileBytes + 1);
        break;
    case Special::LinkToNothing: fs::create_symlink(file.string() + ".gone", file); break;
    }
}

struct Fields {
    std::array<double, 15> v{};
    bool operator==(const Fields&) const = default;
};

Fields fields() {
    const Data& d = Data::get();
    return {{static_cast<double>(d.stageIdx()), static_cast<double>(d.stageNum()),
             static_cast<double>(d.checkptNum()), static_cast<double>(d.failToStageIdx()),
             static_cast<double>(d.failToStageNum()), static_cast<double>(d.furthestStageCleared()),
             static_cast<double>(d.furtherstStageClearedOnLastPurchasePrompt()),
             static_cast<double>(d.numOfRatingPrompted()), static_cast<double>(d.numOfRatingAccepted()),
             static_cast<double>(d.maxNumOfStages()), static_cast<double>(d.iq()),
             static_cast<double>(d.life()), static_cast<double>(d.settingSound()),
             static_cast<double>(d.settingMusic()), static_cast<double>(d.settingVibration())}};
}

bool holdsAGameKey(const platform::PlistValue& root) {
    for (const char* key : Data::storedKeys())
        if (root.find(key)) return true;
    return false;
}

bool isGameKey(const std::string& key) {
    for (const char* k : Data::storedKeys())
        if (key == k) return true;
    return false;
}

// A stageIdx the game takes: the record is then loaded, not started anew.
bool usableStageIdx(const platform::PlistValue* v) {
    if (!v) return false;
    if (v->isInteger() || v->isBool()) return true;
    return v->isReal() && std::fabs(v->asReal()) < 9.2e18;
}

// A value as the store writes it, or "" when it cannot be written as it is.
std::string written(const platform::PlistValue& v) {
    return platform::PropertyList::toXml(platform::PlistDict{{"k", v}}).value_or("");
}

// Text an XML reader takes: UTF-8 of the characters XML allows.
bool isWellFormedText(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n') return false;
        const size_t n = c < 0x80             ? 1
                         : (c & 0xE0) == 0xC0 ? 2
                         : (c & 0xF0) == 0xE0 ? 3
                         : (c & 0xF8) == 0xF0 ? 4
                                              : 0;
        if (n == 0 || (n == 2 && c < 0xC2) || i + n > text.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

bool warned(const std::string& part) {
    for (const std::string& w : platform::Console::warnings())
        if (w.find(part) != std::string::npos) return true;
    return false;
}

void launch(const std::string& dir) {
    UserDefaults& store = UserDefaults::standard();
    store.reset();
    store.open(dir);
    Data::clearForTests();
    Data::initData();
}

Outcome run(const Case& c, const std::string& dir) {
    Outcome out;
    auto fail = [&](const std::string& what) { out.failures.push_back(what); };
    UserDefaults::standard().flush(); // the last case's save is written before the folder is emptied
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    const fs::path file = fs::path(dir) / UserDefaults::kFileName;
    place(c, file);
    platform::Console::clear();
    launch(dir);

    const Data& d = Data::get();
    if (!inRange(d.iq(), Data::kLowestIq, Data::kHighestIq)) fail("IQ " + std::to_string(d.iq()) + " loaded");
    if (!inRange(d.life(), Data::kLowestLife, Data::kHighestLife))
        fail("life " + std::to_string(d.life()) + " loaded");

    // The file survives: as the store, or as a copy kept aside.
    const auto copies = keptCopies(dir);
    out.keptAside = !copies.empty();
    if (c.special != Special::None) {
        if (copies.size() != 1) fail("what stood in the store's place was not set aside");
    } else {
        bool survived = readAll(file) == c.bytes;
        for (const fs::path& copy : copies) survived = survived || readAll(copy) == c.bytes;
        if (!survived) {
            // Only a list that held nothing of the game's may be saved over, and its keys stay.
            const auto root = platform::PropertyList::parse(c.bytes);
            const auto now = platform::PropertyList::parse(readAll(file));
            bool kept = root && root->isDict() && !holdsAGameKey(*root) && now && now->isDict();
            if (kept)
                for (const auto& [key, value] : root->asDict()) kept = kept && now->find(key);
            if (!kept) fail("the file was lost: neither the store nor a kept copy holds its bytes");
        }
    }

    // A damaged or missing game key beside a usable stageIdx is never taken silently.
    const auto original = c.special == Special::None ? platform::PropertyList::parse(c.bytes) : std::nullopt;
    if (original && original->isDict() && usableStageIdx(original->find("stageIdx"))) {
        for (const char* key : Data::storedKeys()) {
            const platform::PlistValue* v = original->find(key);
            if (v && !v->isBadNumber()) continue;
            if (copies.empty() || !warned(std::string("\"") + key + "\""))
                fail(std::string("\"") + key + "\" " + (v ? "holds a damaged number" : "is missing") +
                     " and was taken silently");
        }
    }

    const automation::Json saved = automation::StateReader::savedStore(dir);
    const auto parsed = automation::Json::parse(saved.dump());
    if (!parsed || !(parsed->isNull() || parsed->size() == 15))
        fail("the state's \"saved\" is not 15 keys of JSON");

    // What the game saves now, it loads back the same and without a complaint.
    const bool blocked = [&] {
        for (const std::string& w : platform::Console::warnings())
            if (w.find("will not save") != std::string::npos || w.find("without saving") != std::string::npos)
                return true;
        return false;
    }();
    Data::saveToDisk();
    UserDefaults::standard().flush();
    if (!blocked) {
        // Every foreign value is saved as it was read, or the file was kept aside first; and the
        // saved file is well-formed.
        const std::string savedBytes = readAll(file);
        if (!isWellFormedText(savedBytes)) fail("the saved file is not well-formed XML text");
        const auto now = platform::PropertyList::parse(savedBytes);
        if (!now || !now->isDict()) fail("the saved file does not read back");
        bool keptNow = false;
        if (c.special == Special::None)
            for (const fs::path& copy : keptCopies(dir)) keptNow = keptNow || readAll(copy) == c.bytes;
        if (original && original->isDict() && now && now->isDict() && !keptNow) {
            for (const auto& [key, value] : original->asDict()) {
                if (isGameKey(key)) continue;
                const platform::PlistValue* after = now->find(key);
                const std::string was = written(value);
                if (!after || was.empty() || written(*after) != was) {
                    fail("the foreign key \"" + key.substr(0, 40) +
                         "\" changed in the save, and no copy was kept");
                    break;
                }
            }
        }

        const Fields before = fields();
        platform::Console::clear();
        launch(dir);
        if (!(fields() == before)) fail("the saved record loads back otherwise");
        if (!platform::Console::warnings().empty())
            fail("the game complains about its own save: " + platform::Console::warnings()[0]);
    }
    return out;
}

uint64_t number(const char* text, const char* what) {
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (!text[0] || *end) {
        std::cerr << "store_fuzz: " << what << " needs a whole number, not '" << text << "'\n";
        std::exit(2);
    }
    return v;
}

} // namespace

int main(int argc, char** argv) {
    uint64_t cases = 3000, seed = 1;
    std::optional<uint64_t> only;
    if (const char* env = std::getenv("WOBBLECORK_FUZZ_CASES")) cases = number(env, "WOBBLECORK_FUZZ_CASES");
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--cases" || a == "--seed" || a == "--case") && i + 1 < argc) {
            const uint64_t v = number(argv[++i], a.c_str());
            if (a == "--cases")
                cases = v;
            else if (a == "--seed")
                seed = v;
            else
                only = v;
        } else {
            std::cerr << "usage: store_fuzz [--cases N] [--seed S] [--case K]\n";
            return 2;
        }
    }

    // In memory where there is a tmpfs: the read path is the same, and its fsyncs cost nothing.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    std::string pattern = (base / "wobblecork-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "store_fuzz: cannot make a temporary folder\n";
        return 2;
    }
    const std::string dir = pattern;
    platform::Console::setQuiet(true);
    const Seeds seeds = makeSeeds(dir);

    uint64_t failed = 0, keptAside = 0, readAsTheyWere = 0;
    const uint64_t first = only ? *only : 0, last = only ? *only + 1 : cases;
    for (uint64_t i = first; i < last; ++i) {
        const Case c = makeCase(seeds, seed, i);
        const Outcome o = run(c, dir);
        (o.keptAside ? keptAside : readAsTheyWere)++;
        if (!o.failures.empty()) {
            ++failed;
            std::cerr << "store_fuzz: case " << i << " (seed " << seed << ", " << c.kind
                      << "): " << o.failures[0] << "\n";
        }
    }
    platform::Console::setQuiet(false);
    UserDefaults::standard().reset();
    Data::clearForTests();
    fs::remove_all(dir);

    std::cout << "store_fuzz: " << (last - first) << " cases (seed " << seed << "): " << readAsTheyWere
              << " read as they were or as new, " << keptAside << " kept aside as damaged; " << failed
              << " failed\n";
    return failed == 0 ? 0 : 1;
}
