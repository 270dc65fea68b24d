/*
 * Drives the host's social network against a server run by the test itself, through sign-in, graph
 * requests, request dialogs and mail. A test boots the phone, starts an action and runs frames,
 * and the callbacks leave session events and dialog results in the fixture for it to check.
 * Stopping the server, or setting an answer for it, brings on the failures.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "host/services/Phone.h"

namespace {

using namespace host;
using support::clickText;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Outcome = SocialNetwork::DialogResult::Outcome;
using enum SocialNetwork::SessionEvent;

struct SocialStandInTest : testing::Test {
    void boot(const Record& settings) {
        phone.boot(settings);
        // Drops what an earlier boot recorded, so the list covers the current run alone.
        events.clear();
        listening = phone.social().sessionEvents.connect([this](auto event) { events.push_back(event); });
    }
    void run() { phone.host().runFrames(2); }
    SocialNetwork::GraphAnswer graph(const std::string& path, const std::string& method = "GET") {
        SocialNetwork::GraphAnswer answer;
        // The callback writes to a local by reference, so the request is declared after it and
        // destroyed before it.
        const auto request = phone.social().graphRequest(path, method, [&](const auto& given) { answer = given; });
        run();
        return answer;
    }
    void openDialog(const SocialNetwork::RequestDialog& request) {
        // Emptied first, so that an old answer cannot pass for the new dialog's.
        result.reset();
        dialog = phone.social().showRequestDialog(request, [this](const auto& given) { result = given; });
        run();
    }

    // Members are destroyed from the bottom up: the connections go before the phone, and the
    // server goes last.
    support::LocalServices server;
    Phone phone;
    std::vector<SocialNetwork::SessionEvent> events;
    std::optional<SocialNetwork::DialogResult> result;
    Connection listening;
    Connection dialog;
};

TEST_F(SocialStandInTest, OfflineSignInFailsWithoutADialog) {
    boot({});
    phone.social().authenticate("");
    // The failure is not reported from inside authenticate; it arrives once frames run.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(phone.stage().children(), IsEmpty());
    run();
    EXPECT_THAT(events, ElementsAre(failed));
}

TEST_F(SocialStandInTest, TheDialogExplainsARefusalAndTheSessionOutlivesTheRun) {
    boot(server.settings());
    phone.social().authenticate("");
    // The password has six characters but seven bytes in UTF-8. The six dots expected below show
    // that the mask counts characters.
    support::fillInSignIn(phone.stage(), "Zoë", "sécret");
    run();
    EXPECT_THAT(phone.stage().texts(), testing::AllOf(Contains("Wrong name or password."), Contains("••••••")));
    EXPECT_THAT(events, IsEmpty());

    // The account is made from the name and password still in the fields, as the answer for "me"
    // shows further down.
    clickText(phone.stage(), "New account");
    run();
    EXPECT_THAT(events, ElementsAre(signedIn));
    EXPECT_THAT(phone.stage().children(), IsEmpty());

    // With no server to ask, the second sign-in can only come from what the phone stored. It still
    // has to be asked for: a fresh boot is not authenticated.
    server.stop();
    boot(server.settings());
    EXPECT_FALSE(phone.social().authenticated());
    phone.social().authenticate("");
    run();
    EXPECT_THAT(events, ElementsAre(signedIn));

    server.start();
    Record answers;
    const auto answered = phone.social().graphEvents.connect([&](const auto& got) { answers[got.path] = got.json; });
    phone.social().requestProfile();
    phone.social().requestFriends();
    run();
    EXPECT_EQ(answers.get("me").get("first_name"), "Zoë");
    EXPECT_EQ(answers.get("me/friends").get("data"), List{});
}

TEST_F(SocialStandInTest, TheDialogKeepsInputFromTheGameAndNeverStrandsThePlayer) {
    boot(server.settings());
    int reachedTheGame = 0;
    const auto keys = phone.stage().keyDown.connect([&](auto&) { ++reachedTheGame; });
    const auto presses = phone.stage().on(PointerEventType::down).connect([&](auto&) { ++reachedTheGame; });

    phone.social().authenticate("");
    phone.stage().pressPointer({5, 5});
    phone.stage().releasePointer({5, 5});
    support::tapKey(phone.stage(), key::back);
    EXPECT_EQ(reachedTheGame, 0);

    // Back cancelled the first attempt. The next fails on a 200 whose body makes no sense, the
    // last on a stopped server.
    server.answer("signin", {200, "garbage"});
    phone.signIn("Ann");
    server.stop();
    phone.signIn("Ann");
    EXPECT_THAT(events, ElementsAre(cancelled, failed, failed));
    EXPECT_THAT(phone.stage().children(), IsEmpty());
}

TEST_F(SocialStandInTest, OnlyARejectedTokenSignsThePlayerOut) {
    server.signUp("Ann");
    boot(server.settings());
    phone.signIn("Ann");
    // An empty object, JSON cut short and a server error fail the request but keep the session;
    // only the 401 below ends it.
    for (const services::Answer& garbage : {services::Answer{200, "{}"}, {200, "[1"}, {500, ""}}) {
        server.answer("/graph/me", garbage);
        EXPECT_FALSE(graph("me").ok);
        EXPECT_FALSE(graph("me/apprequests").ok);
    }
    EXPECT_TRUE(phone.social().authenticated());

    server.answer("/graph/me", {401, "{}"});
    EXPECT_FALSE(graph("me").ok);
    EXPECT_THAT(events, ElementsAre(signedIn, signedOut));
    EXPECT_FALSE(phone.social().authenticated());
}

TEST_F(SocialStandInTest, AsksThroughThePickerAndAnswersWithAGift) {
    const auto ann = server.signUp("Ann");
    std::vector<std::string> friends;
    // Friend i is at index i - 1, so friends[1] is Friend 2 and friends[6] is Friend 7.
    for (int i = 1; i <= 7; ++i) friends.push_back(server.signUp(fmt::format("Friend {}", i)).id);
    boot(server.settings());
    phone.signIn("Ann");

    const SocialNetwork::RequestDialog ask{.data = "ask", .frictionless = true, .actionType = "askfor"};
    openDialog(ask);
    clickText(phone.stage(), "Cancel");
    EXPECT_EQ(result->outcome, Outcome::cancelled);

    openDialog(ask);
    // The second click on Friend 1 takes the choice back, and Friend 2 stays chosen after the page
    // is turned.
    for (const char* text : {"Friend 1", "Friend 2", "Friend 1", "Next", "Friend 7", "Send"}) {
        clickText(phone.stage(), text);
    }
    run();
    EXPECT_EQ(result->outcome, Outcome::finished);
    EXPECT_THAT(result->to, ElementsAre(friends[1], friends[6]));

    Phone other;
    phone.shutDown();
    other.boot(server.settings());
    other.signIn("Friend 7");
    // The recipient is given, so the answer comes without a click in a picker.
    dialog = other.social().showRequestDialog({.data = "gift", .recipients = ann.id, .frictionless = true},
                                              [this](const auto& given) { result = given; });
    other.host().runFrames();
    EXPECT_THAT(result->to, ElementsAre(ann.id));
    other.shutDown();

    boot(server.settings());
    phone.signIn("Ann");
    // Copied, because the answer it is read from is a temporary that ends with this statement.
    const Value gift = graph("me/apprequests").json.get("data").list().at(0);
    EXPECT_EQ(gift.get("data"), "gift");
    EXPECT_TRUE(graph("/" + gift.get("id").text(), "DELETE").ok);
    // The first DELETE removed the request, so a second one finds nothing and fails.
    EXPECT_FALSE(graph("/" + gift.get("id").text(), "DELETE").ok);

    server.stop();
    openDialog(ask);
    EXPECT_EQ(result->outcome, Outcome::failed);
    EXPECT_THAT(phone.stage().children(), IsEmpty());
}

TEST_F(SocialStandInTest, MailOpensAnEscapedAddress) {
    boot({});
    // The "?" and "=" in the address are escaped, so "bcc=x" stays part of the address and adds no
    // field to the mail.
    const auto mail = phone.social().composeMail("Help & more", "help@example.invalid?bcc=x", "a\nb", [](auto) {});
    EXPECT_THAT(phone.host().openedUrls(),
                ElementsAre("mailto:help@example.invalid%3Fbcc%3Dx?subject=Help%20%26%20more&body=a%0Ab"));
}

} // namespace
