// The module's connection names: exactly 56 bytes, the process name, its
// number and the view's address, never a character cut in two.

#include <gtest/gtest.h>

#include <string>

#include "hostplugins/cocoa/NomConnexionModule.h"

namespace {

TEST(NomConnexionModule, IsTheProcessNumberAndAddressPaddedOrCutTo56Bytes)
{
    const void* vue = reinterpret_cast<const void*>(0x7f3a9c0012d0);
    const struct {
        std::string processus;
        std::string attendu;
    } cas[] = {
        {"hote-cocoa", "hote-cocoa-4321-7f3a9c0012d0"},
        {"", "-4321-7f3a9c0012d0"},
        // 70 characters: the suffix and the end of the name go.
        {std::string(70, 'n'), std::string(56, 'n')},
        {std::string(40, 'p'), std::string(40, 'p') + "-4321-7f3a9c0012"},
        // A two-byte character across the cut goes whole.
        {std::string(55, 'a') + "\xC3\xA9", std::string(55, 'a')},
        {std::string(54, 'a') + "\xE2\x80\xA6", std::string(54, 'a')},
        {std::string(55, 'a') + "\xE2\x80\xA6", std::string(55, 'a')},
        {std::string(53, 'a') + "\xE2\x80\xA6", std::string(53, 'a') + "\xE2\x80\xA6"},
        {std::string(52, 'a') + "\xE2\x80\xA6", std::string(52, 'a') + "\xE2\x80\xA6-"},
        {std::string(54, 'a') + "\xF0\x9F\x98\x80", std::string(54, 'a')},
        // Bytes that are no UTF-8 are cut where they fall.
        {std::string(60, '\x80'), std::string(56, '\x80')},
        {std::string(60, '\xFF'), std::string(56, '\xFF')},
    };
    for (const auto& c : cas) {
        const std::string nom = NomConnexionModule(c.processus, 4321, vue);
        ASSERT_EQ(nom.size(), kLongueurNomConnexion) << c.processus;
        EXPECT_EQ(nom, c.attendu + std::string(kLongueurNomConnexion - c.attendu.size(), ' ')) << c.processus;
    }
}

TEST(NomConnexionModule, TwoViewsOfAProcessHaveTwoNames)
{
    int a = 0;
    int b = 0;
    EXPECT_NE(NomConnexionModule("hote", 12, &a), NomConnexionModule("hote", 12, &b));
    EXPECT_NE(NomConnexionModule("hote", 12, &a), NomConnexionModule("hote", 13, &a));
    EXPECT_EQ(NomProcessusCourant(), "test_hostplugins_cocoa");
}

}  // namespace
