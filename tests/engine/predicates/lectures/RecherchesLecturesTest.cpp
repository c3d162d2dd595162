// The reading searches of the word tests against the analyser's own walks,
// on readings filed in a lexical analyser's lists: the same reading found
// and the same readings read (the analysis budget's work), for each search,
// with and without the skip of the readings of kind 1 to 5.

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "base/containers/TranstypageParClasse.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/RecherchesMotsEnLigne.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexRecherchesEnLigne.h"
#include "engine/words/Mot.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"
#include "tests/engine/words/RecherchesComparees.h"

namespace {

class RecherchesLectures : public FrontieresEssai {};

bool EstVirgule(Mot* mot, void* /*argument*/)
{
    return mot->DonneCategorie() == 184;
}

// The test given the category it looks for as its argument.
bool EstDeCategorie(Mot* mot, void* argument)
{
    return mot->DonneCategorie() == *static_cast<const uint16_t*>(argument);
}

bool MemeCategorie(Mot* mot, Mot* reference, void* /*argument*/)
{
    return mot->DonneCategorie() == reference->DonneCategorie();
}

TEST_F(RecherchesLectures, EachSearchFindsAndReadsWhatTheAnalysersWalkDoes)
{
    // Several readings at each token, one of kind 3 (skipped by `saute`),
    // one over two tokens, commas among them.
    std::vector<Mot*> mots = {Lu(45, 0, 1, "chat"),      Lu(184, 0, 1, ","),    Lu(151, 0, 1, "chat"),
                              Lu(184, 1, 2, ",", {}, 3), Lu(45, 1, 2, "le"),    Lu(53, 1, 3, "le"),
                              Lu(151, 2, 3, "objet"),    Lu(184, 2, 3, ","),    Lu(45, 3, 4, "objet"),
                              Lu(184, 3, 4, ",", {}, 3), Lu(71, 3, 4, "objet"), Lu(45, 4, 5, "chat")};
    const uint16_t categorie = 45;
    auto compare = [](auto recherche, auto marche) {
        const uint64_t avant = Analex::DonneLecturesLues();
        Mot* trouve = recherche();
        const uint64_t lues = Analex::DonneLecturesLues() - avant;
        const uint64_t avantMarche = Analex::DonneLecturesLues();
        Mot* attendu = marche();
        const uint64_t luesMarche = Analex::DonneLecturesLues() - avantMarche;
        EXPECT_EQ(trouve, attendu);
        EXPECT_EQ(lues, luesMarche);
    };
    for (std::size_t i = 0; i < mots.size(); ++i) {
        const Mot* m = mots[i];
        for (bool saute : {false, true}) {
            SCOPED_TRACE(testing::Message() << i << " " << saute);
            void* c = const_cast<uint16_t*>(&categorie);
            compare([&] { return ChercheLecturePrecedente(m, &EstVirgule, saute); },
                    [&] { return analex.ChercheMotPrecedent(m, &EstVirgule, nullptr, saute); });
            compare([&] { return ChercheLecturePrecedenteAvec(m, &EstDeCategorie, c, saute); },
                    [&] { return analex.ChercheMotPrecedent(m, &EstDeCategorie, c, saute); });
            compare([&] { return ChercheLectureSuivante(m, &EstVirgule, saute); },
                    [&] { return analex.ChercheMotSuivant(m, &EstVirgule, nullptr, saute); });
            compare([&] { return ChercheLectureSuivanteAvec(m, &EstDeCategorie, c, saute); },
                    [&] { return analex.ChercheMotSuivant(m, &EstDeCategorie, c, saute); });
            compare([&] { return ChercheAutreLectureSelon(m, &EstVirgule, saute); },
                    [&] { return analex.ChercheAutreLecture(m, &EstVirgule, nullptr, saute); });
            compare([&] { return ChercheLectureMemeFin(m, &EstVirgule, saute); },
                    [&] { return analex.ChercheMotFinissantCommeSi(m, &EstVirgule, nullptr, saute); });
            Mot* mm = mots[i];
            compare([&] { return ChercheAutreLectureRelativeSelon(mm, &MemeCategorie, saute); },
                    [&] { return analex.ChercheAutreLectureRelative(mm, &MemeCategorie, nullptr, saute); });
            compare([&] { return ChercheLectureEnglobanteSelon(mm, &MemeCategorie, saute); },
                    [&] { return analex.ChercheMotEnglobant(mm, &MemeCategorie, nullptr, saute); });
        }
    }
    // A word without an analyser finds nothing, and reads nothing.
    EXPECT_EQ(AnalexDe(mots[0]), &analex);
    EXPECT_EQ(AnalexDe(nullptr), nullptr);
    EXPECT_EQ(ChercheLecturePrecedente(nullptr, &EstVirgule, false), nullptr);
    EXPECT_EQ(ChercheLectureSuivante(nullptr, &EstVirgule, false), nullptr);
}

// A word test in the plain form the inline searches call.
bool MotEstVirgule184(const Mot* mot)
{
    return mot->DonneCategorie() == 184;
}

bool MotEstNom45(const Mot* mot)
{
    return mot->DonneCategorie() == 45;
}

bool MotToujours(const Mot* /*mot*/)
{
    return true;
}

bool MotJamais(const Mot* /*mot*/)
{
    return false;
}

// The searches with the test called in the walk against the same searches
// with the test in the callback form: the same reading found (null included)
// and the same readings counted, for every reading of every token, every
// token before, in and past the sentence, the skip on and off, and a test
// that some readings pass, one that all pass and one that none passes.
TEST_F(RecherchesLectures, TheInlineSearchesFindAndReadWhatTheCallbackSearchesDo)
{
    std::vector<Mot*> mots = {Lu(45, 0, 1, "chat"),      Lu(184, 0, 1, ","),    Lu(151, 0, 1, "chat"),
                              Lu(184, 1, 2, ",", {}, 3), Lu(45, 1, 2, "le"),    Lu(53, 1, 3, "le"),
                              Lu(151, 2, 3, "objet"),    Lu(184, 2, 3, ","),    Lu(45, 3, 4, "objet"),
                              Lu(184, 3, 4, ",", {}, 3), Lu(71, 3, 4, "objet"), Lu(45, 4, 5, "chat")};
    // A reading set aside is walked and counted, never found.
    mots[8]->MetsEtatElimination(2);
    long trouvees = 0;
    auto compare = [&](auto enLigne, auto rappel) {
        if (CompareRecherches(enLigne, rappel) != nullptr) ++trouvees;
    };
    auto chaqueTest = [&](auto pourTest) {
        pourTest(std::integral_constant<bool (*)(const Mot*), &MotEstVirgule184>{});
        pourTest(std::integral_constant<bool (*)(const Mot*), &MotEstNom45>{});
        pourTest(std::integral_constant<bool (*)(const Mot*), &MotToujours>{});
        pourTest(std::integral_constant<bool (*)(const Mot*), &MotJamais>{});
    };
    for (bool saute : {false, true}) {
        for (int32_t jeton = -1; jeton <= 6; ++jeton) {
            SCOPED_TRACE(testing::Message() << "token " << jeton << " " << saute);
            chaqueTest([&](auto t) {
                constexpr bool (*T)(const Mot*) = decltype(t)::value;
                compare([&] { return analex.ChercheMotCommencantAEnLigne(jeton, saute, [](Mot* m) { return T(m); }); },
                        [&] { return analex.ChercheMotCommencantA(jeton, &Rappel<T>, nullptr, saute); });
            });
        }
        for (std::size_t i = 0; i <= mots.size(); ++i) {
            // Past the readings: no word at all.
            Mot* m = i < mots.size() ? mots[i] : nullptr;
            SCOPED_TRACE(testing::Message() << "reading " << i << " " << saute);
            chaqueTest([&](auto t) {
                constexpr bool (*T)(const Mot*) = decltype(t)::value;
                auto test = [](Mot* c) { return T(c); };
                compare([&] { return analex.ChercheMotPrecedentEnLigne(m, saute, test); },
                        [&] { return analex.ChercheMotPrecedent(m, &Rappel<T>, nullptr, saute); });
                compare([&] { return analex.ChercheMotSuivantEnLigne(m, saute, test); },
                        [&] { return analex.ChercheMotSuivant(m, &Rappel<T>, nullptr, saute); });
                compare([&] { return analex.ChercheAutreLectureEnLigne(m, saute, test); },
                        [&] { return analex.ChercheAutreLecture(m, &Rappel<T>, nullptr, saute); });
                compare([&] { return ChercheLecturePrecedenteEnLigne<T>(m, saute); },
                        [&] { return ChercheLecturePrecedente(m, &Rappel<T>, saute); });
            });
        }
    }
    // The cases find something often enough to tell the searches apart.
    EXPECT_GE(trouvees, 100);
    // Outside a sentence nothing is found and nothing read.
    const uint8_t etat = analex.DonneEtat();
    analex.MetsEtat(4);
    const uint64_t avant = Analex::DonneLecturesLues();
    EXPECT_EQ(analex.ChercheMotCommencantAEnLigne(0, false, [](Mot*) { return true; }), nullptr);
    EXPECT_EQ(analex.ChercheMotPrecedentEnLigne(mots[4], false, [](Mot*) { return true; }), nullptr);
    EXPECT_EQ(analex.ChercheMotSuivantEnLigne(mots[0], false, [](Mot*) { return true; }), nullptr);
    EXPECT_EQ(analex.ChercheAutreLectureEnLigne(mots[0], false, [](Mot*) { return true; }), nullptr);
    EXPECT_EQ(Analex::DonneLecturesLues(), avant);
    analex.MetsEtat(etat);
}

// The analyser of a reading read from its lexeme record is the one of
// Mot::DonneAnalex: the analyser's for its readings, none for a reading
// without a record or whose record has no analyser; the reading's own
// searches then walk that analyser's lists as the analyser does.
TEST_F(RecherchesLectures, TheAnalyserOfAReadingIsItsRecordsAnalyser)
{
    std::vector<Mot*> mots = {Lu(45, 0, 1, "chat"), Lu(184, 1, 2, ","), Lu(151, 1, 2, "le"), Lu(184, 2, 3, ","),
                              Lu(45, 3, 4, "objet")};
    auto* sansFiche = new (&tas) Mot();
    lexies.emplace_back(&tas, 45);
    auto* sansAnalyseur = new (&tas) Mot();
    sansAnalyseur->Initialise(1, 2, "x", "x", 1, 0, &lexies.back());
    mots.push_back(sansFiche);
    mots.push_back(sansAnalyseur);
    const uint16_t categorie = 184;
    for (Mot* m : mots) {
        const Analex* attendu = TranstypageParClasse<const Analex>(m->DonneAnalex());
        EXPECT_EQ(AnalexDe(m), attendu);
        EXPECT_EQ(AnalexDe(m), m == sansFiche || m == sansAnalyseur ? nullptr : &analex);
        if (attendu == nullptr) {
            EXPECT_EQ(m->ChercheMotPrecedent(&EstVirgule, nullptr), nullptr);
            EXPECT_EQ(m->ChercheMotSuivant(&EstVirgule, nullptr), nullptr);
            EXPECT_FALSE(m->ExisteAutreLectureDeCategorie(categorie));
            continue;
        }
        EXPECT_EQ(m->ChercheMotPrecedent(&EstVirgule, nullptr),
                  analex.ChercheMotFinissantA(m->DonneDebut(), &EstVirgule, nullptr, false));
        EXPECT_EQ(m->ChercheMotSuivant(&EstVirgule, nullptr),
                  analex.ChercheMotCommencantA(m->DonneFin(), &EstVirgule, nullptr, false));
        EXPECT_EQ(m->ExisteAutreLectureDeCategorie(categorie),
                  analex.ChercheLectureDeCategorie(m->DonneDebut(), m->DonneFin(), categorie, m, false) != nullptr);
    }
}

}  // namespace
