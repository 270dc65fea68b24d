/*
 * Loads files from temporary folders and talks to small servers inside the test process, then
 * checks outcome, status and body. load() only starts a request; its callback runs later, during
 * finish() or deliver(). Requests the loader will not carry out or whose server it cannot verify
 * end as securityError, those that fail or are too large as ioError.
 */
#include <future>

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "host/runtime/Loader.h"
#include "support/Listening.h"
#include "support/TempDir.h"

namespace host {
namespace {

using support::Listening;
using Outcome = Response::Outcome;

struct LoaderTest : testing::Test {
    Response fetch(Request request) {
        std::optional<Response> answer;
        const Connection pending = loader.load(std::move(request), [&](Response response) { answer = response; });
        // Even a file or a refused address must not be answered before load() has returned, so
        // callers can store the connection first.
        EXPECT_FALSE(answer);
        loader.finish();
        return answer.value();
    }

    support::TempDir folder;
    // Declared after folder, whose path it needs when it is constructed.
    Loader loader{folder.path() / "app", folder.path() / "storage"};
    httplib::Server server;
};

TEST_F(LoaderTest, ReadsFilesInsideTheAppFolderOnly) {
    folder.write("app/data/a.xml", std::string("a\0b", 3));
    // Lies next to "app" and its path begins with the same letters, so comparing the paths as
    // plain text would let it in.
    const auto secret = folder.write("app-secret", "secret");

    // The leading "./" and the query are not part of the file's name.
    EXPECT_EQ(fetch({"./data/a.xml?c=12.5"}).body, std::string("a\0b", 3));
    for (const char* url : {"missing.xml", "data", ""}) EXPECT_EQ(fetch({url}).outcome, Outcome::ioError) << url;
    // The file has 3 bytes, one more than allowed.
    EXPECT_EQ(fetch({.url = "data/a.xml", .sizeLimit = 2}).outcome, Outcome::ioError);
    for (const auto& url : {std::string("data/../../app-secret"), secret.string(), "file://" + secret.string()}) {
        EXPECT_EQ(fetch({url}).outcome, Outcome::securityError) << url;
    }
}

TEST_F(LoaderTest, ReadsTheStorageFolderByItsScheme) {
    folder.write("storage/a.txt", "kept");
    folder.write("stores.db", "secret");
    EXPECT_EQ(fetch({"app-storage:/a.txt"}).body, "kept");
    // stores.db lies beside the storage folder, so this path climbs out of it.
    EXPECT_EQ(fetch({"app-storage:/../stores.db"}).outcome, Outcome::securityError);
}

TEST_F(LoaderTest, SpeaksHttp) {
    // Sends back all the parts of the request in one string, so a single comparison shows what
    // arrived.
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.body =
            request.method + request.get_header_value("Token") + request.body + request.get_param_value("q");
    };
    server.Get("/echo", echo).Post("/echo", echo).Delete("/echo", echo);
    server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/echo"); });
    server.Get(R"(/status/(\d+))", [](const auto& request, auto& response) {
        response.status = std::stoi(request.matches[1]);
        response.body = "why";
    });
    const Listening listening(server);
    const std::string base = "http://" + listening.place;

    EXPECT_EQ(fetch({base + "/echo?q=" + escapeUrl("a&b é")}).body, "GETa&b é");
    EXPECT_EQ(fetch({base + "/echo", "POST", {{"Token", "-7-"}}, "body"}).body, "POST-7-body");
    EXPECT_EQ(fetch({base + "/echo", "DELETE"}).body, "DELETE");
    EXPECT_EQ(fetch({base + "/moved"}).body, "GET");
    // A line break in a value would begin a header of its own.
    EXPECT_EQ(fetch({base + "/echo", "GET", {{"Token", "x\r\nEvil: 1"}}}).outcome, Outcome::securityError);
    EXPECT_EQ(fetch({.url = base + "/echo", .sizeLimit = 2}).outcome, Outcome::ioError);

    // An error status counts as ioError, but the status and the body still reach the caller.
    for (const int status : {403, 404, 500, 503}) {
        const Response refused = fetch({base + "/status/" + std::to_string(status)});
        EXPECT_EQ(refused.outcome, Outcome::ioError) << status;
        EXPECT_EQ(refused.status, status);
        EXPECT_EQ(refused.body, "why");
    }
    const Response unreachable = fetch({"http://127.0.0.1:1/"});
    EXPECT_EQ(unreachable.outcome, Outcome::ioError);
    // 0 means that no reply came at all.
    EXPECT_EQ(unreachable.status, 0);
}

TEST_F(LoaderTest, AStalledServerHoldsUpNothingAndCanBeAbandoned) {
    std::promise<void> over;
    // The future is shared because two requests wait on it.
    server.Get("/stall", [wait = over.get_future().share()](const auto&, auto&) { wait.wait(); });
    const Listening listening(server);
    const std::string url = "http://" + listening.place + "/stall";
    folder.write("app/a", "a");

    std::string answers;
    // With this timeout only disconnect() can end the load during the test.
    Connection stalled = loader.load({.url = url, .timeoutSeconds = 9999}, [&](const Response&) { answers += "late"; });
    const Connection file = loader.load({"a"}, [&](const Response& response) { answers += response.body; });
    while (answers.empty()) loader.deliver();
    // Dropped before fetch() calls finish(), so that just the new request is waited for.
    stalled.disconnect();
    EXPECT_EQ(fetch({.url = url, .timeoutSeconds = 0.05}).outcome, Outcome::ioError);
    EXPECT_EQ(answers, "a");
    // Releases the handlers still waiting in the server before listening goes out of scope.
    over.set_value();
}

TEST_F(LoaderTest, RefusesASelfSignedCertificate) {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    // Valid from now for an hour, so its dates are no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed with its own key, and last, because the signature covers the fields set before.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Listening listening(impostor);

    EXPECT_EQ(fetch({"https://" + listening.place}).outcome, Outcome::securityError);
}

} // namespace
} // namespace host
