// Finds the font file for a family the game names, through fontconfig. The game's families are
// the phone's; the alias table below is the one place that says which installed font stands in
// for each. A family is found only when fontconfig's match really is that family (fontconfig
// would otherwise hand back any font at all).
#pragma once

#include <map>
#include <string>

namespace backend {

struct FontAlias {
    const char* family; // as the game names it
    const char* pattern; // a fontconfig pattern for the installed stand-in
};

inline constexpr FontAlias kFontAliases[] = {
    {"Marker Felt", "Comic Neue:style=Bold"},
    {"Arial", "Liberation Sans:style=Regular"},
};

class FontResolver {
public:
    FontResolver();
    ~FontResolver();
    FontResolver(const FontResolver&) = delete;
    FontResolver& operator=(const FontResolver&) = delete;

    // The file for the family (through the alias table, or the family itself), or "" with the
    // reason in *error.
    std::string resolve(const std::string& family, std::string* error = nullptr);

    // Resolves every family of the alias table; "" when all are installed, else what is missing.
    std::string checkAliases();

private:
    std::map<std::string, std::string> resolved_;
};

} // namespace backend
