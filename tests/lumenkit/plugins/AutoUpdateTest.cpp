/*
 * Checks two steps of an update check on literal data: whether a candidate version beats the
 * current one, and how the manifest and install links are built from an XML list of builds.
 */
#include <gtest/gtest.h>

#include "lumenkit/plugins/autoupdate/lkAutoUpdate.h"

namespace lumenkit {
namespace {

TEST(AutoUpdate, ComparesTheFirstThreeNumbersOfAVersion) {
    // Numbers are compared as numbers, so 1.10.0 beats 1.9.9 because 10 > 9. A missing number
    // counts as 0, which makes 1.2 equal to 1.2.0.
    const struct {
        const char *current, *candidate;
        bool newer;
    } cases[] = {
        {"1.9.9", "1.10.0", true},   {"1.10.0", "1.9.9", false}, {"1.2", "1.2.0", false}, {"1.2", "1.2.1", true},
        {"1.2.3", "1.2.3.9", false}, {"1.9x", "1.1", true},      {"1.0.0", "", false},    {"", "2", true}};
    for (const auto& [current, candidate, newer] : cases) {
        EXPECT_EQ(lkAutoUpdate::isV2Newer(current, candidate), newer) << current << " to " << candidate;
    }
}

TEST(AutoUpdate, TheListCannotAddToTheQueryOfAnInstallLink) {
    const auto list = host::Xml::parse(R"(<builds bundle="a.b" title="x&amp;url=evil">
        <build version="2"><ios>https://h/a.ipa</ios></build></builds>)");
    const ListedBuild build = lastBuild(list, "build", "ios", "https://m");
    EXPECT_EQ(build.manifestUrl,
              "https://m/manifest.php?url=https%3A%2F%2Fh%2Fa.ipa&version=2&bundle=a.b&title=x%26url%3Devil-2");
    // The whole manifest link is escaped again as one parameter, so the title's & is %26 above and
    // %2526 here.
    EXPECT_EQ(build.installUrl,
              "itms-services://?action=download-manifest&amp;url=https%3A//m/manifest.php%3Furl%3D"
              "https%253A%252F%252Fh%252Fa.ipa%26version%3D2%26bundle%3Da.b%26title%3Dx%2526url%253Devil-2");
}

} // namespace
} // namespace lumenkit
