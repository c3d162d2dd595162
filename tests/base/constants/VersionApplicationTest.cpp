/*
 * Checks how the sub-version is derived from the application's short version, which is
 * process-wide.
 */
#include "base/constants/VersionApplication.h"

#include <gtest/gtest.h>

#include <string>

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

TEST(VersionApplication, SousVersion)
{
    struct Cas {
        const char* version;
        const char* attendu;
    };
    // Everything after the first dot follows a "v"; without a dot the text is unchanged, and "3."
    // leaves "v" alone.
    const Cas cas[] = {{"2.1.3", "v1.3"}, {"7", "7"}, {"", ""}, {"3.", "v"}};
    for (const auto& c : cas) {
        MetsVersionCourteApplication(U(c.version));
        EXPECT_EQ(Utf8(DonneSousVersionApplication()), c.attendu) << c.version;
    }
    MetsVersionCourteApplication(UniChaine());
}

}  // namespace
