#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/runtime/Crypto.h"
#include "host/runtime/Xml.h"
#include "support/LocalServices.h"
#include "support/RawConnection.h"

namespace {

using Clock = std::chrono::steady_clock;
using host::List;
using host::Record;
using namespace std::chrono_literals;

constexpr const char* reportKey = "siegereportkey000001";

struct Plan {
    int seconds = 20;
    int idle = 200;
    int trickling = 16;
    int posters = 16;
    int honest = 16;
    /// An honest call that takes longer is a finding; 0 judges only whether it was answered.
    int limitMs = 1000;
};

/// Holds the number of connections open that send nothing, opening another whenever the server drops one.
void holdIdle(int port, int count, const std::atomic<bool>& over) {
    std::vector<std::unique_ptr<support::RawConnection>> idle;
    while (!over) {
        std::erase_if(idle, [](const auto& connection) { return !connection->waiting(); });
        while (static_cast<int>(idle.size()) < count) idle.push_back(std::make_unique<support::RawConnection>(port));
        std::this_thread::sleep_for(100ms);
    }
}

/// Sends a request that never ends, a byte at a time, and starts again when dropped.
void trickle(int port, const std::atomic<bool>& over) {
    while (!over) {
        const support::RawConnection slow(port);
        const std::string head = "POST /graph/signin HTTP/1.1\r\nHost: localhost\r\nX-Slow: ";
        for (std::size_t at = 0; !over && slow.send(at < head.size() ? head.substr(at, 1) : "a"); ++at) {
            std::this_thread::sleep_for(100ms);
        }
    }
}

std::string bigObject(int keys) {
    Record record;
    for (int key = 0; key < keys; ++key) record[fmt::format("key{}", key)] = key;
    return host::toJson(record);
}

/// A session of the event-report service, as the game opens one, and each post's header for it.
std::string reportSessionHeader(const support::LocalServices& server) {
    const auto key = host::Xml::parse(server.call("POST", "/api/publickey", "test").json.get("PublicKey").text());
    const host::RsaPublicKey rsa{*host::fromBase64(key.child("Modulus").text()),
                                 *host::fromBase64(key.child("Exponent").text())};
    const auto encrypt = [&](const std::string& text) {
        return host::toBase64(*host::rsaEncrypt(rsa, host::toUtf16(text)));
    };
    const std::string session =
        server.call("POST", "/api/authenticate", encrypt(reportKey)).json.get("SessionId").text();
    return encrypt(session);
}

/// Big objects: half of them in reports under a session, half as events from nobody.
void postBigObjects(const support::LocalServices& server, bool signedIn, const std::atomic<bool>& over) {
    const std::string header = signedIn ? reportSessionHeader(server) : "";
    const std::string report = host::toJson(List{Record{{"SchemaId", "siege"}, {"Data", bigObject(60'000)}}});
    const std::string event = R"({"name":"siege","data":)" + bigObject(3'600) + "}";
    while (!over) {
        host::fetchHttp({.url = server.url() + (signedIn ? "/api/postanything" : "/analytics/events"),
                         .method = "POST",
                         .headers = {{"Authorization-Session", header}, {"Content-Type", "application/json"}},
                         .body = signedIn ? report : event},
                        {});
    }
}

struct Tally {
    std::mutex mutex;
    std::vector<double> millis;
    int failed = 0;
};

/// What the game does all day: its profile, its friends, its inbox and a gift.
void callHonestly(const support::LocalServices& server, const support::LocalServices::Account& me,
                  const std::string& friendId, const std::atomic<bool>& over, Tally& tally) {
    for (int call = 0; !over; ++call) {
        const auto started = Clock::now();
        const int status = call % 4 == 0   ? server.call("GET", "/graph/me", {}, me.token).status
                           : call % 4 == 1 ? server.call("GET", "/graph/me/friends", {}, me.token).status
                           : call % 4 == 2 ? server.call("GET", "/graph/me/apprequests", {}, me.token).status
                                           : server
                                                 .call("POST", "/graph/me/apprequests",
                                                       Record{{"data", "gift"}, {"to", List{friendId}}}, me.token)
                                                 .status;
        const double millis = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        const std::lock_guard lock(tally.mutex);
        tally.millis.push_back(millis);
        if (status != 200) ++tally.failed;
    }
}

int siege(const Plan& plan) {
    const support::LocalServices server(reportKey);
    const auto me = server.signUp("Honest");
    const auto other = server.signUp("Friend");
    std::atomic<bool> over = false;
    Tally tally;
    {
        std::vector<std::jthread> threads;
        threads.emplace_back([&] { holdIdle(server.port(), plan.idle, over); });
        for (int i = 0; i < plan.trickling; ++i) threads.emplace_back([&] { trickle(server.port(), over); });
        for (int i = 0; i < plan.posters; ++i) {
            threads.emplace_back([&, i] { postBigObjects(server, i % 2 == 0, over); });
        }
        // Let the others take hold first.
        std::this_thread::sleep_for(1s);
        for (int i = 0; i < plan.honest; ++i) {
            threads.emplace_back([&] { callHonestly(server, me, other.id, over, tally); });
        }
        std::this_thread::sleep_for(std::chrono::seconds(plan.seconds));
        over = true;
    }

    std::ranges::sort(tally.millis);
    const double worst = tally.millis.empty() ? 0 : tally.millis.back();
    const double p99 = tally.millis.empty() ? 0 : tally.millis[tally.millis.size() * 99 / 100];
    fmt::print("{} honest calls, {} failed; median {:.1f} ms, 99th percentile {:.1f} ms, slowest {:.1f} ms\n",
               tally.millis.size(), tally.failed, tally.millis.empty() ? 0 : tally.millis[tally.millis.size() / 2], p99,
               worst);
    const bool slow = plan.limitMs > 0 && worst > plan.limitMs;
    if (slow) fmt::print("finding: an honest call took over {} ms\n", plan.limitMs);
    return tally.failed > 0 || tally.millis.empty() || slow ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    Plan plan;
    CLI::App app("Honest calls to the stand-in server while others hold its connections and post big objects");
    app.option_defaults()->always_capture_default();
    app.add_option("--seconds", plan.seconds, "How long the honest calls go on");
    app.add_option("--idle", plan.idle, "Connections held open that send nothing");
    app.add_option("--trickle", plan.trickling, "Connections that send a byte every 100 ms");
    app.add_option("--posters", plan.posters, "Clients that post big JSON objects, half of them without a session");
    app.add_option("--honest", plan.honest, "Clients that call as the game does");
    app.add_option("--limit-ms", plan.limitMs, "The longest an honest call may take; 0 for no limit");
    CLI11_PARSE(app, argc, argv);
    return siege(plan);
}
