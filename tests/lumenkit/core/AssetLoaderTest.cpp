/*
 * Loads files from a temporary app folder, or text from a local web server, and checks the order
 * of callbacks, xmlLoaded messages and completion reports. Loads end while frames run, so a test
 * starts them, calls frames and then reads Trace. Reader turns both messages and loader callbacks
 * into words.
 */
#include "lumenkit/Trace.h"
#include "lumenkit/core/lkAssetLoader.h"
#include "support/AppFixture.h"
#include "support/Listening.h"
#include "support/TempDir.h"

namespace lumenkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Message<> secondReport{"secondReport"};

struct Reader final : lkObject, public IListener {
    static void declare(Type<Reader>& type) {
        type.listen(msg::xmlLoaded, &Reader::xmlLoaded);
        type.listen(msg::assetsLoaded, &Reader::first);
        type.listen(secondReport, &Reader::second);
    }

    void xmlLoaded(std::string_view id, const Xml& document) {
        if (document.name() == "trap") throw std::runtime_error("sprung");
        Trace::note(std::string(id) + "=" + document.name());
    }
    void text(const std::optional<std::string>& text) { Trace::note(text.value_or("null")); }
    void first() { Trace::note("first"); }
    void second() { Trace::note("second"); }
};

// Stands before AppFixture in the list of bases, because bases are constructed in that order: the
// folder and its settings file exist by the time its path is handed to the fixture, and are
// destroyed after it.
struct AppFolder {
    AppFolder() { folder.write("settings.json", "{}"); }
    support::TempDir folder;
};

struct AssetLoaderTest : AppFolder, support::AppFixture {
    AssetLoaderTest() : AppFixture({.launch = {.appDir = folder.path()}}) {}

    lkAssetLoader& load = lk::load();
    Reader& reader = lk::create<Reader>();
};

TEST_F(AssetLoaderTest, ReportsFireInOrderOnceEveryLoadHasEnded) {
    folder.write("a.xml", "<a/>");
    folder.write("b.txt", "\xEF\xBB\xBFtext");
    // With nothing loading, the report fires within the call.
    load.reportOnComplete();
    EXPECT_EQ(Trace::take(), "first");

    load.xml("./a.xml", {}, [](const Xml&) { Trace::note("callback"); });
    load.url("b.txt", "b", {reader, &Reader::text});
    load.reportOnComplete(msg::assetsLoaded, [&] {
        // A load begun inside a report doesn't hold up secondReport, which was asked for earlier;
        // the new load gets a report of its own at the end.
        load.xml("a.xml", "again");
        load.reportOnComplete();
    });
    load.reportOnComplete(secondReport);
    EXPECT_EQ(Trace::take(), "");
    frames();
    EXPECT_EQ(Trace::take(), "callback ./a.xml=a text first second again=a first");
    EXPECT_TRUE(load.createdObjects().empty());
}

TEST_F(AssetLoaderTest, NoFailureHoldsUpTheReport) {
    // Nineteen line breaks follow the tag: the error shows 7 of them and counts the other 12 as
    // hidden.
    folder.write("cut.xml", "<a>" + std::string(19, '\n'));
    folder.write("a.xml", "<a/>");
    folder.write("trap.xml", "<trap/>");
    const auto note = [](const Xml& document) { Trace::note(document ? "document" : "null"); };
    load.xml("missing.xml", {}, note);
    load.xml("../outside.xml", {}, note);
    load.xml("cut.xml", "cut", note);
    load.xml("a.xml", {}, [](const Xml&) { throw std::runtime_error("thrown"); });
    EXPECT_NE(load.loadModule("missing.bin"), nullptr);
    EXPECT_EQ(load.loadModule("https://example.com/code"), nullptr);
    EXPECT_EQ(load.loadModule("app-storage:/downloaded.bin"), nullptr);
    load.xml("trap.xml");
    load.reportOnComplete(msg::assetsLoaded, [] { throw std::runtime_error("report failed"); });
    // Must still fire although the listener for trap and the function of the report before it both
    // throw.
    load.reportOnComplete(secondReport);
    frames();

    EXPECT_EQ(Trace::take(), "null first second");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("module load error"), HasSubstr("module load error"),
                                          testing::AllOf(HasSubstr("Error! loader_id: \"cut\", error: \""),
                                                         testing::EndsWith("loader_data:\n<a>" + std::string(7, '\n') +
                                                                           "\n\n\t\t\t...\n\t12 more lines hidden")),
                                          HasSubstr("thrown"), HasSubstr("Uncaught Error: sprung"),
                                          HasSubstr("Uncaught Error: report failed")));
    EXPECT_THAT(lines, testing::IsSupersetOf({HasSubstr("io error"), HasSubstr("security error")}));
    EXPECT_TRUE(load.createdObjects().empty());
}

TEST_F(AssetLoaderTest, ACallbackIsSkippedOnceItsObjectIsGone) {
    load.url("missing", {}, {reader, &Reader::text});
    // The callback is bound to reader, so once that is released not even the null for the missing
    // file is noted.
    reader.release();
    frames();
    EXPECT_EQ(Trace::take(), "");
}

TEST_F(AssetLoaderTest, BustsCachesAndKeepsQueriesOutOfTheLog) {
    httplib::Server server;
    server.Get("/echo", [](const httplib::Request& request, auto& response) { response.body = request.target; });
    const support::Listening listening(server);
    const auto fetch = [&](const char* path) {
        load.url("http://" + listening.place + path, {}, {reader, &Reader::text});
        frames();
        return Trace::take();
    };

    // The cache value opens a query with ? or joins an existing one with &.
    EXPECT_THAT(fetch("/echo"), testing::MatchesRegex(R"(/echo\?c=[0-9]{14,}[.0-9]*)"));
    EXPECT_THAT(fetch("/echo?a=1"), testing::StartsWith("/echo?a=1&c="));
    load.cacheBust = false;
    EXPECT_EQ(fetch("/echo"), "/echo");
    // No handler serves this path, so the answer is 404 and the text null; the log must give the
    // error without the query.
    EXPECT_EQ(fetch("/gone?token=secret"), "null");
    EXPECT_THAT(lines, testing::Contains(HasSubstr("http error 404")));
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("secret"))));
}

} // namespace
} // namespace lumenkit
