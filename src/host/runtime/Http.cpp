/*
 * Carries out one web request with libcurl and turns whatever happens into a `Response`.
 * `fetchHttp` turns down headers with line breaks and then builds an `Exchange`, whose constructor
 * translates the request into curl options. `perform` runs the transfer, during which curl passes
 * the body piece by piece to `receive`, and then sorts the result into an outcome. Requests share
 * nothing but libcurl's global set-up, so several threads can fetch at once.
 */
#include "host/runtime/Http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace host {
namespace {

class Exchange {
public:
    // The request must outlive this object: it is held by reference, and curl reads the url's body
    // data in place. CURLOPT_NOSIGNAL keeps curl's timeouts from using signals, which do not mix
    // with transfers on several threads.
    explicit Exchange(const Request& request) : _request(request) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, this);
        allowRedirects();
        setMethod();
        setHeaders();
    }

    Response perform(const std::stop_token& stop) {
        const CURLcode result = transfer(stop);
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        Response response{.status = static_cast<int>(status)};
        // A failed transfer drops the part of the body that came, but keeps the status: an answer
        // that grows too large can have status 200 and still be an `ioError`.
        if (result != CURLE_OK) {
            response.outcome = result == CURLE_PEER_FAILED_VERIFICATION ? Response::Outcome::securityError
                                                                        : Response::Outcome::ioError;
            response.error = result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result);
            return response;
        }
        response.body = std::move(_body);
        // The body is kept here, so the caller can read what the server said about the error.
        if (status >= 400) {
            response.outcome = Response::Outcome::ioError;
            response.error = fmt::format("HTTP status {}", status);
        }
        return response;
    }

private:
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        curl_easy_setopt(_easy.get(), option, setting);
    }

    /// Headers and bodies carry tokens, which must not follow a redirect to another server.
    void allowRedirects() {
        // Without redirects a 302 comes back as a complete answer with that status.
        if (!_request.headers.empty() || !_request.body.empty()) return;
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
    }

    void setMethod() {
        // POSTFIELDS makes the request a POST, and for a PUT with a body CUSTOMREQUEST below then
        // changes just the verb. The size is set explicitly because a body may hold zero bytes.
        if (_request.method == "POST" || !_request.body.empty()) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            set(CURLOPT_POSTFIELDS, _request.body.data());
        }
        if (_request.method != "POST") set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    }

    void setHeaders() {
        // The empty "Expect" spares large bodies a round trip.
        _headers.reset(curl_slist_append(nullptr, "Expect:"));
        // Appending to a list that has a first entry leaves its head in place, so the result need
        // not be stored.
        for (const auto& [name, value] : _request.headers) {
            curl_slist_append(_headers.get(), fmt::format("{}: {}", name, value).c_str());
        }
        set(CURLOPT_HTTPHEADER, _headers.get());
    }

    /// Goes through a multi handle because only that can be woken from another thread.
    CURLcode transfer(const std::stop_token& stop) {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
        // Declared after `multi`, so it is unregistered before the handle that it wakes is cleaned
        // up.
        const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), _easy.get());
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
        // There is no message if the loop ended before the transfer did, as after a stop;
        // `perform` reports that as an `ioError`.
        const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), _easy.get());
        return result;
    }

    // Returning less than `size` makes curl fail with CURLE_WRITE_ERROR. With a limit of 10 and 8
    // bytes held, a piece of 3 is refused and a piece of 2 still fits.
    static std::size_t receive(char* bytes, std::size_t, std::size_t size, Exchange* self) {
        if (self->_body.size() + size > self->_request.sizeLimit) return 0;
        self->_body.append(bytes, size);
        return size;
    }

    const Request& _request;
    // Declared before `_easy`, so the list is freed after the handle that points to it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::string _body;
};

bool breaksLine(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

} // namespace

Response fetchHttp(const Request& request, const std::stop_token& stop) {
    // A static local is initialised once, even if several threads arrive here together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    for (const auto& [name, value] : request.headers) {
        if (breaksLine(name) || breaksLine(value)) {
            return {.outcome = Response::Outcome::securityError, .error = "a header holds a line break"};
        }
    }
    return Exchange(request).perform(stop);
}

} // namespace host
