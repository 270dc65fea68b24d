/*
 * Answers with fixed content: an advertisement as JSON with its picture as a PNG, and a few small
 * HTML pages. Nothing here reads the call or the database, so these routes need neither a session
 * nor a transaction.
 */
#include <fmt/format.h>

#include "services/server/Pictures.h"
#include "services/server/Routes.h"

namespace services {
namespace {

// The page is formatted once, when the route is added, and each call gets a copy. Both texts go
// into the HTML unescaped, so they must already be valid markup.
void addPage(Api& api, const std::string& pattern, std::string_view title, std::string_view text) {
    const Answer page{
        .body = fmt::format("<!doctype html><meta charset=utf-8><title>{0}</title>"
                            "<body style='font:18px/1.5 sans-serif;max-width:32em;margin:4em auto;color:#26343d'>"
                            "<h1>{0}</h1><p>{1}</p><p><small>A page of the development stand-in.</small></p>",
                            title, text),
        .contentType = "text/html"};
    api.get(pattern, [page](const Call&) { return Answer(page); });
}

Answer interstitial(const Call&) {
    return json(host::Record{{"headline", "Sugarloft"},
                             {"text", "A pastry shop above the clouds. Match the treats and keep the queue smiling!"},
                             {"picture", "/house.png"}});
}

} // namespace

void addPageRoutes(Api& api) {
    api.get("/ads/interstitial", interstitial);
    // Paths are regular expressions, so a literal dot is escaped.
    api.get(R"(/ads/house\.png)", [](const Call&) { return Answer{.body = houseAdPng(), .contentType = "image/png"}; });

    // One pattern takes two kinds of address, and both show the same page.
    addPage(api, R"(/fans\.html|/graph/pages/\w{1,64})", "Fan page", "News, tips and friends to trade hearts with.");
    addPage(api, R"(/store\.html)", "Store page", "This is where you would rate and recommend the game. Thank you!");
    addPage(api, R"(/privacy\.html)", "Privacy",
            "This server keeps your name, a hash of your password, your progress, your heart requests and the game's "
            "event logs in its data folder, and passes them to nobody.");
}

} // namespace services
