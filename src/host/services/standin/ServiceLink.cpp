/*
 * Turns calls into HTTP requests for the loader and its responses into replies with parsed JSON.
 * Without an address, call() defers a failure through Errands and log() does nothing.
 */
#include "host/services/standin/ServiceLink.h"

#include "host/runtime/Host.h"
#include "host/runtime/Json.h"
#include "host/runtime/Loader.h"
#include "host/services/standin/Errands.h"

namespace host {
namespace {

constexpr double timeoutSeconds = 10;
constexpr std::size_t sizeLimit = std::size_t{8} << 20;

ServiceLink::Reply read(const Response& response) {
    // A body that does not parse becomes null. That is senseless after a good status, but harmless
    // after a bad one, where the loader's error text takes its place.
    Value json = parseJson(response.body).value_or(nullptr);
    if (response.ok()) {
        if (!json.isRecord()) return ServiceLink::Reply::senseless();
        return {.ok = true, .status = response.status, .json = std::move(json)};
    }
    std::string error = json.get("error").isText() ? json.get("error").text() : response.error;
    // Statuses below 400 count as no answer here, so 302 is reported as 0 while 404 stays 404.
    return {.status = response.status >= 400 ? response.status : 0, .json = std::move(json), .error = std::move(error)};
}

} // namespace

ServiceLink::ServiceLink(Host& host, Errands& errands, std::string_view setting)
    : _loader(host.loader()), _errands(errands), _url(host.settings().get(setting).text()) {}

Connection ServiceLink::call(const Call& call, std::function<void(const Reply&)> done) {
    // Deferred, so that the caller holds the connection before `done` runs.
    if (!online()) return _errands.defer([done = std::move(done)] { done({.error = "No service address is set."}); });

    // Address and path are simply joined, so the path has to bring its leading slash.
    Request request{
        .url = _url + call.path, .method = call.method, .timeoutSeconds = timeoutSeconds, .sizeLimit = sizeLimit};
    if (!call.body.isNone()) {
        request.body = toJson(call.body);
        request.headers.emplace_back("Content-Type", "application/json");
    }
    if (!call.token.empty()) request.headers.emplace_back("Authorization", "Bearer " + call.token);
    return _loader.load(std::move(request),
                        [done = std::move(done)](const Response& response) { done(read(response)); });
}

void ServiceLink::log(const std::string& path, const std::string& name, const Record& data) {
    if (!online()) return;
    // The caller gets no connection to hold, so Errands keeps the request wanted until it is done.
    _errands.keep(call({"POST", path, Record{{"name", name}, {"data", data}}}, [](const Reply&) {}));
}

} // namespace host
