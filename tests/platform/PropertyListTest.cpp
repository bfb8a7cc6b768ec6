// Property lists as the stage table uses them: keys in file order, every kind of value, and a
// bad file giving an empty table with one message that names it.
#include "platform/Console.h"
#include "platform/PropertyList.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

using platform::Console;
using platform::PlistDict;
using platform::PropertyList;

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// A root dictionary whose one value nests `depth` containers deep (arrays and dictionaries in turn).
std::string nestedXml(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += i % 2 ? "<dict><key>k</key>" : "<array>";
        close.insert(0, i % 2 ? "</dict>" : "</array>");
    }
    return plist("<dict><key>a</key>" + open + "<integer>1</integer>" + close + "</dict>");
}

// A binary list of `levels` arrays, each holding `refs` references to the next, ending in an
// integer; with refs 2 the one file stands for 2^levels values. `cycle` points the last array
// back at the first instead.
std::string binaryChain(int levels, int refs, bool cycle = false) {
    std::string out = "bplist00";
    std::vector<uint32_t> offsets;
    auto put = [&](uint64_t v, int width) {
        for (int i = width - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    for (int k = 0; k < levels; ++k) {
        offsets.push_back(static_cast<uint32_t>(out.size()));
        out += static_cast<char>(0xA0 | refs);
        for (int r = 0; r < refs; ++r) put(cycle && k == levels - 1 ? 0 : k + 1, 4);
    }
    offsets.push_back(static_cast<uint32_t>(out.size()));
    out += "\x10\x01";
    const uint64_t table = out.size();
    for (uint32_t o : offsets) put(o, 4);
    out += std::string(6, '\0');
    out += static_cast<char>(4); // offset width
    out += static_cast<char>(4); // reference width
    put(offsets.size(), 8);
    put(0, 8);
    put(table, 8);
    return out;
}

TEST(PropertyListTest, ADictionaryYieldsItsKeysInFileOrder) {
    TempFolder folder;
    // Deliberately neither sorted nor in insertion-hash order.
    folder.write("Stages.plist", plist("<dict>"
                                       "<key>zeta</key><array><string>RedCircle3Times</string><string>Tap "
                                       "the red circle 3 times.</string><string>Count!</string></array>"
                                       "<key>alpha</key><array><string>CheckPoint</string><string>Well "
                                       "done</string><string></string></array>"
                                       "<key>mid</key><array><string>FanFire</string><string>Line one\nline "
                                       "two</string><string>h</string></array>"
                                       "</dict>"));
    Console::clear();
    const PlistDict table = PropertyList::readDictionary(folder.file("Stages.plist"));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].first, "zeta");
    EXPECT_EQ(table[1].first, "alpha");
    EXPECT_EQ(table[2].first, "mid");
    const auto& entry = table[0].second.asArray();
    ASSERT_EQ(entry.size(), 3u);
    EXPECT_EQ(entry[0].asString(), "RedCircle3Times");
    EXPECT_EQ(entry[1].asString(), "Tap the red circle 3 times.");
    EXPECT_EQ(table[2].second.asArray()[1].asString(), "Line one\nline two");
    EXPECT_TRUE(Console::warnings().empty());
}

TEST(PropertyListTest, EveryKindOfValueIsRead) {
    auto root =
        PropertyList::parse(plist("<dict><key>s</key><string>caf\xC3\xA9 &amp; co</string>"
                                  "<key>i</key><integer>-42</integer><key>r</key><real>2.5</real>"
                                  "<key>t</key><true/><key>f</key><false/>"
                                  "<key>a</key><array><integer>1</integer><string>x</string></array>"
                                  "<key>d</key><dict><key>inner</key><integer>7</integer></dict></dict>"));
    ASSERT_TRUE(root && root->isDict());
    EXPECT_EQ(root->find("s")->asString(), "caf\xC3\xA9 & co");
    EXPECT_EQ(root->find("i")->asInteger(), -42);
    EXPECT_EQ(root->find("r")->asReal(), 2.5);
    EXPECT_TRUE(root->find("t")->asBool());
    EXPECT_FALSE(root->find("f")->asBool());
    EXPECT_TRUE(root->find("f")->isBool());
    EXPECT_EQ(root->find("a")->asArray().size(), 2u);
    EXPECT_EQ(root->find("d")->find("inner")->asInteger(), 7);
    EXPECT_EQ(root->find("missing"), nullptr);
    // Asking for the wrong kind answers an empty value, never a crash.
    EXPECT_TRUE(root->find("i")->asArray().empty());
    EXPECT_EQ(root->find("a")->asString(), "");
}

// A binary list of one dictionary holding `key` with the integer 1: ASCII, or UTF-16 (big-endian
// bytes, two a character).
std::string binaryDictWithKey(const std::string& key, bool utf16 = false) {
    std::string out = "bplist00";
    out += static_cast<char>(0xD1); // a dictionary of one entry: key 1, value 2
    out += '\x01';
    out += '\x02';
    const size_t keyAt = out.size();
    out += static_cast<char>((utf16 ? 0x60 : 0x50) | (utf16 ? key.size() / 2 : key.size()));
    out += key;
    const size_t valueAt = out.size();
    out += "\x10\x01";
    const size_t table = out.size();
    out += static_cast<char>(8);
    out += static_cast<char>(keyAt);
    out += static_cast<char>(valueAt);
    out += std::string(6, '\0');
    out += '\x01'; // offset width
    out += '\x01'; // reference width
    for (uint64_t v : {uint64_t{3}, uint64_t{0}, static_cast<uint64_t>(table)})
        for (int i = 7; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// libplist frees its trees recursively, copies a binary list's shared values once per reference
// and aborts on a damaged key: the file's shape is checked before it gets there.
TEST(PropertyListTest, NestingAndExpansionAreBoundedInBothFormats) {
    const int limit = PropertyList::kMaxDepth;
    const struct {
        const char* name;
        std::string bytes;
        const char* problem; // nullptr: read
    } cases[] = {
        {"xml at the limit", nestedXml(limit - 1), nullptr}, // the root, then 31 containers
        {"xml one deeper", nestedXml(limit), "nests deeper than 32 levels"},
        {"xml 27,000 deep", nestedXml(27000), "more than 10000 arrays and dictionaries"},
        {"binary at the limit", binaryChain(limit, 1), nullptr}, // the root is the first array
        {"binary one deeper", binaryChain(limit + 1, 1), "nests deeper than 32 levels"},
        {"binary 27,000 deep", binaryChain(27000, 1), "nests deeper than 32 levels"},
        {"binary 2^30 copies of one value", binaryChain(30, 2), "expands into more than 250000 values"},
        {"binary cycle", binaryChain(3, 1, true), "not a valid property list"},
        // libplist aborts the process on a UTF-16 key holding a NUL (one damaged byte in a store).
        {"binary UTF-16 key with a NUL", binaryDictWithKey(std::string("\x65\x43\x00\x00", 4), true),
         "not a valid property list"},
        {"binary UTF-16 key with a lone surrogate",
         binaryDictWithKey(std::string("\xD8\x00\x00\x41", 4), true), "not a valid property list"},
        {"binary key with a byte above ASCII", binaryDictWithKey("st\xB3geIdx"), "not a valid property list"},
    };
    for (const auto& [key, utf16, name] :
         {std::tuple{std::string("stageIdx"), false, std::string("stageIdx")},
          std::tuple{std::string("\x00\x63\x00\x61\x00\x66\x00\xE9", 8), true, std::string("caf\xC3\xA9")}}) {
        const auto plain = PropertyList::parse(binaryDictWithKey(key, utf16));
        ASSERT_TRUE(plain && plain->find(name)) << name;
        EXPECT_EQ(plain->find(name)->asInteger(), 1);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto root = PropertyList::parse(c.bytes, &error);
        if (!c.problem) {
            ASSERT_TRUE(root) << error;
            // The integer at the bottom lies exactly `limit` levels below the root.
            const platform::PlistValue* v = &*root;
            int level = 0;
            for (; v->isArray() || v->isDict(); ++level)
                v = v->isArray() ? &v->asArray().front() : &v->asDict().front().second;
            EXPECT_EQ(level, limit);
            EXPECT_EQ(v->asInteger(), 1);
            continue;
        }
        EXPECT_FALSE(root);
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(PropertyListTest, ABadFileGivesAnEmptyTableAndOneMessageNamingIt) {
    TempFolder folder;
    const struct {
        const char* name;
        std::optional<std::string> bytes; // none: no file at all
        const char* problem;
    } cases[] = {
        {"missing", std::nullopt, "cannot be read"},
        {"empty", "", "empty"},
        {"malformed", "<?xml version=\"1.0\"?><plist><dict><key>a</key><string>b</dict>",
         "not a valid property list"},
        {"garbage", "this is not a property list", "not a valid property list"},
        {"array root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", "not a dictionary"},
        {"nested too deep", nestedXml(27000), "more than 10000 arrays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".plist";
        if (c.bytes) folder.write(file, *c.bytes);
        Console::clear();
        EXPECT_TRUE(PropertyList::readDictionary(folder.file(file)).empty());
        ASSERT_EQ(Console::warnings().size(), 1u);
        EXPECT_NE(Console::warnings()[0].find(file), std::string::npos) << Console::warnings()[0];
        EXPECT_NE(Console::warnings()[0].find(c.problem), std::string::npos) << Console::warnings()[0];
    }
}

} // namespace
