// Builds and opens the web dialog addresses. Parameters go in a fixed order so an address can be
// compared in tests and scripts; the encoding leaves nothing that could end a value early.
#include "platform/SocialClient.h"

#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/Settings.h"

#include <array>

namespace platform {

namespace {
// The feed dialog's parameters, in the order they appear in the address.
constexpr std::array<const char*, 7> kOrder = {"app_id",  "link",        "picture", "name",
                                               "caption", "description", "message"};

// A host name from the settings must not be able to change the address's path or query.
bool isHostName(const std::string& host) {
    if (host.empty()) return false;
    for (const char c : host) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '.' || c == ':';
        if (!ok) return false;
    }
    return true;
}
} // namespace

SocialClient::SocialClient(std::string appId) : appId_(std::move(appId)) {}

std::string SocialClient::percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string SocialClient::dialogURL(const std::string& name, const Params& params) const {
    Params all = params;
    if (!all.count("app_id")) all["app_id"] = appId_;

    std::string query;
    auto append = [&](const std::string& key, const std::string& value) {
        if (!query.empty()) query += '&';
        query += percentEncode(key) + '=' + percentEncode(value);
    };
    for (const char* key : kOrder) {
        auto it = all.find(key);
        if (it != all.end()) {
            append(it->first, it->second);
            all.erase(it);
        }
    }
    for (const auto& [key, value] : all) append(key, value);

    const std::string host = Settings::get().socialWebHost();
    if (!isHostName(host)) return {};
    return "https://" + host + "/dialog/" + percentEncode(name) + "?" + query;
}

bool SocialClient::dialog(const std::string& name, const Params& params, SocialDialogDelegate*) {
    const std::string url = dialogURL(name, params);
    if (url.empty()) {
        Console::warn("the social network's web host setting \"" + Settings::get().socialWebHost() +
                      "\" is not a host name; the " + name + " dialog cannot open");
        return false;
    }
    return Application::get().openURL(url);
}

} // namespace platform
