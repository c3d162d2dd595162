/*
 * Runs the English dictionary over small word lists and looks at the readings it hands to a
 * recording analyser. A search walks the text from its start, and each word found goes through the
 * analyser's filter and token number before a reading is recorded. The tests cover where a word
 * may end, how refusals and existing readings are handled, damaged records, and the tolerant
 * search. Agent ties the analyser, the data and the dictionary together; the dictionary must be
 * opened before a search gives anything.
 */
#include "engine/framework/DicoAnglais.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/framework/DonneesZaduzoduA.h"
#include "engine/framework/LexieAnglais.h"
#include "engine/words/Analex.h"
#include "engine/words/MotAnglais.h"
#include "tests/engine/framework/AnalexAnglaisEssai.h"
#include "tests/engine/framework/FixtureZaduzoduA.h"

namespace {

using essai_anglais::AnalexAnglaisEssai;
using essai_anglais::FixtureZaduzoduA;
using essai_anglais::LectureAnglaise;

// The dictionary receives the addresses of the two members declared before it, so they must be
// built first and outlive it: the declaration order matters. A copied Agent would have a
// dictionary still pointing into the original.
struct Agent {
    AnalexAnglaisEssai analex;
    DonneesZaduzoduA donnees;
    DicoAnglais dico{&analex, &donnees};
    explicit Agent(DonneesZaduzoduA d) : donnees(std::move(d)) { dico.Ouvre(0); }
    std::vector<LectureAnglaise> Cherche(const std::string& texte)
    {
        // Earlier readings are dropped first, so each call returns only its own. The start of the
        // text must be set before the search, since token numbers are counted from it.
        analex.Vide();
        analex.MetsDebutTexte(texte.data());
        dico.Cherche(texte.data(), texte.data() + texte.size(), false);
        return analex.mesLectures;
    }
    std::vector<std::string> Formes(const std::string& texte)
    {
        std::vector<std::string> v;
        for (const LectureAnglaise& l : Cherche(texte)) v.push_back(l.forme);
        return v;
    }
};

// Besides a word with a derived form, the list has entries ending in a hyphen or an apostrophe,
// which may be followed directly by a letter, and one that begins with a digit.
DonneesZaduzoduA Mots()
{
    return essai_anglais::ChargeMots({{"house", {"houses"}}, {"re-", {}}, {"o'", {}}, {"London", {}}, {"4th", {}}});
}

TEST(DicoAnglais, LaLangueEtLOuverture)
{
    AnalexAnglaisEssai analex;
    DonneesZaduzoduA vide;
    DicoAnglais dico(&analex, &vide);
    EXPECT_EQ(dico.DonneLangue(), 1);
    EXPECT_FALSE(dico.EstOuvert());
    EXPECT_EQ(dico.DonneAnalex(), &analex);
    const std::string texte = "house";
    // Searching before the opening is allowed and does nothing: the word is not even submitted to
    // the filter.
    dico.Cherche(texte.data(), texte.data() + texte.size(), true);
    EXPECT_EQ(analex.monNbFiltres, 0);
    dico.Ouvre(0);
    EXPECT_TRUE(dico.EstOuvert());
}

TEST(DicoAnglais, DesDonneesVidesOuvrentUnLecteurQuiNeTrouveRien)
{
    Agent a{DonneesZaduzoduA{}};
    EXPECT_TRUE(a.dico.EstOuvert());
    EXPECT_TRUE(a.Cherche("house").empty());
    const std::string texte = "hause";
    a.dico.ChercheApproximatif(texte.data(), texte.data() + texte.size());
    EXPECT_TRUE(a.analex.mesLectures.empty());
}

// In "housework", "house" is followed by a letter and is dropped; in "re-enter", "re-" ends with
// its own separator and is kept although a letter follows.
TEST(DicoAnglais, UnMotSuiviDUneLettreEstRejeteSaufSIlFinitParUnSeparateur)
{
    Agent a(Mots());
    struct Cas {
        const char* texte;
        std::vector<std::string> formes;
    };
    const Cas cas[] =
        {
            {"house", {"house"}}, {"house, then", {"house"}},
            {"housework", {}},    {"houses are", {"houses"}},  // "house" ends inside "houses"
            {"housesx", {}},      {"re-enter", {"re-"}},
            {"o'clock", {"o'"}},  {"4th", {"4th"}},
            {"4thx", {}},         {"maison", {}},
        };
    for (const Cas& c : cas) {
        EXPECT_EQ(a.Formes(c.texte), c.formes) << c.texte;
    }
}

TEST(DicoAnglais, UneLectureAnglaiseParMotTrouve)
{
    Agent a(Mots());
    // Set beforehand to show that the search clears it: both the recorded reading and the state
    // left afterwards must have it false.
    a.analex.Etat().espaceSaute = true;
    const std::vector<LectureAnglaise> l = a.Cherche("London calling");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].sorte, SorteLecture::kAnglais);
    EXPECT_EQ(l[0].categorie, 44);
    // The length of "London" alone, without the space and the word after it.
    EXPECT_EQ(l[0].longueur, 6);
    EXPECT_EQ(l[0].corrections, 0);
    EXPECT_EQ(l[0].noJeton, 0);
    ASSERT_NE(l[0].lexie, nullptr);
    EXPECT_EQ(l[0].lexie->DonneMarqueurAnglais(), 1);
    EXPECT_EQ(l[0].lexie->DonneCategorie(), 44);
    EXPECT_EQ(l[0].lexie->DonneNoLexie(), l[0].noLexie);
    EXPECT_GT(l[0].noLexie, LexieAnglais::kBaseNoLexie);
    // The skipped-space flag is cleared around the walk.
    EXPECT_FALSE(l[0].espaceSaute);
    EXPECT_FALSE(a.analex.Etat().espaceSaute);
}

TEST(DicoAnglais, UneFormeDeriveeDonneLaLexieDeSonMot)
{
    Agent a(Mots());
    const std::vector<LectureAnglaise> maison = a.Cherche("house");
    const std::vector<LectureAnglaise> maisons = a.Cherche("houses");
    ASSERT_EQ(maison.size(), 1u);
    ASSERT_EQ(maisons.size(), 1u);
    // "houses" leads to the record of "house": both readings carry the same lexeme number, and
    // only the recorded form keeps the spelling of the text. What the derived form adds is found
    // in the secondary features.
    EXPECT_EQ(maisons[0].noLexie, maison[0].noLexie);
    EXPECT_EQ(maisons[0].forme, "houses");
    auto* lexie = static_cast<LexieAnglais*>(maisons[0].lexie);
    EXPECT_NE(lexie->DonneTraitsSecondaires(), 0u);
    EXPECT_STREQ(lexie->DonneGraphie(), "house");
}

TEST(DicoAnglais, LAnalyseurPeutRefuserLaLectureOuLeJeton)
{
    Agent a(Mots());
    // The number is learned from a first search, then refused. The filter turns down that lexeme
    // alone, which is why "London" is still found afterwards.
    const int32_t no = a.Cherche("house")[0].noLexie;
    a.analex.RefuseLexie(no);
    EXPECT_TRUE(a.Cherche("house").empty());
    EXPECT_EQ(a.Cherche("London").size(), 1u);

    Agent b(Mots());
    // The analyser now answers -1 as the token number, which drops the reading even though the
    // filter accepts it.
    b.analex.refuseJetons = true;
    EXPECT_TRUE(b.Cherche("house").empty());
}

TEST(DicoAnglais, UneLectureExistanteEstMarqueeQuandLaNouvelleEstAjoutee)
{
    Agent a(Mots());
    int marque = 0;
    // The test needs only a distinct address to recognise later, so that of a local int stands for
    // a word. No Mot exists behind it, and it must not be dereferenced.
    Mot* existante = reinterpret_cast<Mot*>(&marque);
    a.analex.MetsExistante(existante);
    ASSERT_EQ(a.Cherche("house").size(), 1u);
    EXPECT_EQ(a.analex.mesJumelles, std::vector<Mot*>{existante});
}

TEST(DicoAnglais, UnTexteQuiContientLOctet255NeTrouveRien)
{
    Agent a(Mots());
    EXPECT_TRUE(a.Cherche(std::string("house") + static_cast<char>(0xFF)).empty());
    // The filter was never called: "house" is not offered even though it comes complete before the
    // byte 255.
    EXPECT_EQ(a.analex.monNbFiltres, 0);
}

TEST(DicoAnglais, LesEnregistrementsInutilisablesSontIgnores)
{
    FixtureZaduzoduA f;
    const uint32_t bon = f.AjouteLexie("cat", 44, {{2, 0, ""}, {17, 0, "cat"}});
    f.AjouteAutre("dog", 5, {});                            // an unknown type
    f.AjouteRenvoi("cats", 999999, {});                     // a target beyond the data
    // The inner call runs first and returns the offset of its record, which becomes the target of
    // "kitty". The target lies within the data but is not a lexeme.
    f.AjouteRenvoi("kitty", f.AjouteAutre("", 3, {}), {});  // a target that is no lexeme
    f.AjouteTerminale("pup", 888888);                       // a record beyond the data
    f.AjouteTerminale("cow", 0);                            // value 0
    DonneesZaduzoduA d = f.Charge();
    Agent a(d);
    for (const char* t : {"dog", "cats", "kitty", "pup", "cow"}) EXPECT_TRUE(a.Cherche(t).empty()) << t;
    const std::vector<LectureAnglaise> chat = a.Cherche("cat");
    ASSERT_EQ(chat.size(), 1u);
    // A lexeme number is the base plus the offset of its record in the data, so "cat" is still
    // found correctly among the unusable records.
    EXPECT_EQ(chat[0].noLexie, LexieAnglais::kBaseNoLexie + static_cast<int32_t>(bon));
}

TEST(DicoAnglais, LaRechercheToleranteEtSonMode)
{
    Agent a(Mots());
    EXPECT_EQ(a.dico.DonneModeRecherche(), 0);
    const std::string texte = "hause is";
    // The tolerant search does not go through Agent::Cherche, so the start of the text has to be
    // set here.
    a.analex.MetsDebutTexte(texte.data());
    a.dico.ChercheApproximatif(texte.data(), texte.data() + texte.size());
    EXPECT_EQ(a.dico.DonneModeRecherche(), 4);
    bool vu = false;
    // A tolerant search may bring other readings, so the loop looks for "house" among them.
    // Replacing the 'a' of "hause" counts as one correction.
    for (const LectureAnglaise& l : a.analex.mesLectures)
        if (l.forme == "house") {
            vu = true;
            EXPECT_EQ(l.corrections, 1);
            EXPECT_EQ(l.longueur, 5);  // the span as written
        }
    EXPECT_TRUE(vu);
    a.Cherche("house");
    // An exact search puts the mode back to 0, so the 4 left by the tolerant search does not last.
    EXPECT_EQ(a.dico.DonneModeRecherche(), 0);
}

TEST(DicoAnglais, LAnalyseurFaitUneLectureAnglaise)
{
    // The lexical analyser wraps an English lexeme in an English reading.
    Agent a(Mots());
    const std::vector<LectureAnglaise> l = a.Cherche("house");
    ASSERT_EQ(l.size(), 1u);
    Analex analex;
    DemandeLecture demande;
    demande.noLexie = l[0].noLexie;
    demande.categorie = 44;
    demande.longueur = 5;
    // The kind passed decides the class of the word: the same request and lexeme give a MotAnglais
    // with kAnglais and another class with kSimple.
    Mot* mot = analex.FabriqueLecture(demande, l[0].lexie, SorteLecture::kAnglais, 0, "House", 5);
    ASSERT_NE(mot, nullptr);
    EXPECT_NE(dynamic_cast<MotAnglais*>(mot), nullptr);
    EXPECT_EQ(mot->DonneLexieLecture(), l[0].lexie);
    EXPECT_FALSE(mot->EstNominalOrdinaire());
    // Other kinds stay French readings.
    Mot* simple = analex.FabriqueLecture(demande, l[0].lexie, SorteLecture::kSimple, 0, "house", 5);
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(dynamic_cast<MotAnglais*>(simple), nullptr);
}

}  // namespace
