// fontconfig look-ups for FontResolver.h. Results are kept, so each family is asked once.
#include "backend/sdl/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace backend {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Lets resolve() return early at any step without leaking a pattern.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

} // namespace

namespace {
// fontconfig's own state lives as long as some resolver does, so leak checkers see it freed.
int liveResolvers = 0;
} // namespace

FontResolver::FontResolver() {
    if (liveResolvers++ == 0) FcInit();
}

FontResolver::~FontResolver() {
    if (--liveResolvers == 0) FcFini();
}

// Only successes are kept. A family that failed is looked up again, so *error is filled in each
// time; a kept answer leaves *error untouched.
std::string FontResolver::resolve(const std::string& family, std::string* error) {
    if (auto it = resolved_.find(family); it != resolved_.end()) return it->second;

    std::string pattern = family;
    for (const FontAlias& alias : kFontAliases) {
        if (family == alias.family) pattern = alias.pattern;
    }
    // The family is the part before the first colon: "Comic Neue:style=Bold" gives "comic neue".
    // Without a colon, find() returns npos and substr() takes the whole name.
    const std::string wantedFamily = lower(pattern.substr(0, pattern.find(':')));

    PatternPtr query(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!query) {
        if (error) *error = "font \"" + family + "\": bad fontconfig pattern \"" + pattern + "\"";
        return {};
    }
    // fontconfig requires both substitutions before FcFontMatch; they apply the configured rules
    // and fill in what the pattern leaves open.
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, query.get(), &result));
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    // Both strings belong to the match, so they are copied into std::string before it is
    // destroyed.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch) {
        if (error) *error = "font \"" + family + "\": fontconfig found no font for \"" + pattern + "\"";
        return {};
    }
    const std::string got = reinterpret_cast<const char*>(matchedFamily);
    // FcFontMatch returns the nearest font, not necessarily the one asked for. Only the family is
    // compared, ignoring case; the style is not.
    if (lower(got) != wantedFamily) {
        if (error) {
            *error = "font \"" + family + "\": \"" + pattern.substr(0, pattern.find(':')) +
                     "\" is not installed (fontconfig offers \"" + got + "\")";
        }
        return {};
    }
    std::string path = reinterpret_cast<const char*>(file);
    resolved_[family] = path;
    return path;
}

std::string FontResolver::checkAliases() {
    std::string missing;
    for (const FontAlias& alias : kFontAliases) {
        std::string error;
        // The loop carries on after a failure, so one message names every missing family,
        // separated by semicolons.
        if (resolve(alias.family, &error).empty()) missing += (missing.empty() ? "" : "; ") + error;
    }
    return missing;
}

} // namespace backend
