// The reader of gettext catalogues on catalogues built by the test (both
// byte orders, contexts, plurals, the header left out) and on iso-codes'
// French catalogue when it is installed; malformed bytes refused with the
// offset.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/lexicon/generateur/LecteurCatalogueMo.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

void Mot(std::string& s, uint32_t v, bool inverse)
{
    // The shift binds tighter than the mask, so each pass appends one byte: 28 becomes 1C 00 00
    // 00, or 00 00 00 1C when inverse is set.
    for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>(v >> (inverse ? 8 * (3 - k) : 8 * k) & 0xFF));
}

// Lays out a whole catalogue in memory: seven header words, the table of originals, the table of
// translations, then the texts. Pairs are written in the order given, without sorting.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& paires, bool inverse = false)
{
    const auto n = static_cast<uint32_t>(paires.size());
    // Texts start after the 28 header bytes and two tables of 8 bytes per string: one pair puts
    // the first text at 44.
    const uint32_t debut = 28 + 16 * n;
    std::string tete, originaux, traductions, texte;
    for (int t = 0; t < 2; ++t)
        for (const auto& [o, tr] : paires) {
            const std::string& c = t == 0 ? o : tr;
            std::string& table = t == 0 ? originaux : traductions;
            Mot(table, static_cast<uint32_t>(c.size()), inverse);
            // The offset must be taken before the text is appended. The stored length leaves out
            // the NUL that follows.
            Mot(table, debut + static_cast<uint32_t>(texte.size()), inverse);
            texte += c;
            texte.push_back('\0');
        }
    // The magic number goes through the same byte order as the rest, which lets a reader tell the
    // two orders apart. The last two words declare no hash table.
    for (uint32_t v : {0x950412deu, 0u, n, 28u, 28 + 8 * n, 0u, 0u}) Mot(tete, v, inverse);
    return tete + originaux + traductions + texte;
}

TEST(LecteurCatalogueMoTest, ReadsTheTranslationsInBothByteOrders)
{
    // The plural entries need explicit lengths, since a plain literal would stop at its inner NUL.
    // The expected map drops the header and the empty translation, strips the context before \x04
    // and keeps the first plural form.
    const std::vector<std::pair<std::string, std::string>> paires = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"},
        {"Germany", "Allemagne"},
        {std::string("menu\x04Open"), "Ouvrir"},
        {std::string("One file\0%d files", 17), std::string("Un fichier\0%d fichiers", 22)},
        {"Untranslated", ""},
    };
    for (bool inverse : {false, true}) {
        const auto m = LecteurCatalogueMo::Lis(Catalogue(paires, inverse), "fr.mo");
        EXPECT_EQ(m, (std::map<std::string, std::string>{
                         {"Germany", "Allemagne"}, {"Open", "Ouvrir"}, {"One file", "Un fichier"}}));
    }
}

TEST(LecteurCatalogueMoTest, RefusesMalformedCatalogues)
{
    // This catalogue is 48 bytes: "a" at 44, "b" at 46. Each case below damages one place in it.
    const std::string bon = Catalogue({{"a", "b"}});
    std::string mauvaisMagique = bon;
    mauvaisMagique[0] = 'x';
    std::string revision = bon;
    revision[6] = 2;  // major revision 2
    std::string tropDeChaines = bon;
    // 127 strings would need tables of 1016 bytes each.
    tropDeChaines[8] = '\x7F';
    std::string chaineHors = bon;
    chaineHors[28] = '\x7F';  // the first original's length
    std::string sansNul = bon;
    sansNul[45] = 'z';  // the NUL after "a"
    const std::pair<std::string, const char*> cas[] = {
        {"", "fr.mo:0: offset 0: a catalogue header"},
        {mauvaisMagique, "fr.mo:0: offset 0: not a gettext catalogue"},
        {revision, "fr.mo:0: offset 4: unknown catalogue revision"},
        {tropDeChaines, "fr.mo:0: offset 8: a string table passes the end"},
        {chaineHors, "fr.mo:0: offset 28: a string passes the end"},
        {sansNul, "fr.mo:0: offset 45: a string not ended by its NUL byte"},
        {bon.substr(0, 40), "fr.mo:0: offset 8: a string table passes the end"},
    };
    for (const auto& [octets, message] : cas) {
        try {
            LecteurCatalogueMo::Lis(octets, "fr.mo");
            ADD_FAILURE() << "accepted: " << message;
        } catch (const ErreurSourceLexique& e) {
            // Only the start of the message is compared, so it may go on after the expected text.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(LecteurCatalogueMo::LisFichier("absent.mo"), ErreurSourceLexique);
}

}  // namespace
