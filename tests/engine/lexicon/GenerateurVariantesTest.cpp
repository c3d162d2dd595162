/*
 * Drives GenerateurVariantes from small typed words and checks the steps it gives, first against
 * sequences written out by hand, then by running it twice under different arrangements and
 * comparing the two records. The early tests go through Banc, which holds a candidate in its own
 * buffer and turns the run into a list of Pas. The later ones flatten each step into a string, so
 * that whole runs compare with one equality. In both, the generator is built on a candidate, a
 * copy of that candidate is stepped until DonneSuivante returns false, and the bytes of the text
 * stay shared between the two. One test exercises EtatCandidat alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/EtatCandidat.h"
#include "engine/lexicon/GenerateurVariantes.h"

namespace {

// Snapshot of one step. The texts are copied into strings because the candidate's text lives in a
// buffer that later steps rewrite, so a kept pointer would show the wrong step.
struct Pas {
    int sorte;
    std::string texte;  // whole candidate text after the step
    std::string piece;  // emitted piece
    int suivante;       // typed position after the step
    int cout;
    unsigned char lettre;
    unsigned char indicateurs;
};

// The candidate points into tampon after Place, so a copied Banc would have a candidate that still
// writes in the first one's buffer. The tests use it as a local or a temporary and do not copy it.
struct Banc {
    unsigned char tampon[256];
    EtatCandidat candidat;
    ContexteVariantes contexte;

    // Place must come first, since the letters of deja are then written through maFin. The default
    // threshold of 20 is wide enough that the tests of piece order are not cut short by cost. The
    // terminator is written by hand because the loop stores letters alone.
    explicit Banc(const char* deja = "", bool anglais = false, int seuil = 20)
    {
        candidat.Place(tampon);
        candidat.Reinitialise(anglais);
        for (const char* p = deja; *p; ++p) *candidat.maFin++ = static_cast<unsigned char>(*p);
        *candidat.maFin = 0;
        contexte.seuil = seuil;
        // The limit is one past the last byte of the buffer, and the terminator must fit before it
        // too.
        contexte.finTampon = tampon + sizeof tampon;
    }

    // Runs a generator to its end and returns its steps. The position is an index in the typed
    // word and is independent of the candidate's text: a test may start at position 1 with an
    // empty candidate. Raising candidat.monCout before the call is how a test starts from a cost
    // already paid.
    std::vector<Pas> Tous(const char* mot, int position, bool restreint = false, int etatFinal = 4,
                          unsigned char limite = 20)
    {
        const char* fin = mot + std::strlen(mot);
        GenerateurVariantes g(candidat, mot, mot + position, fin, limite, etatFinal);
        g.MetsModeRestreint(restreint);
        std::vector<Pas> pas;
        unsigned char* debutEmission = nullptr;
        const char* suivante = nullptr;
        // The generator changes c, while candidat keeps the end pointer and cost of the start for
        // the checks after the loop. The copy is of pointers, not of text, so both see the same
        // bytes.
        EtatCandidat c = candidat;
        while (g.DonneSuivante(c, &debutEmission, &suivante, contexte)) {
            // Both strings are read up to the terminator, so this relies on the text being closed
            // after the step. The piece starts at debutEmission inside the same buffer: for "bal"
            // at 1 with an empty candidate, the first step gives text "a" and piece "a".
            pas.push_back({c.maSorte, reinterpret_cast<char*>(c.monDebut), reinterpret_cast<char*>(debutEmission),
                           static_cast<int>(suivante - mot), c.monCout, c.maLettre, c.mesIndicateurs});
            // Stops after 1001 steps, so that a generator that does not end gives a wrong list
            // instead of hanging the test.
            if (pas.size() > 1000) break;
        }
        // Back to the state at creation.
        EXPECT_EQ(c.maFin, candidat.maFin);
        // A caller goes on using its candidate after the generator is exhausted, so the end
        // pointer, the cost and the terminator must all be back where they were.
        EXPECT_EQ(c.monCout, candidat.monCout);
        EXPECT_EQ(*c.maFin, 0);
        return pas;
    }
};

// Keeps the pieces whose candidate costs exactly coutEmission after the step. That is the total
// cost, and equals the price of the piece only while the candidate starts at 0. For "bal" at 1,
// the copy (0) and the transposition (3) are both left out by the default of 2. The order of the
// steps is kept, so callers can compare whole lists.
std::vector<std::string> Emissions(const std::vector<Pas>& pas, int coutEmission = 2)
{
    std::vector<std::string> v;
    for (const Pas& p : pas)
        if (p.sorte == EtatCandidat::kSorteEmission && p.cout == coutEmission) v.push_back(p.piece);
    return v;
}

TEST(GenerateurVariantes, OrdreDesPas)
{
    const auto pas = Banc().Tous("bal", 1);
    // The checks below index from both ends, as far as pas[2] and pas[size - 3], so a shorter list
    // must stop the test here.
    ASSERT_GE(pas.size(), 4u);
    // Copy, insertion opening, deletion, ..., substitution opening,
    // transposition, stop.
    EXPECT_EQ(pas[0].sorte, EtatCandidat::kSorteEmission);
    EXPECT_EQ(pas[0].piece, "a");
    EXPECT_EQ(pas[0].suivante, 2);
    EXPECT_EQ(pas[0].cout, 0);
    EXPECT_EQ(pas[1].sorte, EtatCandidat::kSorteInsertion);
    EXPECT_EQ(pas[1].suivante, 1);
    // The candidate is empty here, so the b can only come from the typed word: it is the letter
    // before position 1.
    EXPECT_EQ(pas[1].lettre, 'b');  // the b may be doubled
    EXPECT_TRUE(pas[1].indicateurs & EtatCandidat::kPeutDoubler);
    EXPECT_EQ(pas[2].sorte, EtatCandidat::kSorteSuppression);
    EXPECT_EQ(pas[2].cout, 4);
    const Pas& arret = pas.back();
    EXPECT_EQ(arret.sorte, EtatCandidat::kSorteArret);
    // The last steps are read from the end because the number of pieces between the deletion and
    // the closing steps depends on the spelling tables. The typed "al" at 1 and 2 comes out as
    // "la", which consumes both letters and leaves the position at 3.
    const Pas& transposition = pas[pas.size() - 2];
    EXPECT_EQ(transposition.piece, "la");
    EXPECT_EQ(transposition.cout, 3);
    EXPECT_EQ(transposition.suivante, 3);
    // This step has the same kind as the opening of the insertions, and the typed position tells
    // them apart. The insertion stays at 1, while the substitution moves to 2, past the a it keeps
    // in maLettre as the letter to replace.
    const Pas& substitution = pas[pas.size() - 3];
    EXPECT_EQ(substitution.sorte, EtatCandidat::kSorteInsertion);
    EXPECT_EQ(substitution.lettre, 'a');
    EXPECT_EQ(substitution.suivante, 2);
}

TEST(GenerateurVariantes, PhAuDebutDeMot)
{
    // The whole list is compared, so this also proves that no other piece of cost 2 comes at
    // position 0, ff included.
    const auto pas = Banc().Tous("phoque", 0);
    EXPECT_EQ(Emissions(pas), std::vector<std::string>{"f"});
    // Inside a word, ff comes too.
    const auto dedans = Banc("a").Tous("aphone", 1);
    EXPECT_EQ(Emissions(dedans), (std::vector<std::string>{"f", "ff"}));
}

TEST(GenerateurVariantes, EauEnFinDeMot)
{
    const auto pas = Banc("bat").Tous("bateau", 3);
    // Family 6 emits after its match on eau: o, au, aux (oo needs more
    // letters, eau itself is not emitted).
    const auto e = Emissions(pas);
    // In "bateau" the eau covers positions 3 to 5, so a next position of 6 selects the pieces that
    // replace all of it. Pieces that replace the e alone, or ea, leave the position at 4 or 5 and
    // are dropped.
    std::vector<std::string> famille6;
    for (const Pas& p : pas)
        if (p.sorte == EtatCandidat::kSorteEmission && p.cout == 2 && p.suivante == 6) famille6.push_back(p.piece);
    EXPECT_EQ(famille6, (std::vector<std::string>{"o", "au", "aux"}));
}

TEST(GenerateurVariantes, EsEnFinDeMot)
{
    // The position 5 used below depends on the Mac Roman literal, where è is one byte: è is at 3,
    // s at 4, and the word ends at 5. In UTF-8 the è would take two bytes and 5 would fall on the
    // s.
    const auto pas = Banc("acc").Tous("accès"_mr, 3);
    std::vector<std::string> apresEs;
    for (const Pas& p : pas)
        if (p.sorte == EtatCandidat::kSorteEmission && p.cout == 2 && p.suivante == 5) apresEs.push_back(p.piece);
    const std::vector<std::string> attendu = {"ai", "aient", "ei", "et", "é"_mr, "ey", "ay"};
    EXPECT_EQ(apresEs, attendu);
}

TEST(GenerateurVariantes, Suppressions)
{
    // A doubled letter: cost 1.
    auto pas = Banc("ap").Tous("appel", 2);
    auto suppression =
        std::find_if(pas.begin(), pas.end(), [](const Pas& p) { return p.sorte == EtatCandidat::kSorteSuppression; });
    // The iterator is dereferenced just after, so a missing deletion has to end the test instead
    // of reading past the list. The typed word is "appel" at 2, and dropping the second p moves
    // the position to 3.
    ASSERT_NE(suppression, pas.end());
    EXPECT_EQ(suppression->cout, 1);
    EXPECT_EQ(suppression->suivante, 3);
    // No rule: 4, or 5 at the start of the word.
    pas = Banc("a").Tous("abri", 1);
    suppression =
        std::find_if(pas.begin(), pas.end(), [](const Pas& p) { return p.sorte == EtatCandidat::kSorteSuppression; });
    ASSERT_NE(suppression, pas.end());
    EXPECT_EQ(suppression->cout, 4);
    pas = Banc().Tous("abri", 0);
    suppression =
        std::find_if(pas.begin(), pas.end(), [](const Pas& p) { return p.sorte == EtatCandidat::kSorteSuppression; });
    ASSERT_NE(suppression, pas.end());
    EXPECT_EQ(suppression->cout, 5);
    // Only within S + 6: with a threshold of 0 and a cost of 3 there is no
    // paid deletion.
    Banc cher("a", false, 0);
    // The b would cost 4 to delete, giving 3 + 4 = 7, one more than the 6 allowed. The starting
    // cost of 3 is still below S + 5, the point where the generator gives nothing, so the deletion
    // is refused by its own bound.
    cher.candidat.monCout = 3;
    pas = cher.Tous("abri", 1);
    EXPECT_TRUE(
        std::none_of(pas.begin(), pas.end(), [](const Pas& p) { return p.sorte == EtatCandidat::kSorteSuppression; }));
    // A silent h after a vowel costs 1; after c it costs 4.
    pas = Banc("t").Tous("thé"_mr, 1);
    suppression =
        std::find_if(pas.begin(), pas.end(), [](const Pas& p) { return p.sorte == EtatCandidat::kSorteSuppression; });
    ASSERT_NE(suppression, pas.end());
    EXPECT_EQ(suppression->cout, 1);
    pas = Banc("c").Tous("chat", 1);
    suppression =
        std::find_if(pas.begin(), pas.end(), [](const Pas& p) { return p.sorte == EtatCandidat::kSorteSuppression; });
    ASSERT_NE(suppression, pas.end());
    EXPECT_EQ(suppression->cout, 4);
}

TEST(GenerateurVariantes, SeuilAtteint)
{
    Banc b("ab", false, 2);
    b.candidat.monCout = 7;  // S + 5
    EXPECT_TRUE(b.Tous("abri", 2).empty());
    // The limit acts apart from the threshold. With S at 20 a cost of 6 is far from S + 5, and it
    // is the limit of 0 that stops the generator. SansSuiteCommeLePremierPas shows that a cost of
    // 5 still passes with the same limit.
    Banc limite("ab", false, 20);
    limite.candidat.monCout = 6;
    EXPECT_TRUE(limite.Tous("abri", 2, false, 4, 0).empty());
    // Empty candidate at the end of an empty typed text: nothing.
    EXPECT_TRUE(Banc().Tous("", 0).empty());
}

// The walk skips the generator of a candidate that SansSuite answers for:
// on every case the answer is that of the generator's first step, and a
// generator that gives nothing leaves the candidate as it was.
TEST(GenerateurVariantes, SansSuiteCommeLePremierPas)
{
    struct Cas {
        const char* deja;
        const char* mot;
        int position;
        int cout;
        int seuil;
        int limite;
        bool sansSuite;
    };
    // The rows come in pairs that straddle a bound. With a threshold of 2, cost 6 goes on and 7
    // stops (2 + 5). With a limit of 0, cost 5 goes on and 6 stops. At the end of "abri" an empty
    // candidate has nothing to give, while the candidate "abri" at the same place does.
    const Cas cas[] = {
        {"ab", "abri", 2, 0, 2, 20, false},  {"ab", "abri", 2, 6, 2, 20, false},  {"ab", "abri", 2, 7, 2, 20, true},
        {"ab", "abri", 2, 9, 2, 20, true},   {"ab", "abri", 2, 5, 20, 0, false},  {"ab", "abri", 2, 6, 20, 0, true},
        {"ab", "abri", 2, 25, 20, 20, true}, {"", "", 0, 0, 20, 20, true},        {"", "abri", 4, 0, 20, 20, true},
        {"", "abri", 3, 0, 20, 20, false},   {"a", "a", 1, 0, 20, 20, false},     {"", "abri", 0, 255, 20, 20, true},
        {"abri", "abri", 4, 0, 0, 0, false}, {"abr", "abri", 3, 5, 0, 255, true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(std::string(k.deja) + " / " + k.mot + " @" + std::to_string(k.position) + " cost " +
                     std::to_string(k.cout));
        Banc b(k.deja, false, k.seuil);
        b.candidat.monCout = static_cast<unsigned char>(k.cout);
        const auto limite = static_cast<unsigned char>(k.limite);
        const char* fin = k.mot + std::strlen(k.mot);
        // SansSuite is static and receives the threshold and the limit directly, whereas the
        // generator reads its threshold from b.contexte. Banc was built with the same k.seuil, so
        // the two answers are comparable.
        EXPECT_EQ(GenerateurVariantes::SansSuite(b.candidat, k.mot + k.position, fin, k.seuil, limite), k.sansSuite);
        GenerateurVariantes g(b.candidat, k.mot, k.mot + k.position, fin, limite, 4);
        EtatCandidat c = b.candidat;
        unsigned char* emission = nullptr;
        const char* suivante = nullptr;
        // One call is enough, since the question is whether a first step exists. The negation
        // turns "a step was given" into "nothing follows".
        EXPECT_EQ(!g.DonneSuivante(c, &emission, &suivante, b.contexte), k.sansSuite);
        if (k.sansSuite) {
            EXPECT_EQ(c.maFin, b.candidat.maFin);
            EXPECT_EQ(c.monCout, b.candidat.monCout);
            EXPECT_EQ(c.maSorte, b.candidat.maSorte);
            EXPECT_EQ(c.mesIndicateurs, b.candidat.mesIndicateurs);
            EXPECT_EQ(c.monEstCopie, b.candidat.monEstCopie);
            EXPECT_EQ(*c.maFin, 0);
        }
    }
}

// Generators made at the same position of a text may share the work of
// their family states: the steps of each, with a work shared by all of them
// (the first finds it, the others read it), are those of a generator keeping
// its own, whatever its candidate, threshold or mode.
TEST(GenerateurVariantes, TravailPartageMemesPas)
{
    const char* mots[] = {"phénomène"_mr, "quantième"_mr, "chrysanthème"_mr, "oignon",       "sceaux",
                          "aiguille",     "xylophone",    "wagon",           "ressemblance", "théâtre"_mr};
    // Each run has its own buffer, candidate and context, so the work passed as travail is the one
    // thing two runs can share. A null travail makes the generator keep its own.
    const auto pas = [](const char* mot, int position, const char* deja, bool anglais, int seuil, bool restreint,
                        TravailPositionVariantes* travail) {
        unsigned char tampon[256];
        EtatCandidat candidat;
        candidat.Place(tampon);
        candidat.Reinitialise(anglais);
        for (const char* p = deja; *p; ++p) *candidat.maFin++ = static_cast<unsigned char>(*p);
        *candidat.maFin = 0;
        ContexteVariantes contexte;
        contexte.seuil = seuil;
        contexte.finTampon = tampon + sizeof tampon;
        const char* fin = mot + std::strlen(mot);
        GenerateurVariantes g(candidat, mot, mot + position, fin, 20, 4, travail);
        g.MetsModeRestreint(restreint);
        std::vector<std::string> v;
        unsigned char* emission = nullptr;
        const char* suivante = nullptr;
        EtatCandidat c = candidat;
        // The cap also ends the comparison: two runs that reached 1000 steps would be compared on
        // those steps alone.
        while (g.DonneSuivante(c, &emission, &suivante, contexte) && v.size() < 1000)
            v.push_back(std::to_string(c.maSorte) + ":" + reinterpret_cast<char*>(c.monDebut) + ":" +
                        std::to_string(suivante - mot) + ":" + std::to_string(c.monCout) + ":" +
                        std::to_string(c.maLettre) + ":" + std::to_string(c.mesIndicateurs));
        return v;
    };
    // Counts the comparisons, so that an emptied table or a loop that does not run cannot pass
    // unnoticed. The ten words have 83 letters, hence 93 positions, and two languages and five
    // generators make 930.
    int compares = 0;
    for (const char* macRoman : mots) {
        const std::string mot = macRoman;
        for (int position = 0; position <= static_cast<int>(mot.size()); ++position) {
            for (const bool anglais : {false, true}) {
                // Declared inside the language loop, because the work belongs to one position and
                // one language: English visits other families, and another position matches other
                // letters. Moving it outward would hand a generator matches found for something
                // else.
                TravailPositionVariantes travail;
                // The order matters, as the generators use the same work one after the other. The
                // first meets it empty, and the last, a normal one, reads it after a restricted
                // one has been through.
                const struct {
                    const char* deja;
                    int seuil;
                    bool restreint;
                } generateurs[] = {{"", 20, false}, {"x", 3, false}, {"ab", 0, false}, {"", 20, true}, {"a", 9, false}};
                for (const auto& k : generateurs) {
                    SCOPED_TRACE(mot + " @" + std::to_string(position) + (anglais ? " en" : " fr"));
                    const auto propres = pas(mot.c_str(), position, k.deja, anglais, k.seuil, k.restreint, nullptr);
                    EXPECT_EQ(pas(mot.c_str(), position, k.deja, anglais, k.seuil, k.restreint, &travail), propres);
                    ++compares;
                }
            }
        }
    }
    EXPECT_GT(compares, 500);
}

// The family states that end without a call (the matches known, none
// left) give the steps of those that make it: with a work shared by the
// generators of a position (known from the second on) or their own, every
// step, its candidate and its typed position are the same.
TEST(GenerateurVariantes, FinDesFamillesSansAppelMemesPas)
{
    const char* mots[] = {"phénomène"_mr, "quantième"_mr, "oignon", "sceaux", "aiguille", "xylophone", "wagon",
                          "théâtre"_mr,   "eau",          "en",     "qu",     "k-o",      "gnon",      "mets"};
    // Compared with the previous test, the record also holds the copy flag and the place of the
    // emitted piece. That place is an offset from tampon, because the buffers of two runs have
    // different addresses.
    const auto pas = [](const char* mot, int position, const char* deja, bool anglais, int seuil, bool restreint,
                        int etatFinal, TravailPositionVariantes* travail, bool raccourci) {
        unsigned char tampon[256];
        EtatCandidat candidat;
        candidat.Place(tampon);
        candidat.Reinitialise(anglais);
        for (const char* p = deja; *p; ++p) *candidat.maFin++ = static_cast<unsigned char>(*p);
        *candidat.maFin = 0;
        ContexteVariantes contexte;
        contexte.seuil = seuil;
        contexte.finTampon = tampon + sizeof tampon;
        const char* fin = mot + std::strlen(mot);
        GenerateurVariantes g(candidat, mot, mot + position, fin, 20, etatFinal, travail);
        g.MetsModeRestreint(restreint);
        // Set before the first step, so that the whole run is made with or without the shortcut.
        g.MetsRaccourciFamilles(raccourci);
        std::vector<std::string> v;
        unsigned char* emission = nullptr;
        const char* suivante = nullptr;
        EtatCandidat c = candidat;
        while (g.DonneSuivante(c, &emission, &suivante, contexte) && v.size() < 1000)
            v.push_back(std::to_string(c.maSorte) + ":" + reinterpret_cast<char*>(c.monDebut) + ":" +
                        std::to_string(emission - tampon) + ":" + std::to_string(suivante - mot) + ":" +
                        std::to_string(c.monCout) + ":" + std::to_string(c.maLettre) + ":" +
                        std::to_string(c.mesIndicateurs) + ":" + std::to_string(c.monEstCopie));
        // The extra entry records the text and cost after the last call, so two runs with the same
        // steps but a different state at the end do not compare equal.
        v.push_back("fin " + std::string(reinterpret_cast<char*>(c.monDebut)) + ":" + std::to_string(c.monCout));
        return v;
    };
    int compares = 0;
    for (const char* macRoman : mots) {
        const std::string mot = macRoman;
        for (int position = 0; position <= static_cast<int>(mot.size()); ++position) {
            for (const bool anglais : {false, true}) {
                // Two works, so that the generators with the shortcut read matches found by
                // generators with the shortcut, and the others likewise. With a single one, a
                // wrong entry left by one kind could be read by both and hide the difference.
                TravailPositionVariantes avec;
                TravailPositionVariantes sans;
                const struct {
                    const char* deja;
                    int seuil;
                    bool restreint;
                    int etatFinal;
                } generateurs[] = {{"", 20, false, 4}, {"x", 3, false, 5}, {"ab", 0, false, 2},
                                   {"", 20, true, 4},  {"a", 9, false, 3}, {"", 20, false, 5}};
                for (const auto& k : generateurs) {
                    SCOPED_TRACE(mot + " @" + std::to_string(position) + (anglais ? " en " : " fr ") + k.deja);
                    // The reference run: no shortcut and no shared work. The three comparisons
                    // below change the shortcut, then the sharing, then both, so a failure tells
                    // which of the two is involved.
                    const auto appel =
                        pas(mot.c_str(), position, k.deja, anglais, k.seuil, k.restreint, k.etatFinal, nullptr, false);
                    EXPECT_EQ(
                        pas(mot.c_str(), position, k.deja, anglais, k.seuil, k.restreint, k.etatFinal, nullptr, true),
                        appel);
                    EXPECT_EQ(
                        pas(mot.c_str(), position, k.deja, anglais, k.seuil, k.restreint, k.etatFinal, &sans, false),
                        appel);
                    EXPECT_EQ(
                        pas(mot.c_str(), position, k.deja, anglais, k.seuil, k.restreint, k.etatFinal, &avec, true),
                        appel);
                    ++compares;
                }
            }
        }
    }
    // The bound is close to the real count: 91 positions, two languages and six generators make
    // 1092. Removing one nine-letter word from the table would bring it to 972 and fail the test.
    EXPECT_GT(compares, 1000);
}

TEST(GenerateurVariantes, ModeRestreint)
{
    // Family 13 (s, ss, ç ...) is never visited in the restricted mode, and
    // no h insertion is offered.
    const auto normal = Banc("a").Tous("asa", 1);
    // Same word, candidate and position as the normal run, so a difference between the two lists
    // comes from the mode alone.
    const auto restreint = Banc("a").Tous("asa", 1, true);
    auto contient = [](const std::vector<std::string>& v, const char* s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    EXPECT_TRUE(contient(Emissions(normal), "ss"));
    EXPECT_FALSE(contient(Emissions(restreint), "ss"));
    EXPECT_FALSE(contient(Emissions(restreint), "ç"_mr));
    // Family 14 (z) is still visited.
    EXPECT_TRUE(contient(Emissions(restreint), "z"));
    const auto h = Banc().Tous("ami", 0);
    // Index 1 is the insertion opening, which follows the copy as OrdreDesPas shows for the normal
    // mode. The right to insert an h is carried by that step as an indicator, not given as a step
    // of its own.
    EXPECT_TRUE(h[1].indicateurs & EtatCandidat::kPeutInsererH);
    const auto hRestreint = Banc().Tous("ami", 0, true);
    EXPECT_FALSE(hRestreint[1].indicateurs & EtatCandidat::kPeutInsererH);
}

TEST(GenerateurVariantes, DoublementAuDeuxiemeCaractere)
{
    // At the second letter the test looks only at the first one.
    const auto pas = Banc("l").Tous("la", 1);
    EXPECT_TRUE(pas[1].indicateurs & EtatCandidat::kPeutDoubler);
    EXPECT_EQ(pas[1].lettre, 'l');
    // Not before a same letter.
    const auto double_ = Banc("l").Tous("lla", 1);
    // In "lla" the letter before position 1 and the one at it are both l. In "la" the next letter
    // is a, and the flag is set.
    EXPECT_FALSE(double_[1].indicateurs & EtatCandidat::kPeutDoubler);
}

TEST(GenerateurVariantes, Anglais)
{
    // The English mode visits the English families: "ph" before a vowel
    // matches in families 30 and 31, which emit f and gh among others.
    const auto pas = Banc("gra", true).Tous("graphic", 3);
    // Position 3 of "graphic" is the p of ph. Only the presence of the pieces is checked here, not
    // their order or what else comes with them.
    const auto e = Emissions(pas);
    EXPECT_NE(std::find(e.begin(), e.end(), "f"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "gh"), e.end());
    // The first English match uses family 0's spellings and emits those of
    // family 23.
    const auto i = Emissions(Banc("t", true).Tous("tie", 1));
    EXPECT_NE(std::find(i.begin(), i.end(), "ee"), i.end());
}

TEST(GenerateurVariantes, TamponPlein)
{
    // A step whose text would not fit is not produced.
    Banc b("ab");
    // The terminator of "ab" sits at maFin and takes the last free byte. A one-letter piece would
    // move it to maFin + 1, which is the limit itself, so even the copy of the r does not fit.
    b.contexte.finTampon = b.candidat.maFin + 1;  // room for the NUL only
    const auto pas = b.Tous("abri", 2);
    EXPECT_TRUE(Emissions(pas, 0).empty());
    EXPECT_TRUE(
        std::none_of(pas.begin(), pas.end(), [](const Pas& p) { return p.sorte == EtatCandidat::kSorteEmission; }));
    // The generator is not stopped by a full buffer: steps other than emissions still come.
    EXPECT_FALSE(pas.empty());
}

TEST(EtatCandidat, InsertionsEtLettresMuettes)
{
    unsigned char tampon[32];
    EtatCandidat c;
    c.Place(tampon);
    // Fills the indicators beforehand, so that the next check shows Reinitialise setting the whole
    // byte rather than adding its flags to what was there.
    c.mesIndicateurs = 0xFF;
    c.Reinitialise(false);
    EXPECT_EQ(c.mesIndicateurs, 0x1F | EtatCandidat::kFrancais);
    c.mesIndicateurs = EtatCandidat::kFinDeMot | EtatCandidat::kFrancais;
    unsigned char* fin = nullptr;
    for (const char* p = "chat"; *p; ++p) c.AjouteLettre(&fin, *p);
    EXPECT_EQ(fin, tampon + 4);
    // A silent final s costs 1.
    ASSERT_TRUE(c.PeutInserer('s'));
    // PeutInserer is more than a question: when it accepts, it has already charged the letter to
    // monCout. The letter itself is written by the AjouteLettre that follows, so the two calls go
    // in this order.
    EXPECT_EQ(c.monCout, 1);
    c.AjouteLettre(&fin, 's');
    EXPECT_TRUE(c.mesIndicateurs & EtatCandidat::kLettreLegereInseree);
    // Another silent letter is no longer cheap: a substitution at 4.
    EtatCandidat apres = c;
    // Tried on a copy, so that c keeps its cost of 1 for the next trial. The t is charged 4 on top
    // of it, hence 5, whereas the second s below adds 1 and gives 2.
    ASSERT_TRUE(apres.PeutInserer('t'));
    EXPECT_EQ(apres.monCout, 5);
    // s is still cheap once a cheap letter was inserted, in French.
    apres = c;
    ASSERT_TRUE(apres.PeutInserer('s'));
    EXPECT_EQ(apres.monCout, 2);
    // Removing the letter undoes its insertion.
    c.RetireLettre();
    // RetireLettre takes back the cost with the letter, from 1 to 0, as well as the flag and the
    // text. The trials on apres did not touch c, so this undoes the single s inserted above.
    EXPECT_EQ(c.monCout, 0);
    EXPECT_FALSE(c.mesIndicateurs & EtatCandidat::kLettreLegereInseree);
    EXPECT_STREQ(reinterpret_cast<char*>(tampon), "chat");

    // Substitution: refused for the same letter or a non-letter; 5 at the
    // start of the word.
    EtatCandidat s;
    s.Place(tampon);
    s.Reinitialise(false);
    // Sets by hand the letter to be replaced. A and à are refused below against a, so the
    // comparison ignores both case and accent.
    s.maLettre = 'a';
    s.mesIndicateurs |= EtatCandidat::kDebutDeMot;
    EXPECT_FALSE(s.PeutInserer('A'));
    EXPECT_FALSE(s.PeutInserer("à"_mr[0]));
    EXPECT_FALSE(s.PeutInserer('.'));
    ASSERT_TRUE(s.PeutInserer('o'));
    // The same substitution costs 4 elsewhere, as the t after "chats" showed, and one more at the
    // start of the word.
    EXPECT_EQ(s.monCout, 5);
    EXPECT_TRUE(s.mesIndicateurs & EtatCandidat::kLettreInseree);

    // Silent letters after the candidate text.
    struct Cas {
        const char* texte;
        char lettre;
        bool francais, muette;
    };
    // Several rows differ in a single point, so that they isolate one rule. "gran" takes a silent
    // d in French and not in English, "chou" takes a silent x where "cho" does not, and "pin"
    // takes a silent g where "sen" does not. The empty text is covered as well: e is silent after
    // it, g is not.
    const Cas cas[] = {
        {"gran", 'd', true, true}, {"gran", 'd', false, false}, {"pom", 'e', true, false}, {"pos", 'e', true, false},
        {"rest", 'e', true, true}, {"cat", 'e', true, false},   {"poin", 'g', true, true}, {"pin", 'g', true, true},
        {"sen", 'g', true, false}, {"pe", 't', true, false},    {"pa", 't', true, true},   {"pa", 't', false, false},
        {"cho", 'x', true, false}, {"chou", 'x', true, true},   {"eu", 'x', true, false},  {"", 'e', true, true},
        {"", 'g', true, false},    {"chat", 'r', true, false},
    };
    for (const Cas& k : cas) {
        EtatCandidat e;
        e.Place(tampon);
        // Reinitialise takes the English flag, hence the negation. The end pointer of AjouteLettre
        // is optional, and null is passed below because the text's end is not needed.
        e.Reinitialise(!k.francais);
        for (const char* p = k.texte; *p; ++p) e.AjouteLettre(nullptr, *p);
        EXPECT_EQ(e.EstLettreMuette(k.lettre), k.muette) << k.texte << " + " << k.lettre;
    }
}

}  // namespace

// A caller's filter of the pieces it passes over (FiltrePieces): the steps
// produced, with the pieces passed over between them, are those of a
// generator without the filter whose caller passes over the same pieces
// itself, whatever the text, position, candidate, threshold, mode, final
// state, room and filter.
TEST(GenerateurVariantes, FiltreCommeLAppelant)
{
    const char* mots[] = {"phénomène"_mr, "quantième"_mr, "oignon",     "sceaux", "aiguille",
                          "xylophone",    "wagon",        "théâtre"_mr, "o",      "au",
                          "eau",          "en",           "y",          "ch",     "qu",
                          "ain",          "la mer",       "k-o",        "gnon",   "été"_mr};
    uint32_t graine = 12345;
    // A fixed seed makes a failing filter come back on the next run. The shift drops the low bits,
    // which in a generator modulo 2^32 repeat quickly: without it, the value modulo 4 taken below
    // would cycle every four draws.
    const auto hasard = [&graine] {
        graine = graine * 1664525u + 1013904223u;
        return graine >> 8;
    };
    struct Filtre {
        bool suivies[256];
    };
    const auto pas = [](const char* mot, int position, const char* deja, bool anglais, int seuil, bool restreint,
                        int etatFinal, int place, const Filtre& f, bool dansLeGenerateur) {
        unsigned char tampon[256];
        EtatCandidat candidat;
        candidat.Place(tampon);
        candidat.Reinitialise(anglais);
        for (const char* p = deja; *p; ++p) *candidat.maFin++ = static_cast<unsigned char>(*p);
        *candidat.maFin = 0;
        FiltrePieces filtre;
        filtre.suivie = [](void* objet, unsigned char premier) {
            return static_cast<const Filtre*>(objet)->suivies[premier];
        };
        filtre.objet = const_cast<Filtre*>(&f);
        ContexteVariantes contexte;
        contexte.seuil = seuil;
        contexte.finTampon = place > 0 ? candidat.maFin + place : tampon + sizeof tampon;
        // The two runs differ here alone. Either the generator receives the filter and passes over
        // pieces itself, or it gives them all and the loop below passes over them by the same
        // table.
        if (dansLeGenerateur) contexte.filtre = &filtre;
        const char* fin = mot + std::strlen(mot);
        GenerateurVariantes g(candidat, mot, mot + position, fin, 20, etatFinal);
        g.MetsModeRestreint(restreint);
        std::vector<std::string> v;
        long passees = 0;
        unsigned char* emission = nullptr;
        const char* suivante = nullptr;
        EtatCandidat c = candidat;
        while (g.DonneSuivante(c, &emission, &suivante, contexte) && v.size() < 1000) {
            // The generator adds to passees as it goes and leaves the reset to the caller. Without
            // the zero below, the same pieces would be counted again at the next step.
            passees += filtre.passees;
            filtre.passees = 0;
            // Pieces that are empty or begin with a space or a hyphen are kept whatever the table
            // says, as the generator does not ask its filter about them. Dropping one of these
            // three conditions would make the reference differ from the filtered run.
            if (c.maSorte == EtatCandidat::kSorteEmission && *emission != 0 && *emission != ' ' && *emission != '-' &&
                !f.suivies[*emission]) {
                ++passees;
                // Leaves passees as it is, so the count is carried to the next step that is kept,
                // which is where the filtering generator reports it.
                continue;
            }
            v.push_back(std::to_string(passees) + "|" + std::to_string(c.maSorte) + ":" +
                        reinterpret_cast<char*>(c.monDebut) + ":" + std::to_string(suivante - mot) + ":" +
                        std::to_string(c.monCout) + ":" + std::to_string(c.maLettre) + ":" +
                        std::to_string(c.mesIndicateurs) + ":" + std::to_string(c.monEstCopie));
            passees = 0;
        }
        // Pieces passed over after the last step kept have no step to be attached to, so they are
        // recorded in the closing entry.
        passees += filtre.passees;
        v.push_back("fin " + std::to_string(passees));
        EXPECT_EQ(c.maFin, candidat.maFin);
        EXPECT_EQ(c.monCout, candidat.monCout);
        EXPECT_EQ(*c.maFin, 0);
        return v;
    };
    int compares = 0;
    long passeesVues = 0;
    for (const char* macRoman : mots) {
        const std::string mot = macRoman;
        for (int position = 0; position <= static_cast<int>(mot.size()); ++position) {
            for (const bool anglais : {false, true}) {
                const struct {
                    const char* deja;
                    int seuil;
                    bool restreint;
                    int etatFinal;
                    int place;
                } generateurs[] = {{"", 20, false, 4, 0}, {"x", 3, false, 5, 0}, {"ab", 0, false, 2, 0},
                                   {"", 20, true, 5, 0},  {"a", 9, false, 4, 2}, {"", 6, false, 5, 3}};
                for (const auto& k : generateurs) {
                    for (int sorte = 0; sorte < 4; ++sorte) {
                        Filtre f;
                        // Sort 0 follows all bytes and sort 1 none. Sort 2 follows about one in
                        // four (a draw of 0) and sort 3 about three in four (0, 1 or 2). A new
                        // table is drawn for each comparison, and both of its runs use that same
                        // table.
                        for (int b = 0; b < 256; ++b)
                            f.suivies[b] = sorte == 0   ? true
                                           : sorte == 1 ? false
                                                        : (hasard() % 4) < (sorte == 2 ? 1u : 3u);
                        SCOPED_TRACE(mot + " @" + std::to_string(position) + (anglais ? " en" : " fr") + " " + k.deja +
                                     " filtre " + std::to_string(sorte));
                        const auto ancien = pas(mot.c_str(), position, k.deja, anglais, k.seuil, k.restreint,
                                                k.etatFinal, k.place, f, false);
                        const auto nouveau = pas(mot.c_str(), position, k.deja, anglais, k.seuil, k.restreint,
                                                 k.etatFinal, k.place, f, true);
                        EXPECT_EQ(nouveau, ancien);
                        // An entry starts with its count, as in "3|...", where stol stops at the
                        // bar. The closing entry reads "fin 3", so its first four characters are
                        // skipped.
                        for (const std::string& s : ancien)
                            passeesVues += std::stol(s.rfind("fin ", 0) == 0 ? s.substr(4) : s);
                        ++compares;
                    }
                }
            }
        }
    }
    // The twenty words give 111 positions. With two languages, six generators and four filters,
    // that makes 5328 comparisons, not far above the bound.
    EXPECT_GT(compares, 5000);
    EXPECT_GT(passeesVues, 1000);
}

// The last steps made in place (DonneSuivante) are those of the state
// machine (DonneSuivanteComplete): every step, its candidate, emitted piece
// and typed position, and the candidate at the end, whatever the text,
// position, candidate, mode, final state and room, with a threshold that
// falls between the steps as the lexicon's walk lowers it.
TEST(GenerateurVariantes, DerniersPasCommeLaMachine)
{
    const char* mots[] = {
        "phénomène"_mr, "quantième"_mr, "oignon", "sceaux", "aiguille", "wagon",  "théâtre"_mr, "o",
        "au",           "eau",          "en",     "y",      "qu",       "la mer", "k-o",        "gnon",
        "été"_mr,       "mets",         "as",     "bb"};
    struct Suite {
        std::vector<std::string> pas;
        int finales = 0;
    };
    const auto suite = [](const char* mot, int position, const char* deja, bool anglais, int coutDeja,
                          const std::vector<int>& seuils, bool restreint, int etatFinal, int place, bool enPlace) {
        unsigned char tampon[256];
        EtatCandidat candidat;
        candidat.Place(tampon);
        candidat.Reinitialise(anglais);
        for (const char* p = deja; *p; ++p) *candidat.maFin++ = static_cast<unsigned char>(*p);
        *candidat.maFin = 0;
        candidat.monCout = static_cast<unsigned char>(coutDeja);
        // Ties the copy flag to the parity of the cost, so the candidates below cover both values:
        // 3, 7 and 1 start as copies, 0 and 4 do not.
        candidat.monEstCopie = coutDeja % 2 == 1;
        ContexteVariantes contexte;
        contexte.finTampon = place > 0 ? candidat.maFin + place : tampon + sizeof tampon;
        const char* fin = mot + std::strlen(mot);
        GenerateurVariantes g(candidat, mot, mot + position, fin, 20, etatFinal);
        g.MetsModeRestreint(restreint);
        Suite s;
        EtatCandidat c = candidat;
        for (std::size_t i = 0; i < 1000; ++i) {
            // The threshold is set before the call, and the last value of the list then holds to
            // the end. With {9, 6, 3, 0}, the fourth call and those after it see 0.
            contexte.seuil = seuils[std::min(i, seuils.size() - 1)];
            // Reset before each call, so that a pointer the call leaves alone is recorded as -1
            // instead of showing the value of the step before.
            unsigned char* emission = nullptr;
            const char* suivante = nullptr;
            const bool donne = enPlace ? g.DonneSuivante(c, &emission, &suivante, contexte)
                                       : g.DonneSuivanteComplete(c, &emission, &suivante, contexte);
            // The refused call is recorded too, with a leading 0, before the loop is left. The
            // comparison therefore covers the candidate as it stands after the end, not just the
            // steps given.
            s.pas.push_back(
                std::to_string(donne) + "|" + std::to_string(c.maSorte) + ":" + reinterpret_cast<char*>(c.monDebut) +
                ":" + std::to_string(emission != nullptr ? emission - tampon : -1) + ":" +
                std::to_string(suivante != nullptr ? suivante - mot : -1) + ":" + std::to_string(c.monCout) + ":" +
                std::to_string(c.maLettre) + ":" + std::to_string(c.mesIndicateurs) + ":" +
                std::to_string(c.monEstCopie) + ":" + std::to_string(c.maFin - tampon));
            if (!donne) break;
            if (c.maSorte == EtatCandidat::kSorteArret) ++s.finales;
        }
        return s;
    };
    std::vector<std::vector<int>> seuils = {{20}, {0}, {3}, {9, 6, 3, 0}, {5, 5, -5}};
    // A threshold that falls past any cost after k steps.
    for (std::size_t k = 1; k <= 12; ++k) {
        // Builds a list of k values of 20, to which -10 is added. For k = 3 the first three calls
        // see 20 and the fourth sees -10, where S + 5 is -5 and even a cost of 0 is past it.
        // Running k from 1 to 12 makes the fall come at a different step each time.
        seuils.emplace_back(k, 20);
        seuils.back().push_back(-10);
    }
    int compares = 0;
    int finales = 0;
    // Generators that end without the word's end (a threshold fallen, or
    // a final state that makes none).
    int refusees = 0;
    for (const char* macRoman : mots) {
        const std::string mot = macRoman;
        for (int position = 0; position <= static_cast<int>(mot.size()); ++position) {
            for (const bool anglais : {false, true}) {
                const struct {
                    const char* deja;
                    int cout;
                    bool restreint;
                    int place;
                } candidats[] = {{"", 0, false, 0}, {"x", 3, false, 0}, {"ab", 7, false, 0},
                                 {"", 0, true, 0},  {"a", 1, false, 2}, {"", 4, true, 1}};
                for (const auto& k : candidats) {
                    for (const int etatFinal : {0, 1, 2, 3, 4, 5, 9}) {
                        for (const auto& s : seuils) {
                            SCOPED_TRACE(mot + " @" + std::to_string(position) + (anglais ? " en " : " fr ") + k.deja +
                                         " final " + std::to_string(etatFinal) + " seuil " + std::to_string(s[0]));
                            const Suite machine = suite(mot.c_str(), position, k.deja, anglais, k.cout, s, k.restreint,
                                                        etatFinal, k.place, false);
                            const Suite enPlace = suite(mot.c_str(), position, k.deja, anglais, k.cout, s, k.restreint,
                                                        etatFinal, k.place, true);
                            EXPECT_EQ(enPlace.pas, machine.pas);
                            finales += machine.finales;
                            // Counts the runs whose last entry is a refused call and whose last
                            // step given is not of kind 1. The kind is written right after the bar
                            // that follows the leading digit, which is why "|1:" finds it. At
                            // least two entries are needed for the step before the refusal to
                            // exist.
                            if (machine.pas.size() >= 2 && machine.pas.back().rfind("0|", 0) == 0 &&
                                machine.pas[machine.pas.size() - 2].find("|1:") == std::string::npos)
                                ++refusees;
                            ++compares;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(compares, 10000);
    // The word's end is made often, and refused too.
    EXPECT_GT(finales, 1000);
    // Equality alone would also hold if no run reached the closing steps. These two counts show
    // that both outcomes, the end made and the end refused, were really compared.
    EXPECT_GT(refusees, 1000);
}
