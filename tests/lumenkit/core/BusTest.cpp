/*
 * Defines typed messages and shouts them to small listener objects, checking who receives them, in
 * what order, and how the replies are gathered. A class names its listeners in declare, and its
 * objects join the bus as they are created. Replies come back from shout as a Value, while the
 * poke listeners write to Trace.
 */
#include "lumenkit/IScript.h"
#include "lumenkit/Trace.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Messages = support::AppFixture;

constexpr Message<int, std::optional<double>> ask{"ask"};
constexpr Message<> poke{"poke"};
constexpr Message<> step{"step"};

// A requires expression over template arguments turns a call that doesn't compile into false, so
// the asserts can check refused calls too. The optional second argument may be left out, but text,
// a double for the int or a third argument is refused.
template <class... Given>
constexpr bool askable = requires(Given... given) {
    shout(ask, given...);
};
static_assert(askable<int> && askable<int, double>);
static_assert(!askable<> && !askable<const char*> && !askable<double> && !askable<int, double, int>);

struct Base : lkObject, public IListener {
    static void declare(Type<Base>& type) { type.listen(ask, &Base::answer); }
    // An empty Value counts as no reply, so a Base with factor 0 listens without adding to the
    // result.
    Value answer(int number) const { return factor != 0 ? Value(number * factor) : Value(); }
    int factor = 0;
};

struct Poked : Base {
    static void declare(Type<Poked>& type) { type.listen(poke, &Poked::onPoke); }
    void onPoke() {
        // Noted before then and the child are touched, so the name is in the trace even when one
        // of them throws.
        Trace::note(name());
        if (then) then();
        child->setName("touched");
    }
    std::function<void()> then;
    Auto<lkObject> child;
};

struct Stepper : lkObject, public IListener {
    static void declare(Type<Stepper>& type) {
        type.listen(step, &Stepper::last);
        type.listenInRound(1, step, &Stepper::early);
    }
    int early() const { return 1; }
    int last() const { return 2; }
};

struct Tally : IScript {
    static void declare(Type<Tally>& type) { type.listen(poke, &Tally::onPoke); }
    void onPoke() { Trace::note("tally"); }
};

struct Analytics : lkObject, public IListener {
    static void declare(Type<Analytics>& type) {
        type.listen(msg::logComplexEvent, &Analytics::complex);
        type.listen(msg::logEvent, &Analytics::plain);
    }
    // Changes the record in place, so plain, called for the later message, logs the entry added
    // here.
    void complex(std::string_view, Record& data) { data["added"] = true; }
    void plain(std::string_view id, const Record& data) { log(id, data); }
};

TEST_F(Messages, OneReplyComesAloneAndOthersAsAList) {
    EXPECT_EQ(shout(ask, 5), Value(List()));
    lk::create<Base>();
    lk::create<Base>().factor = 1;
    EXPECT_EQ(shout(ask, 5), Value(5));
    lk::create<Poked>().factor = 2; // inherits the listener
    EXPECT_EQ(shout(ask, 5), Value(List{5, 10}));
    EXPECT_EQ(shoutByName("ask", {1}), Value(List{1, 2}));
    EXPECT_THROW(shoutByName("ask", {"five"}), std::invalid_argument);
    // Same name but other parameters: the message is refused instead of reaching listeners of
    // another type.
    EXPECT_THROW(shout(Message<>{"ask"}), std::logic_error);
}

TEST_F(Messages, TheReceiversAreFixedWhenAShoutBeginsAndAReleasedOneIsHarmless) {
    Poked& first = lk::create<Poked>();
    Poked& second = lk::create<Poked>();
    first.setName("first");
    second.then = [] { Trace::note("released"); };
    first.then = [&] {
        second.release();
        lk::create<Poked>().setName("late");
    };
    shout(poke);
    // The two spaces enclose the empty name of second, which is still called after its release;
    // late was made during the shout and is first heard in the next.
    EXPECT_EQ(Trace::take(), "first  released");

    first.then = nullptr;
    shout(poke);
    EXPECT_EQ(Trace::take(), "first late");
}

TEST_F(Messages, AnEmptyLinkEndsOneCallbackWithAnErrorAndTheNextFrameRuns) {
    Poked& poked = lk::create<Poked>();
    poked.child.release();
    poked.delayF(1, [] { shout(poke); });
    poked.delayF(2, [] { Trace::note("next"); });
    frames(2);
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("Uncaught Error: use of an empty lumenkit::Link<lumenkit::lkObject>")));
    // poked has no name, so its own note leaves the trace empty and next stands alone.
    EXPECT_EQ(Trace::take(), "next");
}

TEST_F(Messages, AFailingListenerEndsAloneAndTheShoutGoesOn) {
    Poked& broken = lk::create<Poked>();
    broken.setName("broken");
    broken.child.release();
    lk::create<Poked>().setName("next");
    shout(poke);
    EXPECT_EQ(Trace::take(), "broken next");
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("Uncaught Error: use of an empty lumenkit::Link<lumenkit::lkObject>")));

    broken.factor = 3;
    broken.then = [] { throw std::runtime_error("no answer"); };
    lk::create<Base>().factor = 1;
    // These are 3 * 5 and 1 * 5; the Poked named next has factor 0 and gives no reply.
    EXPECT_EQ(shout(ask, 5), Value(List{15, 5})) << "the replies before and after are kept";
    shout(poke);
    EXPECT_EQ(Trace::take(), "broken next");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Uncaught Error: no answer")));
}

TEST_F(Messages, NumberedListenersGoFirst) {
    lk::create<Stepper>();
    EXPECT_EQ(Bus::that().listenerCount("step"), 1);
    // early answers in round 1 and so comes before last, though last is declared first.
    EXPECT_EQ(shout(step), Value(List{List(), 1, 2}));
}

TEST_F(Messages, AReportExtendsItsIdAndCarriesWhatListenersAdd) {
    lk::create<Analytics>();
    // The last list picks the fields, in order, whose values extend the id: 12 and 3 make
    // result_12_3.
    lkElement::reportEvent("result", {{"level", 12}, {"version", 3}}, {"level", "version"});
    EXPECT_EQ(lines.back(), "[Analytics] result_12_3 {level: 12, version: 3, added: true}");
}

TEST_F(Messages, LogLinesJoinTheirWords) {
    const Base& object = lk::create<Base>();
    EXPECT_EQ(object.log("word", List{1, 2}, nullptr, 1.5, true, List()), "[Base] word [1, 2] null 1.5 true ");
    EXPECT_EQ(object.logWarning(object), "WARNING - [Base] [object Base]");
    EXPECT_EQ(object.clog(false, "x"), "[Base] x (failed)");
}

TEST_F(Messages, AListenerRegistersOnceAndLeavesTheBusAtRelease) {
    Poked& poked = lk::create<Poked>();
    poked.setName("once");
    poked.listen();
    shout(poke);
    EXPECT_EQ(Trace::take(), "once");
    poked.release();
    EXPECT_FALSE(poked.listening());
    shout(poke);
    EXPECT_EQ(Trace::take(), "");
}

TEST_F(Messages, OnlyTheClassesMarkedAsListenersJoinTheBus) {
    EXPECT_FALSE(lk::create<lkObject>().listening());
    EXPECT_TRUE(lk::create<Base>().listening());
    lk::create<lkObject>().call<Tally>();
    shout(poke);
    EXPECT_EQ(Trace::take(), "tally");
}

} // namespace
} // namespace lumenkit
