// The combinations work on combination files the tests write and on the
// words of the combinations engine's test doubles: the count and the map of
// the consulted word, the strengths, the order of the rows, the texts the
// tab shows, the other word's record, the states and the right pane's
// articles through the two side-pane controllers.
#include "dictionaries/window/CtrlCombinatoire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/constants/MotsDicos.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/EtatCombinatoire.h"
#include "dictionaries/window/EtatSynonymes.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "tests/dictionaries/window/CombinatoireEssai.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"
#include "tests/dictionaries/window/SourceCombinaisonsFactice.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

namespace {

using namespace ouvrages_essai;
using doubles_combi::DeMot;
using doubles_combi::MotFactice;
using doubles_combi::VersMot;
using ecrivain_combi::CombiEcrite;
using ecrivain_combi::N;

// These numbers are the keys that tie the fixture together: the constructor registers each word
// model under one, and N() names the same number when a combination is written. A combination
// using a number without a model would have no word behind it.
enum : std::uint32_t { kMaison = 1, kBlanche = 2, kGrande = 3, kAcheter = 4, kTerre = 5 };

// The article services of the window tests, with one locution of our own
// («grande maison») in the entry of «maison».
class ServicesLocutions : public ServicesEssai {
public:
    // The base class builds the whole generator first and this override adds to it, so words other
    // than «maison» keep exactly the articles of ServicesEssai.
    XMLGenerateurDefinitions* CreeGenerateurDefinitions(InterfaceAnalex& i, MotResultat& resultat, bool complet,
                                                        bool annexesDifferees, Tas* tas) override
    {
        XMLGenerateurDefinitions* g =
            ServicesEssai::CreeGenerateurDefinitions(i, resultat, complet, annexesDifferees, tas);
        // The comparison is on the exact spelling of the record, so «MAISON» or «Maison» gets no
        // added locution. The null test comes first because the next lines write into the
        // generator.
        if (g != nullptr && std::string(resultat.mot) == "maison") {
            auto* n = new XMLGenerateurDefinitions::Niveau();
            n->monTitre = U("grande maison");
            n->AjouteSousNiveau()->mesAtomes.push_back({{}, U("une demeure")});
            g->mesLocutions.push_back(n);
            // The locution is added after the base has finished its work, so the elements are
            // counted again with it included.
            g->CompteElements();
        }
        return g;
    }
};

// Each test follows the same order: write the combinations into e, consult a word, compute, then
// look combinations up by number. The first use of Ctrl() fixes the data, so anything pushed into
// e later is not seen.
class Combinatoire : public ::testing::Test {
protected:
    // Only word models and article entries are set up here, no combination; a test that needs some
    // calls EcritMaison or fills e itself. «cabane» has no model on purpose of the tests that
    // consult a word unknown to the engine, and «grande» has no article entry.
    Combinatoire()
    {
        doubles.mots.Modele(kMaison, 45, "maison");
        doubles.mots.Modele(kBlanche, 51, "blanche");
        doubles.mots.Modele(kGrande, 51, "grande");
        doubles.mots.Modele(kAcheter, 151, "acheter");
        doubles.mots.Modele(kTerre, 45, "terre");
        services.entrees["maison"] = {2, 0, 0, {}};
        services.entrees["blanche"] = {1, 0, 0, {}};
        services.entrees["acheter"] = {1, 0, 0, {}};
    }
    // The three combinations of «maison»: two epithets of equal score, a
    // verb whose object it is, of the largest score (2).
    void EcritMaison(int scoreEpithetes = 50, int scoreVerbe = 20)
    {
        // A combination is later looked up by its place in this list: 0 is «blanche», 1 is
        // «grande», 2 is «acheter». The 1 and -1 give the side of the linked word, hence the texts
        // «maison blanche» and «grande maison». With the default scores, the verb's 20 written
        // with a final 3 outweighs the epithets' 50: the tests find log(201) against log(51).
        e.combis.push_back(Combinaison(scoreEpithetes, N(kMaison, 0).Lie(combi2::R_Combi_Epit, 1, N(kBlanche, 1))));
        e.combis.push_back(Combinaison(scoreEpithetes, N(kMaison, 0).Lie(combi2::R_Combi_Epit, -1, N(kGrande, 1))));
        e.combis.push_back(Combinaison(scoreVerbe, N(kAcheter, 2).Lie(combi2::R_Combi_COD, 1, N(kMaison, 0)), 3));
    }
    // Builds everything on the first call and returns the same controller afterwards. Consulte and
    // Combis go through here too, so either of them also triggers the writing of the files.
    CtrlCombinatoire& Ctrl()
    {
        if (ouvrages == nullptr) {
            donnees = EcrisDonnees(e, dossier);
            auto s = std::make_unique<SourceFactice>(donnees.get(), doubles.mots);
            // The plain pointer is taken before the move, because s is empty afterwards. It serves
            // only to read nbCopies and stays null until Ctrl() has run once.
            source = s.get();
            ouvrages = std::make_unique<OuvragesCombinatoire>(&fen, std::move(s));
        }
        return *ouvrages->combinatoire;
    }
    // Every combination of the map with its group, in map order.
    std::vector<std::pair<combi2::FicheCombinaison*, const combi2::GroupeCombi*>> Combis()
    {
        // The bindings are references, so &groupe is the address of the key inside the
        // controller's map and not of a copy. It is good only as long as the map keeps that entry.
        // The list is empty until CalculeResultats has filled the map.
        std::vector<std::pair<combi2::FicheCombinaison*, const combi2::GroupeCombi*>> out;
        for (const auto& [sens, groupes] : Ctrl().DonnePrototypes().sens)
            for (const auto& [groupe, prototypes] : groupes)
                for (const combi2::Prototype& p : prototypes) out.emplace_back(p.combi, &groupe);
        return out;
    }
    // Searches by combination number, not by position in the map, since the map's order depends on
    // senses and groups. An unknown number gives two null pointers, which is why several tests
    // assert the first one before using it.
    std::pair<combi2::FicheCombinaison*, const combi2::GroupeCombi*> Combi(std::int32_t no)
    {
        for (const auto& c : Combis())
            if (c.first->monNoCombi == no) return c;
        return {nullptr, nullptr};
    }
    std::string Texte(combi2::FicheCombinaison* c)
    {
        UniChaine texte;
        // Starting from -1, a value no test expects, shows that DonneTexteEtForce really writes
        // the strength: Force(nullptr) must come back as 0, not as the starting value.
        float force = -1;
        Ctrl().DonneTexteEtForce(c, texte, force);
        return Utf8(texte);
    }
    float Force(combi2::FicheCombinaison* c)
    {
        UniChaine texte;
        float force = -1;
        Ctrl().DonneTexteEtForce(c, texte, force);
        return force;
    }
    void Consulte(const char* mot)
    {
        // The record lives only for the length of this call, yet the tests read DonneMotResultat()
        // later, so ChangeMot must not keep its address. Nothing is computed here; the map is
        // filled by CalculeResultats.
        const auto fiche = Fiche(mot);
        Ctrl().ChangeMot(&fiche, UniChaine());
    }

    // The order of these members matters. They are destroyed in reverse, so ouvrages goes first,
    // while the data, the window and the engine doubles it was built on still exist.
    doubles_combi::InstallationDoubles doubles;
    ServicesLocutions services;
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    outils_combi::DossierTemporaire dossier;
    ecrivain_combi::EcrivainFichiersCombi e;
    std::unique_ptr<combi2::DonneesCombi> donnees;
    SourceFactice* source = nullptr;
    std::unique_ptr<OuvragesCombinatoire> ouvrages;
};

TEST_F(Combinatoire, TitlesTypeAndHeadings)
{
    // Only zero takes the negative title and only one the singular; -1 falls in with the plural.
    const std::pair<int, const char*> cas[] = {
        {0, "Aucune cooccurrence"}, {1, "Cooccurrence"}, {2, "Cooccurrences"}, {-1, "Cooccurrences"}};
    for (const auto& [nb, titre] : cas) EXPECT_EQ(Utf8(Ctrl().DonneTitreResultats(nb)), titre) << nb;
    EXPECT_EQ(Ctrl().DonneTypeDictionnaire(), TexoDefs::kCombinatoire);
    Consulte("cabane");
    // With an empty text the heading names the consulted word with its category, in bold when the
    // flag is true, and is negative because the count is zero. A text that is given, as below, is
    // used as it stands whatever the count.
    EXPECT_EQ(Utf8(Ctrl().DonneTexteResultat(UniChaine(), true)), "Aucune cooccurrence pour <b>cabane</b> (n.f.)");
    EXPECT_EQ(Utf8(Ctrl().DonneTexteResultat(U("chat"), false)), "Cooccurrences de chat");
}

TEST_F(Combinatoire, AWordWithoutEngineWordHasNoCombination)
{
    // The files do hold combinations here, so the zero below comes from the word having no engine
    // word and not from empty data.
    EcritMaison();
    Consulte("cabane");
    EXPECT_EQ(Ctrl().DonneNbResultats(), 0);
    fen.appels.clear();
    ASSERT_TRUE(Ctrl().CalculeResultats());
    // The second call returns false because nothing asked for a new computation. The single
    // redisplay request checked next shows that it did not disturb the window either.
    EXPECT_FALSE(Ctrl().CalculeResultats());
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageDemandeReaffichage 5"});
    EXPECT_TRUE(Ctrl().DonnePrototypes().sens.empty());
    EXPECT_EQ(Ctrl().DonneMotCombi(), nullptr);
    EXPECT_EQ(Ctrl().DonneForceMax(), 0);
    EXPECT_EQ(source->nbCopies, 0);
    // Without a record the word is cleared.
    Ctrl().ChangeMot(nullptr, UniChaine());
    EXPECT_FALSE(Ctrl().DonneMotResultat().EstRempli());
    EXPECT_EQ(Ctrl().DonneNbResultats(), 0);
}

TEST_F(Combinatoire, TheCombinationsOfTheWordWithTheirStrengths)
{
    EcritMaison();
    // The controller is first built inside Consulte here, so the exact comparison below covers
    // both steps: building the works and changing the word send the window this one call together.
    fen.appels.clear();
    Consulte("maison");
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageInitialiseOptions 5"});
    EXPECT_EQ(Ctrl().DonneNbResultats(), 3);
    EXPECT_EQ(Utf8(Ctrl().DonneTexteResultat(UniChaine(), true)), "Cooccurrences de <b>maison</b> (n.f.)");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    // The consulted word copied once for the data.
    EXPECT_EQ(source->nbCopies, 1);
    ASSERT_NE(Ctrl().DonneMotCombi(), nullptr);
    EXPECT_EQ(DeMot(Ctrl().DonneMotCombi())->forme, "maison");
    // The maximum is kept as a logarithm of one plus the score: log(1 + 200) for the verb. Adding
    // one keeps a zero score at log(1) = 0 instead of minus infinity.
    EXPECT_FLOAT_EQ(Ctrl().DonneForceMax(), std::log(201.0f));
    ASSERT_EQ(Combis().size(), 3u);
    ASSERT_EQ(Ctrl().DonnePrototypes().sens.size(), 1u);
    const combi2::SensCombi& sens = Ctrl().DonnePrototypes().sens.begin()->first;
    // The figure in brackets is the number of combinations filed under the sense, here all three.
    EXPECT_EQ(Utf8(Ctrl().DonneTitreSens(sens)), "{1}Autres (3)");
    // The expected title is built from the group's own code and its size, so no label is fixed in
    // the test. The label's bytes are read as MacRoman; another coding would change its accented
    // letters.
    for (const auto& [sens, groupes] : Ctrl().DonnePrototypes().sens)
        for (const auto& [groupe, prototypes] : groupes)
            EXPECT_EQ(Utf8(Ctrl().DonneTitreGroupe(groupe)),
                      Utf8(UniChaine(combi2::TexteGroupe(groupe.code), UniChaine::kCodageMacRoman)) + " (" +
                          std::to_string(prototypes.size()) + ")");

    EXPECT_EQ(Texte(Combi(0).first), "maison blanche");
    EXPECT_EQ(Texte(Combi(1).first), "grande maison");
    // The strength shown is relative to the strongest combination of the word, which therefore
    // gets 1. The epithets get log(51) / log(201), about 0.74.
    EXPECT_FLOAT_EQ(Force(Combi(2).first), 1.0f);
    EXPECT_FLOAT_EQ(Force(Combi(0).first), std::log(51.0f) / std::log(201.0f));
    // No combination: no text, no strength.
    EXPECT_EQ(Texte(nullptr), "");
    EXPECT_EQ(Force(nullptr), 0);
}

TEST_F(Combinatoire, EveryFrequencyZeroGivesNoStrength)
{
    // With zero scores the maximum is log(1) = 0, and dividing by it would give 0 / 0, which is
    // not a number and equals nothing. The zero maximum has to be handled apart, and every
    // strength is then 0.
    EcritMaison(0, 0);
    Consulte("maison");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    ASSERT_EQ(Combis().size(), 3u);
    EXPECT_EQ(Ctrl().DonneForceMax(), 0);
    for (const auto& c : Combis()) EXPECT_EQ(Force(c.first), 0) << c.first->monNoCombi;
}

TEST_F(Combinatoire, SortingByStrengthThenText)
{
    EcritMaison();
    Consulte("maison");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    const auto blanche = Combi(0);
    const auto grande = Combi(1);
    const auto acheter = Combi(2);
    ASSERT_NE(acheter.first, nullptr);
    // Both groups are passed along because the text compared is the one shown within a group. In
    // the calls below criterion 5 sorts by strength and 4 by text; direction 1 is ascending and 2
    // descending.
    auto compare = [&](auto a, auto b, int critere, int sens) {
        return Ctrl().CompareCombis(a.first, b.first, critere, sens, a.second, b.second);
    };
    // Stronger first when descending, weaker first when ascending.
    EXPECT_EQ(compare(acheter, blanche, 5, 2), -1);
    EXPECT_EQ(compare(acheter, blanche, 5, 1), 1);
    // Equal strengths: ascending text order in both directions (the texts
    // of their groups, made for the comparison).
    const int egales = compare(blanche, grande, 5, 2);
    // Read only after the comparison above, since that is what fills monTexteAffiche.
    const std::string tb = Utf8(blanche.first->monTexteAffiche);
    const std::string tg = Utf8(grande.first->monTexteAffiche);
    ASSERT_NE(tb, tg);
    // The expected sign comes from ComparePourTri, so the test does not depend on how the two
    // texts are worded. The assertion before it rules out a tie, which this line would turn into
    // 1.
    const int ordre = ComparePourTri(blanche.first->monTexteAffiche, grande.first->monTexteAffiche) < 0 ? -1 : 1;
    EXPECT_EQ(egales, ordre) << tb << " / " << tg;
    EXPECT_EQ(compare(blanche, grande, 5, 1), ordre);
    // Swapping the two sides must flip the sign, or a sort using this comparison would have no
    // consistent order.
    EXPECT_EQ(compare(grande, blanche, 5, 2), -ordre);
    // By text: the direction reverses the order.
    EXPECT_EQ(compare(blanche, grande, 4, 1), ordre);
    EXPECT_EQ(compare(blanche, grande, 4, 2), -ordre);
    // A row compared with itself gives 0 even when descending; reversing the direction must not
    // turn equality into an order.
    EXPECT_EQ(compare(blanche, blanche, 4, 2), 0);
}

TEST_F(Combinatoire, RestoringAStateGivesBackTheCombinationWithoutComputing)
{
    EcritMaison();
    Consulte("maison");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    // The selection is set after consulting and computing, because a change of word puts it back
    // to 0, as checked further down.
    Ctrl().MetsNoCombiSelectionnee(2);
    fen.appels.clear();
    std::unique_ptr<EtatAbstrait> etat(Ctrl().CreeEtat());
    // The smart pointer stays the owner; this is only a typed view of the same state, and
    // RestaureEtat is given it below.
    auto* propre = dynamic_cast<EtatCombinatoire*>(etat.get());
    ASSERT_NE(propre, nullptr);
    EXPECT_EQ(propre->monNoCombiSelectionnee, 2);
    ASSERT_NE(propre->monMotResultat, nullptr);
    EXPECT_EQ(std::string(propre->monMotResultat->mot), "maison");
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageProduitEtat 5"});

    // Counting forgets the selection.
    Consulte("maison");
    EXPECT_EQ(Ctrl().DonneNoCombiSelectionnee(), 0);
    // The copies are noted before restoring so that an unchanged figure proves the engine word was
    // not fetched again.
    const int copies = source->nbCopies;
    fen.appels.clear();
    Ctrl().RestaureEtat(propre);
    EXPECT_EQ(Ctrl().DonneNoCombiSelectionnee(), 2);
    EXPECT_EQ(source->nbCopies, copies);
    // The selected number is back while the map is still empty. Finding the combination it stands
    // for takes a call to CalculeResultats first.
    EXPECT_TRUE(Ctrl().DonnePrototypes().sens.empty());
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageRetablitEtat 5"});

    // A state of another work restores nothing but tells the window.
    EtatSynonymes autre;
    fen.appels.clear();
    Ctrl().RestaureEtat(&autre);
    EXPECT_EQ(Ctrl().DonneNoCombiSelectionnee(), 2);
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageRetablitEtat 5"});
}

TEST_F(Combinatoire, TheOtherWordsRecord)
{
    EcritMaison();
    Consulte("maison");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    const auto blanche = Combi(0);
    ASSERT_NE(blanche.first, nullptr);
    EXPECT_EQ(Utf8(Ctrl().DonneTexteMotCooccurrent(blanche.first, blanche.second)), "blanche");
    UniChaine texte;
    // Set to the opposite of the expected answer, so the check below fails if CreeMotResultatCombi
    // leaves the flag untouched.
    bool locution = true;
    InterfaceAnalexAbs::MotResultat* r = Ctrl().CreeMotResultatCombi(blanche.first, texte, locution, blanche.second);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r->mot), "blanche");
    EXPECT_EQ(Utf8(texte), "blanche");
    EXPECT_FALSE(locution);
    // The record returned is the very one the controller holds. The caller must not delete it, and
    // must not use it once the controller has dropped it.
    EXPECT_EQ(Ctrl().DonneMotCooccurrent(), r);
    // The consulted word keeps its engine word.
    EXPECT_NE(Ctrl().DonneMotCombi(), nullptr);
    // Making a record for the other word must not touch the consulted one: its engine word and its
    // count of three stay.
    EXPECT_EQ(Ctrl().DonneNbResultats(), 3);
    InterfaceAnalexAbs::MotResultat* r2 = Ctrl().DonneMotResultatCooccurrent(blanche.first, blanche.second);
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(std::string(r2->mot), "blanche");
    // A new computation drops it with the pool its word lived in.
    Ctrl().MetsCalculRequis();
    ASSERT_TRUE(Ctrl().CalculeResultats());
    EXPECT_EQ(Ctrl().DonneMotCooccurrent(), nullptr);

    // No combination, no group: no record, and the one held is dropped.
    EXPECT_EQ(Ctrl().CreeMotResultatCombi(nullptr, texte, locution, blanche.second), nullptr);
    EXPECT_EQ(Ctrl().DonneMotCooccurrent(), nullptr);
    EXPECT_EQ(Ctrl().CreeMotResultatCombi(blanche.first, texte, locution, nullptr), nullptr);
    EXPECT_EQ(Utf8(Ctrl().DonneTexteMotCooccurrent(nullptr, blanche.second)), "");
}

// An other word that stands for a multi-word expression: its record comes
// from its form when the form holds a blank, none otherwise.
TEST_F(Combinatoire, AnOtherWordOfSeveralWords)
{
    // The trait is set on both words but only «grande» receives a form with blanks, so the two
    // differ just in what decides whether a record can be made.
    doubles.mots.modeles[kBlanche].traits.insert(CtrlCombinatoire::kTraitLocution);
    doubles.mots.modeles[kGrande].traits.insert(CtrlCombinatoire::kTraitLocution);
    doubles.mots.modeles[kGrande].forme = "de grande taille";
    EcritMaison();
    Consulte("maison");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    UniChaine texte;
    bool locution = true;
    const auto blanche = Combi(0);
    EXPECT_EQ(Ctrl().CreeMotResultatCombi(blanche.first, texte, locution, blanche.second), nullptr);
    // The flag is about the record made, not about the trait: «blanche» carries the trait, but no
    // record comes of it and the flag is false.
    EXPECT_FALSE(locution);
    const auto grande = Combi(1);
    InterfaceAnalexAbs::MotResultat* r = Ctrl().CreeMotResultatCombi(grande.first, texte, locution, grande.second);
    ASSERT_NE(r, nullptr);
    // The previous call left the flag false, so this one must have set it.
    EXPECT_TRUE(locution);
    EXPECT_EQ(std::string(r->mot), "de grande taille");
    // The consulted word keeps its word.
    EXPECT_EQ(std::string(Ctrl().DonneMotResultat().mot), "maison");
    EXPECT_NE(Ctrl().DonneMotCombi(), nullptr);
}

// A combination of the word with itself: its other word is the consulted
// word, which gives no record.
TEST_F(Combinatoire, TheConsultedWordAsOtherWordGivesNoRecord)
{
    // Both ends of the link are number 1, so whichever side is taken as the other word is «maison»
    // again. The second combination is the control: in the same data, «blanche» does give a
    // record.
    e.combis.push_back(Combinaison(50, N(kMaison, 0).Lie(combi2::R_Combi_ComplDuNom, 1, N(kMaison, 0))));
    e.combis.push_back(Combinaison(50, N(kMaison, 0).Lie(combi2::R_Combi_Epit, 1, N(kBlanche, 1))));
    Consulte("maison");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    const auto soi = Combi(0);
    ASSERT_NE(soi.first, nullptr);
    // It has an other word, «maison» itself.
    EXPECT_EQ(Utf8(Ctrl().DonneTexteMotCooccurrent(soi.first, soi.second)), "maison");
    EXPECT_EQ(Ctrl().DonneMotResultatCooccurrent(soi.first, soi.second), nullptr);
    const auto blanche = Combi(1);
    EXPECT_NE(Ctrl().DonneMotResultatCooccurrent(blanche.first, blanche.second), nullptr);
}

TEST_F(Combinatoire, TheSelectionTextTakesTheWordsCapitals)
{
    EcritMaison();
    Consulte("MAISON");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    UniChaine texte;
    // Without a combination the text is the consulted word, spelt as it was asked for.
    Ctrl().DonneTexteSelection(nullptr, texte);
    EXPECT_EQ(Utf8(texte), "MAISON");
    // The model takes the capitalised form so that «Maison» still finds its combinations, which
    // the count of three confirms. The combination's text must then begin with that capital.
    doubles.mots.modeles[kMaison].forme = "Maison";
    Consulte("Maison");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    ASSERT_EQ(Combis().size(), 3u);
    Ctrl().DonneTexteSelection(Combi(0).first, texte);
    EXPECT_EQ(Utf8(texte), "Maison blanche");
}

// The right pane: the locutions holding the combination's text, else the
// other word's definition; the examples article's title.
TEST_F(Combinatoire, TheRightPanesArticles)
{
    EcritMaison();
    Consulte("maison");
    ASSERT_TRUE(Ctrl().CalculeResultats());
    UniChaine xml, titre;
    const auto grande = Combi(1);
    // This text is exactly the title of the locution that ServicesLocutions adds to «maison»,
    // which sends the article to the locutions pane.
    ASSERT_EQ(Texte(grande.first), "grande maison");
    Ctrl().DonneArticleDefinitionCombi(grande.first, xml, titre, grande.second);
    EXPECT_NE(Utf8(xml).find("grande maison"), std::string::npos) << Utf8(xml);
    EXPECT_GT(ouvrages->panneauLocutions->DonneNbEntreesGenerees(), 0);
    // The title always comes from the pane that supplied the article: the locutions pane here, the
    // definitions pane for «blanche» below.
    EXPECT_EQ(Utf8(titre), Utf8(ouvrages->panneauLocutions->DonneTexteResultat(UniChaine(), true)));

    const auto blanche = Combi(0);
    // No locution of «maison» holds «maison blanche», so the article falls back to the definition
    // of the other word, and the definitions pane now has «blanche» as its word.
    Ctrl().DonneArticleDefinitionCombi(blanche.first, xml, titre, blanche.second);
    EXPECT_NE(Utf8(xml).find("sens 1 de blanche"), std::string::npos) << Utf8(xml);
    EXPECT_EQ(std::string(ouvrages->panneau->DonneMotResultat().mot), "blanche");
    EXPECT_EQ(Utf8(titre), Utf8(ouvrages->panneau->DonneTexteResultat(UniChaine(), true)));

    // No combination: the locutions of the empty text, then nothing more.
    xml = U("x");
    // xml was given a dummy text beforehand, so finding it empty shows that the method clears it
    // and does not merely leave it alone.
    Ctrl().DonneArticleDefinitionCombi(nullptr, xml, titre, nullptr);
    EXPECT_TRUE(xml.EstVide());

    Ctrl().DonneArticleExemplesCombi(blanche.first, xml, titre);
    EXPECT_EQ(Utf8(titre), "Exemples de la cooccurrence");
}

TEST_F(Combinatoire, AClickedLinkGoesToTheSidePaneDefinitions)
{
    EcritMaison();
    Consulte("maison");
    services.entrees["cabane"] = {2, 0, 0, {}};
    UniChaine xml, titre;
    // Following the link changes the word of the side pane to «cabane»; the article and its title
    // are then that pane's own.
    ASSERT_TRUE(Ctrl().DonneArticleMotClique(U("voirmot_12_cabane"), xml, titre));
    EXPECT_NE(Utf8(xml).find("sens 2 de cabane"), std::string::npos) << Utf8(xml);
    EXPECT_EQ(std::string(ouvrages->panneau->DonneMotResultat().mot), "cabane");
    EXPECT_EQ(Utf8(titre), Utf8(ouvrages->panneau->DonneTexteResultat(UniChaine(), true)));
    // A link the definitions do not follow: nothing.
    xml = UniChaine();
    // A refused link returns false and writes no article. The text was emptied just before, so
    // anything written would show.
    EXPECT_FALSE(Ctrl().DonneArticleMotClique(U("fleche_3"), xml, titre));
    EXPECT_TRUE(xml.EstVide());
}

}  // namespace
