/*
 * Creates small trees of objects and releases them, then checks what went with them: created
 * objects, links, tags, globals and delayed calls. An object releases what it created, and a Link
 * to a released object turns empty, so the tests hold Links where a plain reference could not
 * tell. Names noted in onPreRelease show the order. liveObjects is compared before and after to
 * find anything left behind.
 */
#include "host/display/Sprite.h"
#include "lumenkit/IScript.h"
#include "lumenkit/Trace.h"
#include "lumenkit/core/lkArray.h"
#include "lumenkit/core/lkAssetLoader.h"
#include "lumenkit/core/lkLink.h"
#include "lumenkit/core/lkNull.h"
#include "lumenkit/lkGUIObject.h"
#include "support/AppFixture.h"

namespace lumenkit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Ownership = support::AppFixture;

struct Leaf : lkObject {
    static void declare(Type<Leaf>& type) { type.method("add", &Leaf::add); }
    void onPreRelease() override { Trace::note(name()); }
    int add(int a, std::optional<int> b) const { return a + b.value_or(100); }
};

// Reports at each hook whether its Auto fields are filled: they are by onPreCreate and still are
// in onPreRelease, while by onRelease both the fields and the creator are gone.
struct Branch : lkObject {
    void onPreCreate() override { Trace::note(first && second ? "whole" : "unfilled"); }
    void onPreRelease() override { Trace::note(first ? "whole" : "broken"); }
    void onRelease() override { Trace::note(first || creator() ? "attached" : "bare"); }

    Auto<Leaf> first{"first"};
    Auto<Leaf> second{"second"};
};

struct Only : lkObject, ISingleton {};

struct Pooled : lkObject, IRecyclableTest {
    // The fields compared with their first values at release; one that differs, such as a count of
    // 5, is logged as an error.
    Record recycledFields() const override { return {{"count", count}}; }
    Auto<Leaf> leaf;
    int count = 0;
};

struct Greedy : IScript {
    lkCreation* onRun() { return create("leaf"); }
};

/// Releases itself from inside whatever calls it, and then goes on using its own fields.
struct Leaver : lkGUIObject {
    static void declare(Type<Leaver>& type) { type.on(hook::onMouseDown, &Leaver::leave); }
    void leave() {
        release();
        // Runs after release, so it needs the object's memory to be still intact; a field
        // destroyed too early would spoil the words.
        words += " whole";
        Trace::note(words);
    }
    void setLevel(double value) { level = value; }

    std::string words = "still";
    double level = 0;
};

struct Eviction : IScript {
    void onRun(Leaver& leaver) { leaver.leave(); }
};

TEST_F(Ownership, ReleaseRunsDownTheTreeInCreationOrderOnce) {
    Branch& branch = lk::create<Branch>();
    branch.create<Leaf>().setName("third");
    const Link<Leaf> link = branch.first;
    branch.release();
    branch.release();

    EXPECT_EQ(Trace::take(), "whole whole first second third bare");
    EXPECT_FALSE(link);
    EXPECT_THROW(link->release(), EmptyLink);
}

struct Holder : lkObject {
    Link<Leaf> held;
};

TEST_F(Ownership, ALinkedFieldEmptiesWhenEitherEndIsReleased) {
    Holder& holder = lk::create<Holder>();
    Leaf& x = lk::create<Leaf>();
    Leaf& y = lk::create<Leaf>();
    y.setName("named");
    EXPECT_EQ(&holder.link("held", holder.held, x), &x);
    // link names a target that has no name yet after the field; y keeps the one it was given.
    EXPECT_EQ(x.name(), "held");

    // Linked anew under the same name: the first target lives on, and no longer empties the field.
    holder.link("held", holder.held, y);
    EXPECT_EQ(y.name(), "named");
    EXPECT_TRUE(x.creations<lkLink>().empty());
    x.release();
    EXPECT_EQ(holder.held, &y);

    y.release();
    EXPECT_FALSE(holder.held);
    EXPECT_FALSE(holder.hasLink("held"));

    // The owner's release empties a field that points at what another owner made.
    Leaf& z = lk::create<Leaf>();
    holder.link("held", holder.held, z);
    holder.release();
    EXPECT_FALSE(holder.held);
    EXPECT_FALSE(z.released());
    EXPECT_TRUE(z.creations<lkLink>().empty());
    Trace::take();
}

TEST_F(Ownership, WhatAReleasedObjectStillMakesGoesWithIt) {
    const int before = lkFactory::that().liveObjects();
    Branch& branch = lk::create<Branch>();
    branch.release();
    // An object made by an already released owner is released as well, and the delayed call must
    // not run.
    const Link<Leaf> late = branch.create<Leaf>();
    branch.delayF(1, [] { FAIL(); });
    frames(3);

    EXPECT_FALSE(late);
    EXPECT_EQ(lkFactory::that().liveObjects(), before);
}

TEST_F(Ownership, TagsAndGlobalsGoWithTheirObject) {
    Leaf& a = lk::create<Leaf>();
    Leaf& b = lk::create<Leaf>();
    a.tag("t");
    a.tag("t");
    b.tag("t");
    a.makeGlobal("g", a);
    b.makeGlobal("g", b);
    // a was tagged twice but answers once, so there are two replies, both 1 + 100 because the
    // second argument is left out.
    EXPECT_EQ(lkElement::callMethodOnTag("t", "add", {1}), (List{101, 101}));

    a.release();
    EXPECT_THAT(lkElement::tagList("t"), ElementsAre(&b));
    // b took over the name g, so the release of a must not remove it.
    EXPECT_EQ(lk::globals().find<Leaf>("g"), &b);
    lkElement::releaseTags("t");
    EXPECT_FALSE(lk::globals().contains("g"));
}

TEST_F(Ownership, AnArrayOwnsWhatIsCreatedThroughIt) {
    auto& array = lk::create<lkArray<Leaf>>();
    // Made by the array and so released with it; the next leaf belongs to lk and is merely listed.
    const Link<Leaf> owned = array.push(array.create<Leaf>());
    const Link<Leaf> borrowed = array.push(lk::create<Leaf>());
    array.release();
    EXPECT_FALSE(owned);
    EXPECT_TRUE(borrowed);
}

TEST_F(Ownership, ASingletonStaysWithItsFirstCreator) {
    Leaf& first = lk::create<Leaf>();
    const Link<Only> only = first.create<Only>();
    // Asking again gives the same object and leaves it with first, whose release therefore ends
    // it.
    EXPECT_EQ(&lk::create<Only>(), only.get());
    first.release();
    EXPECT_FALSE(only);
    EXPECT_FALSE(lk::create<Only>().released());
}

TEST_F(Ownership, APooledObjectComesBackAfterTheTickAsANewLife) {
    Pooled& pooled = lk::create<Pooled>();
    const Link<Pooled> old = pooled;
    const int uid = pooled.uid();
    pooled.count = 5;
    pooled.release();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("improper recycle detected on property: count should be 0 is 5")));
    // Within the same tick the released object isn't reused, so a reference held by running code
    // doesn't slip into another life.
    EXPECT_NE(&lk::create<Pooled>(), &pooled);

    frames(2);
    // One of the two objects made is in the pool, and the next create takes it with a higher uid;
    // old stays empty because it belonged to the former life.
    EXPECT_THAT(lkFactory::that().reportString(), testing::ContainsRegex("\\(pool\\) .*Pooled: \\[1/2\\]\nTotal: \\["));
    EXPECT_EQ(&lk::create<Pooled>(), &pooled);
    EXPECT_FALSE(old);
    EXPECT_TRUE(pooled.leaf);
    EXPECT_GT(pooled.uid(), uid);
}

TEST_F(Ownership, AnObjectReleasedInItsOwnCallbackStaysWholeUntilItReturns) {
    const auto area = std::make_shared<host::Sprite>();
    area->graphics().beginFill({0, 0});
    area->graphics().drawRect({0, 0, 100, 100});
    app.root().addChild(area);
    constexpr auto& level = prop::of<&Leaver::level, &Leaver::setLevel>;
    using Start = std::function<void(Leaver&)>;
    const std::pair<const char*, Start> ways[] = {
        {"delay", [](Leaver& leaver) { leaver.delayF(1, &Leaver::leave); }},
        {"tween",
         [&](Leaver& leaver) {
             leaver.tweenTo(0.5, {level, 1}).onUpdate(&Leaver::leave);
         }},
        {"script", [](Leaver& leaver) { leaver.delayF(1, [&] { leaver.run<Eviction>(leaver); }); }},
        {"loader", [](Leaver& leaver) { lk::load().url("missing.txt", {}, [&](const auto&) { leaver.leave(); }); }},
        {"input", [&](Leaver& leaver) { leaver.mouse(*area).raw(); }},
    };
    // Made before the count, or the loader created by the loader case would look like an object
    // left behind.
    lk::load();
    const int before = lkFactory::that().liveObjects();
    for (const auto& [way, start] : ways) {
        start(lk::create<Leaver>());
        frames(2);
        click({50, 50});
        frames(2);
        EXPECT_EQ(Trace::take(), "still whole") << way;
        EXPECT_EQ(lkFactory::that().liveObjects(), before) << way;
    }
}

TEST_F(Ownership, CreationAndCallsByText) {
    lk::registerType<Leaf>("leaf");
    lk::linkClass<Branch>("tree.parts");
    // linkClass files Branch under a package text, so it is found as package::Class; both its
    // leaves then answer 1 + 2.
    EXPECT_EQ(lk::creator().create("tree.parts::Branch")->callMethodOnCreations("add", {1, 2}), Value(List{3, 3}));

    lkCreation& leaf = *lk::creator().create("leaf");
    EXPECT_EQ(leaf.callMethod("add", 1, 2), Value(3));
    EXPECT_TRUE(leaf.callMethod("missing").isNone());
    EXPECT_THROW(leaf.callMethod("add", "one"), std::invalid_argument);

    // An unknown name gives the lkNull object rather than a null pointer; a call on it is logged
    // and answers with that same object.
    const Value answer = lk::creator().create("nothing")->callMethod("setup", 1, 2);
    EXPECT_EQ(referent(answer), &lkNull::that());
    EXPECT_THAT(lines, Contains("nothing not found using STYPE"));
    EXPECT_THAT(lines, Contains("callProperty failed on NULL: setup [1, 2]"));
    EXPECT_THROW(lkNull(), std::logic_error);

    EXPECT_EQ(lk::create<Leaf>().run<Greedy>(), nullptr);
    EXPECT_THAT(lines, Contains("Scripts may not create things [object Greedy]"));
}

} // namespace
} // namespace lumenkit
