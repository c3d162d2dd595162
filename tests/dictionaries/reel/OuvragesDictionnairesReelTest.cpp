// The works of the dictionaries window on the compiled lexicon, its
// thesaurus synonyms and its word lists: the synonyms of a word and the
// sense word a click sets, the replacement forms in the consulted word's
// inflection, the definitions of a word the file defines nothing for, the
// anagrams, a pattern, the families, and the senses an analogy comes from.
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/io/EcrivainIndexAnalogies.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/window/CtrlAnagrammes.h"
#include "dictionaries/window/CtrlAnalogies.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/CtrlFamille.h"
#include "dictionaries/window/CtrlJokers.h"
#include "dictionaries/window/CtrlSynonymes.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;
namespace fs = std::filesystem;

class OuvragesReel : public lexique_reel::EssaiInterface {
protected:
    void SetUp() override
    {
        lexique_reel::EssaiInterface::SetUp();
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
        panneau.MetsSecondaire(true);
        panneauLocutions.MetsSecondaire(true);
    }
    void TearDown() override { ServicesArticlesDico::Installe(nullptr); }

    std::unique_ptr<MotResultat> Cherche(const char* texte)
    {
        UniChaine t = U(texte);
        return std::unique_ptr<MotResultat>(monInterface.ChercheMotResultat(t, false));
    }
    static std::set<std::string> Lignes(CtrlDictionnaires& ctrl)
    {
        std::set<std::string> lignes;
        if (const auto* liste = ctrl.DonneListeResultats(); liste != nullptr)
            for (const auto* l : *liste) lignes.insert(Utf8(l->monTexte));
        return lignes;
    }

    CtrlDefinitionsLocutions panneau{nullptr, TexoDefs::kDefinitions, nullptr};
    CtrlDefinitionsLocutions panneauLocutions{nullptr, &panneau, TexoDefs::kLocutions, nullptr};
};

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST

TEST_F(OuvragesReel, TheSynonymsOfMaisonAndTheSenseWordOfCabane)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    ASSERT_NE(maison->leMot, nullptr);
    int nb = 0;
    UniChaine t = U("maison");
    monInterface.GenereArticleSynonymes(t, &nb, maison.get());
    ASSERT_GT(nb, 4);

    CtrlSynonymes synonymes(nullptr, &panneau);
    synonymes.ChangeMot(maison.get(), UniChaine());
    // The words of its sense in the thesaurus (no hyponym nor hypernym).
    EXPECT_EQ(synonymes.DonneNbResultats(), nb);
    ASSERT_TRUE(synonymes.CalculeResultats());
    const std::string article = Utf8(synonymes.DonneTexteArticle());
    const std::size_t mot = article.find(">cabane<");
    ASSERT_NE(mot, std::string::npos) << article;
    const std::size_t debut = article.rfind("<syn id=\"", mot);
    ASSERT_NE(debut, std::string::npos);
    const std::size_t fin = article.find('"', debut + 9);
    const std::string id = article.substr(debut + 9, fin - debut - 9);
    ASSERT_TRUE(synonymes.TraiteLien(U(id.c_str())));
    EXPECT_EQ(Utf8(synonymes.DonneTexteSens()), "cabane");
    if (id.rfind("syn_no_", 0) == 0) {
        EXPECT_GT(synonymes.DonneNoMotSens(), 0);
    } else {
        EXPECT_EQ(synonymes.DonneNoMotSens(), 0);
    }
    // The side pane consults the sense word.
    EXPECT_EQ(std::string(panneau.DonneMotResultat().mot), "cabane");
    MotResultat* choisi = synonymes.DonneMotResultatSelectionne();
    ASSERT_NE(choisi, nullptr);
    EXPECT_STREQ(choisi->mot, "cabane");
    EXPECT_EQ(choisi->leMot, nullptr);

    // Consulted as «maisons», the sense word replaces it as «cabanes».
    auto maisons = Cherche("maisons");
    ASSERT_NE(maisons, nullptr);
    synonymes.ChangeMot(maisons.get(), UniChaine());
    ASSERT_TRUE(synonymes.CalculeResultats());
    ASSERT_TRUE(synonymes.TraiteLien(U(id.c_str())));
    std::int32_t defaut = -1;
    std::list<UniChaine> formes;
    synonymes.DonneMotsRemplacement(&defaut, formes);
    std::vector<std::string> v;
    for (const UniChaine& f : formes) v.push_back(Utf8(f));
    ASSERT_GE(defaut, 0);
    ASSERT_LT(static_cast<std::size_t>(defaut), v.size());
    EXPECT_EQ(v[static_cast<std::size_t>(defaut)], "cabanes");
}

#endif

// The word is the first of a few common ones that the compiled file defines
// nothing for, as the query interface's own article counts it («maison»
// has definitions of ours: a word outside the list is taken).
TEST_F(OuvragesReel, TheDefinitionsOfAWordTheFileDefinesNothingFor)
{
    std::unique_ptr<MotResultat> mot;
    for (const char* candidat : {"maison", "cabane", "jardin", "ville", "niche", "chien", "masure", "hutte"}) {
        auto r = Cherche(candidat);
        if (r == nullptr || r->leMot == nullptr) continue;
        int nb = -1;
        bool variante = false;
        UniChaine t = U(candidat);
        monInterface.GenereArticleDefinitions(t, &nb, &variante, r.get());
        if (nb == 0) {
            mot = std::move(r);
            break;
        }
    }
    ASSERT_NE(mot, nullptr) << "every candidate has definitions: choose others";
    const std::string texte = mot->mot;
    CtrlDefinitionsLocutions definitions(nullptr, TexoDefs::kDefinitions, &panneau);
    definitions.ChangeMot(mot.get(), UniChaine());
    EXPECT_EQ(definitions.DonneNbResultats(), 0);
    const std::string ligne = Utf8(definitions.DonneTexteLigneResultat(false));
    EXPECT_EQ(ligne.rfind(texte, 0), 0u) << ligne;
    EXPECT_EQ(Utf8(definitions.DonneTexteResultat(UniChaine(), false)), "Aucune définition de " + ligne);
    EXPECT_TRUE(definitions.CalculeResultats());
}

// A typed text: normalised, then its first dictionary form; nothing for a
// text of blanks.
TEST_F(OuvragesReel, TheDefinitionsOfATypedText)
{
    CtrlDefinitionsLocutions definitions(nullptr, TexoDefs::kDefinitions, &panneau);
    definitions.ChangeMotTexte(U("  maison "));
    EXPECT_STREQ(definitions.DonneMotResultat().mot, "maison");
    EXPECT_GT(definitions.DonneMotResultat().noMot, 0);
    definitions.ChangeMotTexte(U("   "));
    EXPECT_FALSE(definitions.DonneMotResultat().EstRempli());
    EXPECT_EQ(definitions.DonneNbResultats(), 0);
}

// A record whose reading died with the interface that made it is looked up
// again by the works' own interface, never read through its pointer.
TEST_F(OuvragesReel, ARecordWhoseEngineWordIsGoneIsLookedUpAgain)
{
    std::unique_ptr<MotResultat> maison;
    {
        InterfaceAnalex autre;
        UniChaine t = U("maison");
        maison.reset(autre.ChercheMotResultat(t, false));
        ASSERT_NE(maison, nullptr);
        ASSERT_NE(maison->leMot, nullptr);
    }
    CtrlDefinitionsLocutions definitions(nullptr, TexoDefs::kDefinitions, &panneau);
    definitions.ChangeMot(maison.get(), UniChaine());
    EXPECT_TRUE(definitions.CalculeResultats());
    EXPECT_STREQ(definitions.DonneMotResultat().mot, "maison");
    CtrlSynonymes synonymes(nullptr, &panneau);
    synonymes.ChangeMot(maison.get(), UniChaine());
    EXPECT_TRUE(synonymes.CalculeResultats());
#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
    EXPECT_GT(synonymes.DonneNbResultats(), 4);
#endif
}

TEST_F(OuvragesReel, NicheAndChineAreAnagramsOfChien)
{
    CtrlAnagrammes anagrammes(nullptr, &panneau);
    anagrammes.ChangeMot(nullptr, U("chien"));
    EXPECT_GT(anagrammes.DonneNbResultats(), 1);
    const std::string apercu = Utf8(anagrammes.DonneTexteAnnexe());
    EXPECT_NE(apercu.find("niche"), std::string::npos) << apercu;
    ASSERT_TRUE(anagrammes.CalculeResultats());
    const std::set<std::string> lignes = Lignes(anagrammes);
    EXPECT_EQ(lignes.count("niche"), 1u);
    EXPECT_EQ(lignes.count("chine"), 1u);
    EXPECT_LE(anagrammes.DonneListeResultats()->size(), 500u);
    EXPECT_EQ(static_cast<std::int32_t>(anagrammes.DonneListeResultats()->size()), anagrammes.DonneNbResultats());
}

// The list of works counts the anagrams of the near word's written form, as
// the library hands it over: «maisons» (its reading «maison») is only its
// own anagram, so it has none and its count is empty; «maison» has «aimons»
// and «amnios» beside itself.
TEST_F(OuvragesReel, TheAnagramCountOfANearWordIsThatOfItsWrittenForm)
{
    struct Cas {
        const char* tape;
        std::int32_t nb;
        const char* apercu;
    };
    for (const Cas& c : {Cas{"maisons", 0, ""}, Cas{"maison", 3, "aimons, amnios, maison"}}) {
        int sautes = 0;
        InterfaceAnalex::ListeMotsResultat formes =
            monInterface.DonneListeFormes(U(c.tape), &sautes, nullptr, true, false);
        ASSERT_FALSE(formes.empty()) << c.tape;
        const MotResultat* proche = formes[static_cast<std::size_t>(sautes) < formes.size() ? sautes : 0];
        EXPECT_EQ(std::string(proche->fCanon), "maison") << c.tape;
        CtrlAnagrammes anagrammes(nullptr, &panneau);
        anagrammes.ChangeMot(proche, UniChaine());
        EXPECT_EQ(Utf8(anagrammes.DonneMotParDefaut()), c.tape);
        EXPECT_EQ(anagrammes.DonneNbResultats(), c.nb) << c.tape;
        EXPECT_EQ(Utf8(anagrammes.DonneTexteAnnexe()), c.apercu) << c.tape;
        for (MotResultat* f : formes) delete f;
    }
}
// The window's bits: 0x8 a letter more, 0x10 a letter fewer.
TEST_F(OuvragesReel, TheAnagramOptionsAddOrRemoveLetters)
{
    auto longueurs = [this](unsigned options) {
        InterfaceAnalex::ListeMotsResultat fiches;
        int nb = 0, total = 0;
        EXPECT_TRUE(monInterface.RechercheAnagrammes(U("chien"), options, true, &fiches, &nb, &total, nullptr));
        std::set<std::size_t> l;
        for (MotResultat* f : fiches) {
            l.insert(UniChaine(f->mot, UniChaine::kCodageMacRoman).Longueur());
            delete f;
        }
        return l;
    };
    const std::set<std::size_t> simples = longueurs(0x1);
    EXPECT_EQ(simples, (std::set<std::size_t>{5}));
    EXPECT_GT(*longueurs(0x1 | 0x8).rbegin(), 5u);
    EXPECT_LT(*longueurs(0x1 | 0x10).begin(), 5u);
    // Counting alone makes no record and gives the same counts.
    int nb = 0, total = 0, nbListe = 0, totalListe = 0;
    InterfaceAnalex::ListeMotsResultat fiches;
    monInterface.RechercheAnagrammes(U("chien"), 0x1, false, &fiches, &nb, &total, nullptr);
    EXPECT_TRUE(fiches.empty());
    monInterface.RechercheAnagrammes(U("chien"), 0x1, true, &fiches, &nbListe, &totalListe, nullptr);
    EXPECT_EQ(nb, nbListe);
    EXPECT_EQ(total, totalListe);
    for (MotResultat* f : fiches) delete f;
}

TEST_F(OuvragesReel, ThePatternMaQuestionSonListsMaison)
{
    CtrlJokers jokers(nullptr, &panneau);
    jokers.ChangeMotTexte(U("ma?son"));
    EXPECT_FALSE(jokers.EstMotifInvalide());
    EXPECT_GE(jokers.DonneNbResultats(), 1);
    ASSERT_TRUE(jokers.CalculeResultats());
    EXPECT_EQ(Lignes(jokers).count("maison"), 1u);
    // A refused pattern keeps those lines.
    const std::size_t avant = jokers.DonneListeResultats()->size();
    jokers.ChangeMotTexte(U("*a"));
    EXPECT_TRUE(jokers.EstMotifInvalide());
    EXPECT_FALSE(jokers.CalculeResultats());
    EXPECT_EQ(jokers.DonneListeResultats()->size(), avant);
}

TEST_F(OuvragesReel, TheFamilyOfMaisonIsEmpty)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison, nullptr);
    CtrlFamille famille(nullptr, &panneau);
    famille.ChangeMot(maison.get(), UniChaine());
    EXPECT_EQ(famille.DonneNbResultats(), 0);
    ASSERT_TRUE(famille.CalculeResultats());
    EXPECT_TRUE(famille.DonneListesResultats()->empty());
    EXPECT_EQ(Utf8(famille.DonneTexteResultat(UniChaine(), false)).rfind("Aucune famille pour maison", 0), 0u);
}

// An index of our own over the lexicon's numbers: «ville» mentioned by the
// items 2 and 3 of «maison» and by «jardin».
TEST_F(OuvragesReel, SelectingAnAnalogyMarksItsSensesInBothSidePanes)
{
    auto ville = Cherche("ville");
    auto maison = Cherche("maison");
    auto jardin = Cherche("jardin");
    ASSERT_TRUE(ville && maison && jardin);
    bdx::EcrivainIndexAnalogies e;
    auto E = [](std::int32_t no, std::uint8_t type, std::uint16_t numero) {
        bdx::EntreeAnalogie x;
        x.monNoMot = static_cast<std::uint32_t>(no);
        x.monType = type;
        x.monNumero = numero;
        return x;
    };
    e.AjouteLexie(static_cast<std::uint32_t>(ville->noMot), 2, 0,
                  {E(maison->noMot, 1, 2), E(maison->noMot, 2, 3), E(jardin->noMot, 5, 1)});
    const fs::path chemin = fs::temp_directory_path() / ("analogies-ouvrages-" + std::to_string(::getpid()) + ".psi");
    e.EcrisFichier(chemin.string());
    {
        IndexAnalogies index(chemin.string());
        CtrlAnalogies analogies(nullptr, &panneau, &panneauLocutions);
        analogies.MetsDonneesAnalogies(&index);
        analogies.ChangeMot(ville.get(), UniChaine());
        EXPECT_EQ(analogies.DonneNbResultats(), 2);
        EXPECT_FALSE(analogies.DonneAOnomastique());
        ASSERT_TRUE(analogies.CalculeResultats());
        const CtrlDictionnaires::MotResultat* ligneMaison = nullptr;
        for (const auto* l : *analogies.DonneListeResultats())
            if (l->monMotResultat->noMot == maison->noMot) ligneMaison = l;
        ASSERT_NE(ligneMaison, nullptr);
        analogies.ChangeSelection(ligneMaison->monMotResultat, ligneMaison->monTexte);
        EXPECT_STREQ(panneau.DonneMotResultat().mot, "maison");
        ASSERT_NE(panneau.DonneGenerateur(), nullptr);
        const std::set<ElementCible> attendu = {ElementCible{1, 2}, ElementCible{1, 3}};
        EXPECT_EQ(panneau.DonneGenerateur()->mesElementsCibles, attendu);
        // The forms of the consulted word are highlighted there.
        std::set<std::string> formes;
        for (const FormeMarquee& f : panneau.DonneGenerateur()->DonneFormesMarquees()) {
            EXPECT_FALSE(f.masquee);
            formes.insert(Utf8(f.forme));
        }
        EXPECT_EQ(formes.count("villes"), 1u);
        EXPECT_EQ(panneauLocutions.DonneGenerateur(), panneau.DonneGenerateur());
    }
    fs::remove(chemin);
}

}  // namespace
