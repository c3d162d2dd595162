/*
 * Checks language identification from the n-gram extractor up to the final decision. Text is
 * converted to Mac Roman, cut into n-grams of 1 to 4 bytes, ranked by frequency into a text
 * profile, and compared with the stored profile of each language; the smallest distance wins. The
 * first tests compare the extractor with a brute-force enumeration, the next ones check the hash
 * tables that hold the profiles, and the last ones classify real sentences. The profiles are
 * shared by the whole process, while each extractor belongs to one caller. That is why the release
 * and threading test ends by creating the profiles again.
 */
#include "base/bytes/IdentificationLangue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes/ProfilsLanguesDonnees.h"
#include "tests/base/bytes/VersMacRoman.h"

using test_mac_roman::MR;

namespace {

// Appends a code point of the Basic Multilingual Plane in UTF-8.
void AjouteUtf8(std::string& utf8, char32_t cp)
{
    // One, two or three bytes are written according to the code point. U+00E9 gives C3 A9, since
    // 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29.
    if (cp < 0x80)
        utf8 += static_cast<char>(cp);
    else if (cp < 0x800) {
        utf8 += static_cast<char>(0xC0 | (cp >> 6));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // U+2019, the typographic apostrophe, takes this branch and gives E2 80 99.
        utf8 += static_cast<char>(0xE0 | (cp >> 12));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The n-grams of a Mac Roman text with their counts, as readable UTF-8.
std::map<std::string, uint32_t> NGrammes(const std::string& macRoman, int32_t limite = -1)
{
    ExtracteurNGrammes extracteur;
    CompteurNGrammes comptes;
    extracteur.CompteNGrammes(macRoman.data(), static_cast<int32_t>(macRoman.size()), comptes, limite);
    std::map<std::string, uint32_t> r;
    comptes.PourChaque([&](uint32_t code, uint32_t compte) {
        std::string octets;
        // A code packs up to four bytes with the first one in the highest position, and shorter
        // n-grams leave zeros at the low end. "le" is 0x6C650000: the loop yields 'l' and 'e',
        // then skips two zeros.
        for (int i = 0; i < 4; ++i)
            if (const char c = static_cast<char>(code >> (24 - 8 * i)); c != 0) octets += c;
        // Back to UTF-8 for readable failures.
        std::string utf8;
        // The cast to unsigned char keeps bytes above 0x7F from becoming negative before the
        // conversion.
        for (char c : octets) AjouteUtf8(utf8, DonneCodeUnicodeMacRoman(static_cast<unsigned char>(c)));
        r[utf8] = compte;
    });
    return r;
}

// Drops the counts, for tests that care only about which n-grams are present.
std::set<std::string> Cles(const std::map<std::string, uint32_t>& m)
{
    std::set<std::string> s;
    for (const auto& [k, v] : m) s.insert(k);
    return s;
}

// Every substring of 1 to 4 characters of _word_, except the lone underscore.
std::map<std::string, uint32_t> Attendus(const std::u32string& mot)
{
    // This enumeration shares no logic with the extractor, so the two can check each other. The
    // underscores mark the word's edges: "a" becomes "_a_", whose substrings are "_a", "_a_", "a"
    // and "a_" once the two lone underscores are set aside.
    const std::u32string cadre = U"_" + mot + U"_";
    std::map<std::string, uint32_t> r;
    for (size_t i = 0; i < cadre.size(); ++i)
        for (size_t n = 1; n <= 4 && i + n <= cadre.size(); ++n) {
            const std::u32string s = cadre.substr(i, n);
            if (s == U"_") continue;
            std::string utf8;
            for (char32_t cp : s) AjouteUtf8(utf8, cp);
            ++r[utf8];
        }
    return r;
}

bool Traitee(const std::string& utf8)
{
    ExtracteurNGrammes extracteur;
    const std::string t = MR(utf8);
    return EstLangueTraitee(extracteur, t.data(), static_cast<int32_t>(t.size()));
}

// Returns the index of the closest language, the first entry of the order filled in by
// ClasseLangues.
int32_t Plus_proche(const std::string& utf8)
{
    ExtracteurNGrammes extracteur;
    const std::string t = MR(utf8);
    ScoresDeLangues scores;
    unsigned char ordre[kNbLangues];
    ClasseLangues(extracteur, t.data(), static_cast<int32_t>(t.size()), scores, ordre);
    return ordre[0];
}

}  // namespace

TEST(NGrammes, MotsCourts)
{
    EXPECT_EQ(Cles(NGrammes("a")), (std::set<std::string>{"_a", "_a_", "a", "a_"}));
    // "_le_" has ten substrings of 1 to 4 characters; without the two lone underscores, eight
    // remain.
    EXPECT_EQ(Cles(NGrammes("le")), (std::set<std::string>{"_l", "_le", "_le_", "l", "le", "le_", "e", "e_"}));
}

TEST(NGrammes, ChaqueMotDonneSesSousChaines)
{
    // Words of every length, in one text: counts add up word by word.
    const std::u32string mots[] = {U"a", U"le", U"les", U"chat", U"table", U"anticonstitutionnellement"};
    std::string texte;
    std::map<std::string, uint32_t> attendus;
    for (const std::u32string& m : mots) {
        std::string utf8;
        // These words are plain ASCII, so narrowing each code point to a char loses nothing.
        for (char32_t c : m) utf8 += static_cast<char>(c);
        // The comma between spaces separates the words and must add no n-gram of its own, or the
        // totals below would differ.
        texte += utf8 + " , ";
        for (const auto& [k, v] : Attendus(m)) attendus[k] += v;
    }
    EXPECT_EQ(NGrammes(texte), attendus);
    // Repeated letters are counted once per occurrence.
    EXPECT_EQ(NGrammes("aaaaa")["aa"], 4u);
    EXPECT_EQ(NGrammes("aaaaa")["a"], 5u);
}

TEST(NGrammes, TraitsApostrophesEtMajuscules)
{
    const auto peutEtre = NGrammes(MR("Peut-Être"));
    // A hyphen between two letters stays inside the word, and the accented capital is lowered, so
    // the whole compound is framed as a single word.
    EXPECT_EQ(peutEtre, Attendus(U"peut-\u00EAtre"));
    for (const char* g : {"t-ê", "-êt", "être"}) EXPECT_EQ(peutEtre.count(g), 1u) << g;

    // The straight apostrophe and the backquote are both folded into the typographic one, so the
    // three spellings share the same n-grams.
    EXPECT_EQ(NGrammes(MR("l'été")), NGrammes(MR("l’été")));
    EXPECT_EQ(NGrammes(MR("l`été")), NGrammes(MR("l’été")));
    EXPECT_EQ(NGrammes(MR("l'été")), Attendus(U"l\u2019\u00E9t\u00E9"));

    // A hyphen at the end of a word, at the end of the text or before a
    // non-letter separates.
    EXPECT_EQ(NGrammes("ab-"), NGrammes("ab"));
    EXPECT_EQ(NGrammes("ab-1"), NGrammes("ab"));
    EXPECT_EQ(NGrammes("-ab"), NGrammes("ab"));
    // ß is a word character.
    EXPECT_EQ(NGrammes(MR("Straße")), Attendus(U"stra\u00DFe"));
    // Digits and symbols are not.
    EXPECT_TRUE(NGrammes("12 + 3 = 15 !").empty());
}

TEST(NGrammes, Limite)
{
    // The limit is tested after each non-word character: "a" gives 4 n-grams.
    EXPECT_EQ(NGrammes("a b c", 4), NGrammes("a"));
    // After "a " there are 4 n-grams, fewer than 5, so reading goes on; after "b " there are 8 and
    // it stops before "c". The limit can thus be exceeded by the last word read.
    EXPECT_EQ(NGrammes("a b c", 5), NGrammes("a b"));
    EXPECT_EQ(NGrammes("a b c", -1), NGrammes("a b c"));
}

TEST(NGrammes, ProfilDeTexte)
{
    ExtracteurNGrammes extracteur;
    ProfilDeTexte profil;
    const std::string t = "le le le la";
    // A length of -1 means that the text runs up to its terminator.
    extracteur.ProfilTexte(t.data(), -1, profil);
    // Counts: l 4, _l 4, e 3 ... ; equal counts in byte order.
    ASSERT_EQ(profil.monNombre, 14);
    // "_l" and "l" both count 4, and '_' (0x5F) sorts before 'l' (0x6C). The next two both count 3
    // and are ordered the same way, by code.
    EXPECT_EQ(profil.mesCodes[0], ProfilLangue::Code("_l"));
    EXPECT_EQ(profil.mesCodes[1], ProfilLangue::Code("l"));
    EXPECT_EQ(profil.mesCodes[2], ProfilLangue::Code("_le"));
    EXPECT_EQ(profil.mesCodes[3], ProfilLangue::Code("_le_"));

    // Never more than 100 ranks, and as many as asked for.
    std::string long_texte;
    // The two final letters differ for each i, which gives 200 distinct words and far more than
    // 100 distinct n-grams.
    for (int i = 0; i < 200; ++i)
        long_texte += "mot" + std::string(1, static_cast<char>('a' + i % 26)) +
                      std::string(1, static_cast<char>('a' + i / 26)) + " ";
    extracteur.ProfilTexte(long_texte.data(), -1, profil);
    EXPECT_EQ(profil.monNombre, 100);
    extracteur.ProfilTexte(long_texte.data(), -1, profil, 10);
    EXPECT_EQ(profil.monNombre, 10);
    // The same profile object is reused, so an empty text must reset the number of ranks left by
    // the previous call.
    extracteur.ProfilTexte("", 0, profil);
    EXPECT_EQ(profil.monNombre, 0);
}

TEST(NGrammes, CompteurAgranditSaTable)
{
    CompteurNGrammes comptes;
    const uint32_t n = CompteurNGrammes::kCasesInternes * 3;
    // Three times the number of internal slots forces the table to grow while it holds entries.
    // The counts vary from 1 to 7, so an entry misplaced during growth would show up as a wrong
    // count.
    for (uint32_t i = 1; i <= n; ++i) comptes.Ajoute(i * 2654435761u | 1u, i % 7 + 1);
    EXPECT_EQ(comptes.DonneNombre(), n);
    for (uint32_t i = 1; i <= n; ++i) ASSERT_EQ(comptes.DonneCompte(i * 2654435761u | 1u), i % 7 + 1);
    // The | 1u makes all the inserted keys odd, so 2 was never added and an absent key must read
    // as 0.
    EXPECT_EQ(comptes.DonneCompte(2), 0u);
}

TEST(ProfilsLangues, TablesBienFormees)
{
    for (int32_t k = 0; k < kNbLangues; ++k) {
        const ProfilLangue* p = DonneProfilLangue(k);
        ASSERT_NE(p, nullptr);
        // With 1000 entries in 1301 slots the table is about 77 % full, which leaves free slots
        // where the search for an absent key can end.
        ASSERT_EQ(p->DonneNbCases(), 1301u);
        // One element more than the number of ranks lets a rank from 1 to 1000 serve directly as
        // an index; element 0 stays unused.
        std::vector<int> rangs(1001, 0);
        int occupees = 0;
        for (uint32_t i = 0; i < p->DonneNbCases(); ++i) {
            const EntreeProfil& e = p->DonneCases()[i];
            if (!e.occupe) continue;
            ++occupees;
            ASSERT_GE(e.rang, 1);
            ASSERT_LE(e.rang, 1000);
            ++rangs[e.rang];
            // Every entry is found from its key, in its own slot.
            const EntreeProfil* trouvee = nullptr;
            // Comparing addresses, not just keys, proves that probing reaches this very slot and
            // that no duplicate key hides it.
            EXPECT_TRUE(p->ChercheCode(e.code, &trouvee));
            EXPECT_EQ(trouvee, &e);
        }
        EXPECT_EQ(occupees, 1000);
        // 1000 entries and each rank seen exactly once: the ranks are a permutation of 1 to 1000.
        EXPECT_EQ(std::count(rangs.begin() + 1, rangs.end(), 1), 1000);
    }
    // Valid indexes run from 0 to 3; those just outside give a null pointer, not an out-of-range
    // access.
    EXPECT_EQ(DonneProfilLangue(4), nullptr);
    EXPECT_EQ(DonneProfilLangue(-1), nullptr);
}

TEST(ProfilsLangues, ChercheSondeCommeAttendu)
{
    // A small table of 13 slots: keys 1, 14 and 27 share slot 1.
    EntreeProfil cases[13] = {};
    for (uint32_t code : {1u, 14u, 27u}) {
        // PlaceLibre only finds the slot; the caller fills it. The insertion order matters here,
        // because 14 and 27 are displaced only once key 1 holds slot 1.
        EntreeProfil* c = ProfilLangue::PlaceLibre(cases, 13, code);
        ASSERT_NE(c, nullptr);
        *c = EntreeProfil{code, static_cast<uint16_t>(code), 1};
    }
    EXPECT_EQ(cases[1].code, 1u);
    // 14 mod 8 = 6: step 149 mod 13 = 6 -> slot 7; 27 mod 8 = 3: step 61 mod 13 = 9 -> 10.
    EXPECT_EQ(cases[7].code, 14u);
    EXPECT_EQ(cases[10].code, 27u);
    const ProfilLangue p(cases, 13);
    const EntreeProfil* e = nullptr;
    EXPECT_TRUE(p.ChercheCode(27, &e));
    EXPECT_EQ(e, &cases[10]);
    EXPECT_FALSE(p.ChercheCode(40, &e));  // 40 mod 13 = 1; 40 mod 8 = 0: step 17 mod 13 = 4 -> slot 5
    // A failed search still reports where it ended, which is the free slot where the key would go.
    EXPECT_EQ(e, &cases[5]);
    EXPECT_FALSE(e->occupe);
    EXPECT_EQ(ProfilLangue::PlaceLibre(cases, 13, 14), nullptr);  // already present
    // Only the first four bytes enter the code: 5F, 6C, 65 and 5F, without the 'x'. A shorter
    // string is padded with zeros on the right, as the next line shows.
    EXPECT_EQ(ProfilLangue::Code("_le_x"), 0x5F6C655Fu);
    EXPECT_EQ(ProfilLangue::Code("e"), 0x65000000u);
}

TEST(ProfilsLangues, PremiersRangsProchesDesReferences)
{
    // Ranks 1-15 of each language as published for the system.
    const std::vector<std::string> references[kNbLangues] = {
        {"e", "s", "n", "a", "i", "t", "r", "u", "e_", "o", "l", "s_", "d", "c", "_d"},
        {"e", "t", "a", "o", "n", "i", "s", "r", "h", "l", "e_", "d", "c", "_t", "u"},
        {"e", "a", "o", "s", "n", "r", "i", "l", "d", "t", "u", "a_", "e_", "c", "o_"},
        {"e", "n", "i", "r", "s", "t", "a", "d", "h", "u", "n_", "l", "en", "er", "g"},
    };
    for (int32_t k = 0; k < kNbLangues; ++k) {
        const ProfilLangue* p = DonneProfilLangue(k);
        const EntreeProfil* e = nullptr;
        ASSERT_TRUE(p->Cherche("e", &e));
        EXPECT_EQ(e->rang, 1) << "language " << k;
        int32_t ecart = 0;
        for (size_t r = 0; r < references[k].size(); ++r) {
            ASSERT_TRUE(p->Cherche(references[k][r].c_str(), &e)) << references[k][r];
            // Each reference n-gram is among the first ranks of ours.
            EXPECT_LE(e->rang, 30) << "language " << k << ": " << references[k][r];
            // Both operands are made signed so that a rank better than the reference gives a
            // negative difference and not a huge unsigned one.
            ecart += std::abs(static_cast<int32_t>(e->rang) - static_cast<int32_t>(r + 1));
        }
        // Over 15 n-grams, 60 allows an average shift of four ranks.
        EXPECT_LE(ecart, 60) << "language " << k;
    }
}

TEST(ProfilsLangues, PremiersRangsPublies)
{
    // Ranks 1-15 are the published ones, exactly and in order.
    const std::vector<std::string> publies[kNbLangues] = {
        {"e", "s", "n", "a", "i", "t", "r", "u", "e_", "o", "l", "s_", "d", "c", "_d"},
        {"e", "t", "a", "o", "n", "i", "s", "r", "h", "l", "e_", "d", "c", "_t", "u"},
        {"e", "a", "o", "s", "n", "r", "i", "l", "d", "t", "u", "a_", "e_", "c", "o_"},
        {"e", "n", "i", "r", "s", "t", "a", "d", "h", "u", "n_", "l", "en", "er", "g"},
    };
    for (int32_t k = 0; k < kNbLangues; ++k) {
        const ProfilLangue* p = DonneProfilLangue(k);
        for (size_t r = 0; r < publies[k].size(); ++r) {
            const EntreeProfil* e = nullptr;
            // ASSERT is needed here, since the next line dereferences the entry that the search
            // supplies.
            ASSERT_TRUE(p->Cherche(publies[k][r].c_str(), &e)) << publies[k][r];
            EXPECT_EQ(e->rang, r + 1) << "language " << k << ": " << publies[k][r];
        }
    }
}

TEST(IdentificationLangue, CasDeReference)
{
    EXPECT_FALSE(Traitee("a"));
    // One letter is too little to recognise French: "a" ranks second in the Spanish profile and
    // only fourth in the French one.
    EXPECT_EQ(Plus_proche("a"), kLangueEspagnol);
    EXPECT_TRUE(Traitee("le"));
    EXPECT_TRUE(Traitee("Le chat est sur la table."));
    EXPECT_FALSE(Traitee("Der Hund ist im Garten."));
    EXPECT_FALSE(Traitee("the house of the"));
    EXPECT_EQ(Plus_proche("Der Hund ist im Garten."), kLangueAllemand);
    EXPECT_EQ(Plus_proche("the house of the"), kLangueAnglais);
}

TEST(IdentificationLangue, PhrasesCourantes)
{
    struct Cas {
        const char* phrase;
        int32_t langue;
    } cas[] = {
        {"Il était une fois une petite fille qui vivait dans un village près de la forêt.", kLangueFrancais},
        {"Nous avons reçu votre lettre et nous vous répondrons dès que possible.", kLangueFrancais},
        {"The weather was cold and the children stayed at home all day.", kLangueAnglais},
        {"We would like to thank you for your help with this project.", kLangueAnglais},
        {"El niño come una manzana en la cocina de su abuela.", kLangueEspagnol},
        {"Los estudiantes llegaron tarde porque el autobús no funcionaba.", kLangueEspagnol},
        {"Die Kinder spielen jeden Tag nach der Schule im Park.", kLangueAllemand},
        {"Wir haben gestern einen langen Spaziergang durch die Stadt gemacht.", kLangueAllemand},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Plus_proche(c.phrase), c.langue) << c.phrase;
        // The sentence must be accepted exactly when its expected language is French, so the
        // yes-or-no answer is checked against the ranking.
        EXPECT_EQ(Traitee(c.phrase), c.langue == kLangueFrancais) << c.phrase;
    }
}

TEST(IdentificationLangue, ScoresEtDistances)
{
    ExtracteurNGrammes extracteur;
    ScoresDeLangues scores;
    int32_t nb = -1;
    // No letters: empty profile, all distances 0, French.
    ScoresLangues(extracteur, "12 345 !", -1, scores, &nb);
    EXPECT_EQ(nb, 0);
    for (float s : scores.score) EXPECT_EQ(s, 0.0f);
    // With every distance equal, the tie goes to French, so a text without letters is accepted. A
    // null text is treated in the same way.
    EXPECT_TRUE(EstLangueTraitee(extracteur, "12 345 !", -1));
    EXPECT_TRUE(EstLangueTraitee(extracteur, nullptr, -1));

    // An n-gram absent from every profile adds the penalty to each distance.
    ProfilDeTexte profil;
    // This profile is filled in by hand, so the distance is tested without the extractor.
    profil.mesCodes[0] = ProfilLangue::Code("\xA0\xA0\xA0");
    profil.monNombre = 1;
    int32_t d[kNbLangues];
    CalculeDistances(profil, d);
    for (int32_t k = 0; k < kNbLangues; ++k) EXPECT_EQ(d[k], kPenaliteAbsent);
    // The n-gram of rank 1 of every language, placed at rank 1: distance 0.
    profil.mesCodes[0] = ProfilLangue::Code("e");
    CalculeDistances(profil, d);
    for (int32_t k = 0; k < kNbLangues; ++k) EXPECT_EQ(d[k], 0);

    const std::string t = MR("Le chat est sur la table.");
    unsigned char ordre[kNbLangues];
    ClasseLangues(extracteur, t.data(), static_cast<int32_t>(t.size()), scores, ordre, &nb);
    EXPECT_GT(nb, 0);
    EXPECT_EQ(ordre[0], kLangueFrancais);
    EXPECT_EQ(scores.score[kLangueFrancais], 0.0f);
    // The order runs from the lowest score to the highest, so neighbours must never decrease.
    for (int32_t i = 1; i < kNbLangues; ++i) EXPECT_LE(scores.score[ordre[i - 1]], scores.score[ordre[i]]);
    // Four distinct values in the set mean that no language is listed twice or left out.
    std::set<int> vus(ordre, ordre + kNbLangues);
    EXPECT_EQ(vus.size(), 4u);
}

TEST(IdentificationLangue, CreationLiberationEtFils)
{
    LibereProfilsLangues();
    // The test makes the profiles available again when needed.
    EXPECT_TRUE(Traitee("Le chat est sur la table."));
    CreeProfilsLangues();
    // Creating twice and then releasing once checks that a repeated call does no harm.
    CreeProfilsLangues();
    const ProfilLangue* p = DonneProfilLangue(kLangueFrancais);
    LibereProfilsLangues();
    // A profile loaded before the release stays readable.
    EXPECT_TRUE(p->Cherche("e"));
    // The profiles are global, so they are restored for whatever runs next in the same process.
    CreeProfilsLangues();

    // Several threads, each with its own extractor.
    const std::string fr = MR("Nous avons reçu votre lettre et nous vous répondrons dès que possible.");
    const std::string de = MR("Die Kinder spielen jeden Tag nach der Schule im Park.");
    std::vector<std::thread> fils;
    // One counter per thread: no two threads write to the same element, so no lock is needed.
    std::vector<int> erreurs(4, 0);
    // The lambda takes f by value because the loop variable changes while the threads are
    // starting; the texts and counters are shared by reference.
    for (int f = 0; f < 4; ++f)
        fils.emplace_back([&, f] {
            ExtracteurNGrammes extracteur;
            for (int i = 0; i < 200; ++i) {
                if (!EstLangueTraitee(extracteur, fr.data(), static_cast<int32_t>(fr.size()))) ++erreurs[f];
                if (EstLangueTraitee(extracteur, de.data(), static_cast<int32_t>(de.size()))) ++erreurs[f];
            }
        });
    // The joins must come before the counters are read, and before the locals captured by
    // reference go out of scope.
    for (std::thread& t : fils) t.join();
    for (int e : erreurs) EXPECT_EQ(e, 0);
}
