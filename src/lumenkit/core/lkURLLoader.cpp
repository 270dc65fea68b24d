/*
 * Runs one request through the host's loader and reports the result to a callback and to the
 * creator, then releases the loader. `load` keeps the callback and starts the request; `answer`
 * logs trouble, prepares the body and picks `onComplete` or `onError`. The XML loader overrides
 * those two, so it parses the body before it reports.
 */
#include "lumenkit/core/lkURLLoader.h"

#include <fmt/format.h>

#include "host/runtime/Host.h"

namespace lumenkit {
namespace {

using Outcome = host::Response::Outcome;

/// For the log: a query may hold an access token.
std::string withoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

std::string describeFailure(const std::string& id, std::string_view error, std::string_view document) {
    constexpr int linesShown = 8;
    const auto lines = 1 + std::ranges::count(document, '\n');
    std::size_t shown = 0;
    // Stops at the eighth line break: of a document with 10 lines, 8 are shown and 2 are counted
    // as hidden. A shorter one is shown whole.
    for (int line = 0; shown < document.size(); ++shown) {
        if (document[shown] == '\n' && ++line == linesShown) break;
    }
    return fmt::format("loader_id: \"{}\", error: \"{}\", loader_data:\n{}\n\n\t\t\t...\n\t{} more lines hidden",
                       withoutQuery(id), error, document.substr(0, shown),
                       std::max<std::ptrdiff_t>(0, lines - linesShown));
}

} // namespace

lkURLLoader& lkURLLoader::load(std::string url, std::string_view id, TextCallback callback, bool binary) {
    setName(id);
    _callback = std::move(callback);
    _binary = binary;
    // Has to be built before the next line moves `url` away.
    auto done = [this, address = withoutQuery(url)](host::Response response) { answer(address, std::move(response)); };
    _request = host::Host::current().loader().load({std::move(url)}, std::move(done));
    return *this;
}

void lkURLLoader::answer(const std::string& address, host::Response response) {
    // These lines only log. Which handler runs is decided by `response.ok()` alone.
    if (response.status != 200 && response.status != 0) log("http error", response.status, address);
    if (response.outcome == Outcome::ioError) log("io error", response.error, address);
    if (response.outcome == Outcome::securityError) log("security error", response.error, address);

    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (!_binary && response.body.starts_with(byteOrderMark)) response.body.erase(0, byteOrderMark.size());

    // A copy, because a callback may release this loader, which then has no name left to give the
    // hook.
    const std::string id = name();
    host::guarded([&] { response.ok() ? onComplete(id, response) : onError(id, response); });
    release();
}

// Whatever becomes of a callback, the creator must hear that the load ended: its reports are waiting for that.
void lkURLLoader::onComplete(const std::string& id, const host::Response& response) {
    if (_callback) host::guarded([&] { _callback(response.body); });
    tellCreator(hook::onURLLoad, id, response.body);
}

void lkURLLoader::onError(const std::string& id, const host::Response& response) {
    // Only an I/O error reaches the callback; after a security error just the creator is told.
    if (_callback && response.outcome == Outcome::ioError) host::guarded([&] { _callback(std::nullopt); });
    tellCreator(hook::onURLLoadError, id, response);
}

lkXMLLoader& lkXMLLoader::load(std::string url, std::string_view id, XmlCallback callback) {
    _xmlCallback = std::move(callback);
    // The base gets no callback of its own, and `true` leaves a byte order mark in the body for
    // the parser.
    lkURLLoader::load(std::move(url), id, {}, true);
    return *this;
}

void lkXMLLoader::onComplete(const std::string& id, const host::Response& response) {
    // Set just before the hook is called. If parsing or the callback throws, the creator gets the
    // error hook; if the creator's own hook throws, that is logged but no second hook follows.
    bool told = false;
    try {
        const Xml document = Xml::parse(response.body);
        if (_xmlCallback) _xmlCallback(document);
        told = true;
        tellCreator(hook::onXMLLoad, id, document);
    } catch (const std::exception& error) {
        logError("Error!", describeFailure(id, error.what(), response.body));
        if (!told)
            tellCreator(hook::onXMLLoadError, id, host::Response{.outcome = Outcome::ioError, .error = error.what()});
    }
}

void lkXMLLoader::onError(const std::string& id, const host::Response& response) {
    if (_xmlCallback && response.outcome == Outcome::ioError) host::guarded([&] { _xmlCallback(Xml()); });
    tellCreator(hook::onXMLLoadError, id, response);
}

} // namespace lumenkit
