/*
 * Checks the expression language through interpolate, text in and text out, with one table of
 * results and one of error messages. Each case gets a fresh scope, so none can affect another.
 */
#include <gmock/gmock.h>

#include "bake/art/Expression.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Cases = std::vector<std::pair<const char*, const char*>>;

// The cases may use order, which is 3, and two functions that call themselves: factorial stops at
// 0, endless never does and must be reported instead of exhausting the stack.
std::string evaluate(const char* text) {
    Scope scope;
    scope.set("order", 3);
    scope.define("factorial", {{"n"}, "${n == 0 ? 1 : n * factorial(n - 1)}"});
    scope.define("endless", {{}, "${endless()}"});
    return interpolate(text, scope).text();
}

TEST(Expression, GivesWhatTheGuidePromises) {
    // Some results show a rule. The power binds tighter than the minus, so -2 ^ 2 is -4. The name
    // missing is no error, as its branch is not taken. Between keys the value eases: a quarter of
    // the way from 0 to 32 gives 5, where a straight line would give 8.
    const Cases cases = {
        {"M${1 + 2 * order},${8 - 2 - 1} Z", "M7,5 Z"},
        {"${-2 ^ 2} ${-1 % 3} ${1 / 3} ${-0.00001}", "-4 2 0.3333 0"},
        {"${order > 2 and not order >= 4 ? 'in' + order : missing}", "in3"},
        {"${0 or order}", "1"},
        {"${([[1, 2], [3, 4]] * 2 + [1, 0])[0]}", "3 5"},
        {"${factorial(5)} ${sin(30)} ${pick(-1, 'a', 'b')}", "120 0.5 b"},
        {"${range(0, .3, .1)} | ${range(2, -2, -2)}", "0 0.1 0.2 | 2 0"},
        {"${keys(-1, 0,5, 1,9)} ${keys(.25, 0,0, 1,32)} ${linearKeys(1.5, 0,0, 1,4, 2,8)} ${keys(9, 0,5, 1,7)}",
         "5 5 6 7"},
        {"${lerp('M0-4L2,2Z', 'M10 8 L4 4 Z', .5)}", "M5 2L3 3Z"},
        {"${mix(#000, #f80, .5)} ${darken(#ffffff80, 1)} ${hsl(-120, 1, .5)}", "#804400 #00000080 #0000ff"},
        {"${random(1, 'a') == random(1, 'a')} ${random(1, 2) == random(2, 1)}", "1 0"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(evaluate(text), expected) << text;
}

TEST(Expression, SaysWhatIsWrong) {
    const Cases cases = {
        {"${oder}", "unknown variable 'oder'"},
        {"${sine(1)}", "unknown function 'sine'"},
        {"${lerp(1, 2)}", "too few arguments"},
        {"${1 + }", "expected a value"},
        {"${(1 + 2}", "expected ')'"},
        {"${'open}", "expected '''"},
        {"${1 / 0}", "not a finite number"},
        {"${[1, 2][2]}", "no item 2"},
        {"${range(0, 1, 0)}", "too long"},
        {"${lighten('pink', .1)}", "expected a colour"},
        {"${lerp('M0 0', 'L0 0', .5)}", "differ in more than their numbers"},
        {"${endless()}", "without end"},
        {"${textWidth('a', 'No Such Face', 10)}", "not installed"},
    };
    // Only a part of the message has to match, so its wording may grow around it.
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT([text = text] { evaluate(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(expected))) << text;
    }
}

} // namespace
} // namespace bake
