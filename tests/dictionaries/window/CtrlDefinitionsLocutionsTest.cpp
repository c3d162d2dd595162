// The definitions and locutions works: one generator for both, borrowed by
// the locutions and never freed by them, the side panes, the headings, the
// counts, the states and the links of the definitions article.
#include "dictionaries/window/CtrlDefinitionsLocutions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/window/EtatDefinitionsLocutions.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"
#include "tests/dictionaries/window/OuvragesArticlesEssai.h"

namespace {

using namespace ouvrages_essai;

// The works are declared last, so they are destroyed first: their controllers and generators go
// while the services that count them, the window and the application still exist. A member added
// here that the works rely on must stand above them.
class DefinitionsLocutions : public ::testing::Test {
protected:
    // The first three numbers of an entry are its definitions, its locutions and its faulty
    // locutions. So "maison" gives 3 definitions and 2 + 1 = 3 locutions, "cabane" gives 2 and 0,
    // and "rien" is a known word with nothing to show, which is not the same case as having no
    // word.
    void SetUp() override
    {
        services.entrees["maison"] = {3, 2, 1, {}};
        services.entrees["cabane"] = {2, 0, 0, {}};
        services.entrees["rien"] = {0, 0, 0, {}};
    }
    ServicesEssai services;
    FenOuvragesEnregistreuse fen;
    AppliEnregistreuse appli;
    OuvragesArticles ouvrages{&fen};
};

TEST_F(DefinitionsLocutions, TitlesOfBothModes)
{
    struct Cas {
        CtrlDefinitionsLocutions* ctrl;
        int nb;
        const char* titre;
    };
    // Zero and one have wordings of their own and other counts take the plural. The count -1
    // stands for no count at all and also gives the plural, which makes it usable as the name of
    // the work.
    const Cas cas[] = {
        {ouvrages.definitions, 0, "Aucune définition"}, {ouvrages.definitions, 1, "Définition"},
        {ouvrages.definitions, 2, "Définitions"},       {ouvrages.definitions, -1, "Définitions"},
        {ouvrages.locutions, 0, "Aucune locution"},     {ouvrages.locutions, 1, "Locution"},
        {ouvrages.locutions, 5, "Locutions"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Utf8(c.ctrl->DonneTitreResultats(c.nb)), c.titre) << c.nb;
    // The list of works names them by their title for -1.
    EXPECT_EQ(Utf8(ouvrages.DonneTitreOuvrage(TexoDefs::kLocutions)), "Locutions");
}

TEST_F(DefinitionsLocutions, OneGeneratorServesBothWorksAndCounts)
{
    const auto maison = Fiche("maison", 12);
    // The definitions come first because they own the generator: the locutions then find one ready
    // to borrow.
    ouvrages.definitions->ChangeMot(&maison, UniChaine());
    ouvrages.locutions->ChangeMot(&maison, UniChaine());
    EXPECT_EQ(services.nbCrees, 1);  // the locutions made none
    EXPECT_TRUE(services.dernierComplet);
    ASSERT_NE(ouvrages.definitions->DonneGenerateur(), nullptr);
    EXPECT_EQ(ouvrages.locutions->DonneGenerateur(), ouvrages.definitions->DonneGenerateur());
    // The two counts of 3 have different sources. Here it is the three senses, while the locutions
    // below add 2 ordinary ones and 1 faulty one.
    EXPECT_EQ(ouvrages.definitions->DonneNbResultats(), 3);
    // Two locutions and one faulty one.
    EXPECT_EQ(ouvrages.locutions->DonneNbResultats(), 3);
    // The definitions controller also counts the other work's results, from the same generator.
    EXPECT_EQ(ouvrages.definitions->DonneCompteLocutions(), 3);

    // CalculeResultats returns true when it really computed. The first call completes the
    // generator once and lifts the requirement, so the second call below returns false and the
    // article stays as it was.
    EXPECT_TRUE(ouvrages.definitions->CalculeResultats());
    EXPECT_EQ(services.nbCompletes, 1);
    const std::string article = Utf8(ouvrages.definitions->DonneTexteArticle());
    EXPECT_NE(article.find("sens 2 de maison"), std::string::npos) << article;
    EXPECT_FALSE(ouvrages.definitions->CalculeResultats());  // nothing required any more
    // The requirement belongs to the controller, not to the shared generator: the definitions'
    // computation has not used up that of the locutions.
    EXPECT_TRUE(ouvrages.locutions->CalculeResultats());
    EXPECT_NE(Utf8(ouvrages.locutions->DonneTexteArticle()).find("locution 2"), std::string::npos);
}

// The article shows the illustrations' pictures, and links them to their
// plates, only while the visual dictionary's module is there: asked at each
// computation, so the module switch is followed.
TEST_F(DefinitionsLocutions, IllustrationsAreShownWhileTheVisualModuleIsThere)
{
    panorel::essai::DossierPanorel dossier;
    const auto e = panorel::essai::JeuEssai();
    dossier.EcrisBase(e.Base());
    dossier.EcrisModule(e.Module());
    // The factory below captures these sources by value, so it can build a fresh reader of the
    // same folder whenever it is called.
    const panorel::SourcesPanorel sources = dossier.Sources();
    const auto maison = Fiche("maison", 12);
    struct Cas {
        bool donnees, moduleAbsent, attendu;
    };
    // The pictures need both conditions: no data gives false, data with its module gives true, and
    // the same data with the module forced absent gives false again. The last row follows a true
    // one, so an answer kept from the earlier computation would show.
    for (const Cas c : {Cas{false, false, false}, Cas{true, false, true}, Cas{true, true, false}}) {
        panorel::ModuleForceAbsent = c.moduleAbsent;
        if (c.donnees)
            panorel::InstalleFabriqueDonneesPanorel(
                [sources] { return std::make_unique<panorel::DonneesPanorelFormatElvorin>(sources); });
        else
            panorel::InstalleFabriqueDonneesPanorel({});
        // The data held from the previous row is let go once the new factory is in place, so that
        // a row is not judged on the data of the one before.
        panorel::LibereDonneesPanorel();
        ouvrages.definitions->ChangeMot(&maison, UniChaine());
        ASSERT_TRUE(ouvrages.definitions->CalculeResultats());
        ASSERT_NE(ouvrages.definitions->DonneGenerateur(), nullptr);
        EXPECT_EQ(ouvrages.definitions->DonneGenerateur()->monIllustrationsDisponibles, c.attendu)
            << c.donnees << c.moduleAbsent;
        // Without a word the controller drops its generator, so the next row starts with a new one
        // and its flag cannot be a leftover.
        ouvrages.definitions->ChangeMot(nullptr, UniChaine());
    }
    // The switch, the factory and the data are shared by the whole program, not held by the
    // fixture, so they are put back for the tests that follow.
    panorel::ModuleForceAbsent = false;
    panorel::InstalleFabriqueDonneesPanorel({});
    panorel::LibereDonneesPanorel();
}

TEST_F(DefinitionsLocutions, HeadingsWithAndWithoutAWord)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.definitions->ChangeMot(&maison, UniChaine());
    ouvrages.locutions->ChangeMot(&maison, UniChaine());
    // A text passed in wins over the consulted word: the record is "maison", yet the heading
    // speaks of "chat".
    EXPECT_EQ(Utf8(ouvrages.locutions->DonneTexteResultat(U("chat"), false)), "Locutions avec chat");
    EXPECT_EQ(Utf8(ouvrages.definitions->DonneTexteResultat(U("chat"), false)), "Définition de chat");
    // Without a record of its own, the line is the generator's headword and
    // label (the borrowed one here).
    ouvrages.locutions->ChangeMot(nullptr, UniChaine());
    // With an empty text the heading falls back on the headword. The second argument puts the
    // headword alone in bold and leaves the label outside the tags.
    EXPECT_EQ(Utf8(ouvrages.locutions->DonneTexteResultat(UniChaine(), true)), "Locutions avec <b>maison</b> (n.f.)");
    EXPECT_EQ(Utf8(ouvrages.locutions->DonneTexteResultat(UniChaine(), false)), "Locutions avec maison (n.f.)");
    // These two variants drop the introductory words and keep the word itself: "Définition de
    // chat" becomes "chat", and "Locutions avec maison (n.f.)" becomes "maison (n.f.)". The
    // locutions still have no record of their own here and go on reading the borrowed generator.
    for (const char* variante : {"diaporama", "devinermot"}) {
        ouvrages.definitions->ChangeVarianteXSL(U(variante));
        ouvrages.locutions->ChangeVarianteXSL(U(variante));
        EXPECT_EQ(Utf8(ouvrages.definitions->DonneTexteResultat(U("chat"), false)), "chat") << variante;
        EXPECT_EQ(Utf8(ouvrages.locutions->DonneTexteResultat(UniChaine(), false)), "maison (n.f.)") << variante;
    }
}

TEST_F(DefinitionsLocutions, AWordWithoutDefinitionCountsNone)
{
    const auto rien = Fiche("rien");
    ouvrages.definitions->ChangeMot(&rien, UniChaine());
    EXPECT_EQ(ouvrages.definitions->DonneNbResultats(), 0);
    // Comparing rfind from position 0 with 0 tests the start of the heading, so whatever follows
    // "Aucune définition" is left open.
    EXPECT_EQ(Utf8(ouvrages.definitions->DonneTexteResultat(UniChaine(), false)).rfind("Aucune définition", 0), 0u);
    // No record: no generator, every count 0 and an empty article.
    ouvrages.definitions->ChangeMot(nullptr, UniChaine());
    EXPECT_EQ(ouvrages.definitions->DonneGenerateur(), nullptr);
    EXPECT_EQ(ouvrages.definitions->DonneNbResultats(), 0);
    // The absence of a word does not block the computation: it runs, returns true and leaves an
    // empty article, so a caller need not treat this case apart.
    EXPECT_TRUE(ouvrages.definitions->CalculeResultats());
    EXPECT_TRUE(ouvrages.definitions->DonneTexteArticle().EstVide());
}

TEST_F(DefinitionsLocutions, TheWordGuessingVariantMasksTheWordsForms)
{
    const auto maison = Fiche("maison", 12);
    // The variant is set before the word, and the computation must still find it: changing the
    // word does not put the variant back to the plain one.
    ouvrages.definitions->ChangeVarianteXSL(U("devinermot"));
    ouvrages.definitions->ChangeMot(&maison, UniChaine());
    ASSERT_TRUE(ouvrages.definitions->CalculeResultats());
    const auto& formes = ouvrages.definitions->DonneGenerateur()->DonneFormesMarquees();
    // The list is checked for content first, since the loop below would pass on an empty one and
    // front() needs an element.
    ASSERT_FALSE(formes.empty());
    for (const FormeMarquee& f : formes) EXPECT_TRUE(f.masquee) << Utf8(f.forme);
    EXPECT_EQ(Utf8(formes.front().forme), "maison");
    // An article that names the word would give the answer away. The plain article has such a text
    // for its senses, as "sens 2 de maison" in the counting test, so its absence here shows that
    // the mask reached the text.
    EXPECT_EQ(ouvrages.definitions->DonneTexteArticle().Vue().find(u"sens 1 de maison"), std::u16string_view::npos);
    // In the plain variant nothing is masked.
    ouvrages.definitions->ChangeVarianteXSL(UniChaine());
    // The word has not changed since the last computation. The change of variant is enough to
    // require another, and it clears the marked forms on the way.
    ASSERT_TRUE(ouvrages.definitions->CalculeResultats());
    EXPECT_TRUE(ouvrages.definitions->DonneGenerateur()->DonneFormesMarquees().empty());
}

TEST_F(DefinitionsLocutions, TheSidePaneIsSecondaryNeverListedAndWritesAtPositionOne)
{
    // Both side panes answer with the secondary type, even the one for the locutions, so the type
    // alone does not tell them apart. The genre, 1 against 0, separates a pane from a listed work.
    EXPECT_EQ(ouvrages.panneau->DonneTypeDictionnaire(), TexoDefs::kDefinitionsSecondaires);
    EXPECT_EQ(ouvrages.panneauLocutions->DonneTypeDictionnaire(), TexoDefs::kDefinitionsSecondaires);
    EXPECT_EQ(ouvrages.panneau->DonneGenreOuvrage(), 1);
    EXPECT_EQ(ouvrages.definitions->DonneGenreOuvrage(), 0);
    EXPECT_EQ(ouvrages.definitions->DonneTypeDictionnaire(), TexoDefs::kDefinitions);
    EXPECT_EQ(ouvrages.locutions->DonneTypeDictionnaire(), TexoDefs::kLocutions);

    const auto maison = Fiche("maison", 12);
    ouvrages.definitions->ChangeMot(&maison, UniChaine());
    ouvrages.panneau->ChangeMot(&maison, UniChaine());
    // The pane makes a generator of its own, and asks for it without the complete content that the
    // main work requests.
    EXPECT_FALSE(services.dernierComplet);  // no etymology in a side pane
    ASSERT_TRUE(ouvrages.definitions->CalculeResultats());
    ASSERT_TRUE(ouvrages.panneau->CalculeResultats());
    const std::string principal = Utf8(ouvrages.definitions->DonneTexteArticle());
    const std::string cote = Utf8(ouvrages.panneau->DonneTexteArticle());
    EXPECT_NE(principal, cote);
    // The same word gives two different articles because the position is written into the text
    // itself, "secondaire" for the pane and "principal" for the work.
    EXPECT_NE(cote.find("position=\"secondaire\""), std::string::npos) << cote.substr(0, 300);
    EXPECT_NE(principal.find("position=\"principal\""), std::string::npos) << principal.substr(0, 300);
    // A side pane tells the window nothing when its word changes.
    fen.appels.clear();
    // The calls were cleared just above, so what the loop reads comes from this change of word
    // alone. Other calls to the window are allowed; the one that sets up its options is not.
    ouvrages.panneau->ChangeMot(&maison, UniChaine());
    for (const std::string& a : fen.appels) EXPECT_EQ(a.find("OuvrageInitialiseOptions"), std::string::npos) << a;
}

// A borrowed generator is never freed by its borrower, and a master that
// rebuilt its generator is borrowed again before each use.
TEST_F(DefinitionsLocutions, TheBorrowerFollowsTheMastersRebuiltGeneratorAndNeverFreesIt)
{
    const auto maison = Fiche("maison", 12);
    const auto cabane = Fiche("cabane", 13);
    // These two controllers stand outside the fixture's works, so the test can delete them one at
    // a time and count the generators destroyed at each step.
    auto maitre = std::make_unique<CtrlDefinitionsLocutions>(nullptr, TexoDefs::kDefinitions, nullptr);
    auto emprunteur =
        std::make_unique<CtrlDefinitionsLocutions>(nullptr, maitre.get(), TexoDefs::kLocutions, maitre.get());
    maitre->ChangeMot(&maison, UniChaine());
    emprunteur->ChangeMot(&maison, UniChaine());
    ASSERT_TRUE(emprunteur->CalculeResultats());
    EXPECT_NE(Utf8(emprunteur->DonneTexteArticle()).find("locution 1"), std::string::npos);

    // The master's generator deleted and another made in its place.
    maitre->ChangeMot(&cabane, UniChaine());
    EXPECT_EQ(services.nbDetruits, 1);
    // The borrower has to fetch the master's present generator before it counts. Working from the
    // address it used earlier would read a deleted object, whereas the 2 below is the count of
    // "cabane".
    emprunteur->CompteTypes();
    EXPECT_EQ(emprunteur->DonneCompteDefinitions(), 2);  // cabane's
    EXPECT_EQ(emprunteur->DonneNbResultats(), 0);        // no locution
    // The borrower's own word has not changed, so the recomputation is asked for by hand.
    emprunteur->MetsCalculRequis();
    ASSERT_TRUE(emprunteur->CalculeResultats());
    EXPECT_EQ(emprunteur->DonneGenerateur(), maitre->DonneGenerateur());
    EXPECT_EQ(emprunteur->DonneTexteArticle().Vue().find(u"locution 1"), std::u16string_view::npos);
    EXPECT_EQ(emprunteur->DonneNbEntreesGenerees(), 0);
    // The form is set through the borrower but lands in the shared generator: the options are then
    // read back through the master.
    emprunteur->MetsFormeSurlignee(U("cabane"), 0, true);
    EXPECT_EQ(maitre->DonneGenerateur()->DonneOptionsComparaison(), 0xB);

    // Deleting the borrower leaves the master's generator.
    emprunteur.reset();
    EXPECT_EQ(services.nbDetruits, 1);
    ASSERT_NE(maitre->DonneGenerateur(), nullptr);
    maitre->MetsCalculRequis();
    EXPECT_TRUE(maitre->CalculeResultats());
    // The owner deletes its generator with itself, which brings the count to 2: one for "maison",
    // one for "cabane".
    maitre.reset();
    EXPECT_EQ(services.nbDetruits, 2);
}

TEST_F(DefinitionsLocutions, ASelectionIsTheTargetLocutionAndAStateRestoresIt)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.definitions->ChangeMot(&maison, UniChaine());
    ouvrages.locutions->ChangeMot(&maison, UniChaine());
    // The state is filled by hand, as a click on the second locution might leave it: the selected
    // text, its target in the generator and the highlighted word.
    EtatDefinitionsLocutions etat;
    etat.mesTextes[0] = U("locution 2");
    etat.maSelectionGenerateur = {ElementCible{3, 1}};
    etat.mesMotsSurlignes = {0};
    fen.appels.clear();
    ouvrages.locutions->RestaureEtat(&etat);
    // The window receives the very state that was restored, compared by address, so that it can
    // take its own view data from it.
    EXPECT_EQ(fen.dernierEtat, &etat);
    ASSERT_TRUE(ouvrages.locutions->CalculeResultats());
    // The target locution comes first in the article's order of marks.
    EXPECT_NE(Utf8(ouvrages.locutions->DonneTexteArticle()).find("locution 2"), std::string::npos);
    // A state of another work leaves everything but tells the window.
    EtatAbstrait autre;
    // The computation above had lifted the requirement. This restore sets it again, although the
    // state is of a class the controller takes nothing from.
    ouvrages.locutions->RestaureEtat(&autre);
    EXPECT_EQ(fen.dernierEtat, &autre);
    EXPECT_TRUE(ouvrages.locutions->EstCalculRequis());
    // The state of the work: its own class, the window adds its view data.
    std::unique_ptr<EtatAbstrait> cree(ouvrages.definitions->CreeEtat());
    ASSERT_NE(dynamic_cast<EtatDefinitionsLocutions*>(cree.get()), nullptr);
    EXPECT_EQ(Utf8(cree->monMot), "maison");
    EXPECT_EQ(fen.appels.back(), "OuvrageProduitEtat 1");
}

TEST_F(DefinitionsLocutions, TheHighlightedFormAndTheHomographsBlock)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.definitions->ChangeMot(&maison, UniChaine());
    ouvrages.definitions->MetsFormeSurlignee(U("maison"), 0, true);
    ASSERT_TRUE(ouvrages.definitions->CalculeResultats());
    // The count is that of the marked occurrences: "maison" has 3 senses and its form appears once
    // in each, hence 3.
    EXPECT_EQ(ouvrages.definitions->DonneNbEntreesGenerees(), 3);  // once in each sense
    EXPECT_EQ(ouvrages.definitions->DonneGenerateur()->DonneOptionsComparaison(), 0xB);
    // The homographs block only in mode 2, with a word.
    EXPECT_EQ(Utf8(ouvrages.definitions->DonneTexteComplementaire(2)),
              Utf8(ouvrages.definitions->DonneGenerateur()->DonneHomographes()));
    EXPECT_TRUE(ouvrages.definitions->DonneTexteComplementaire(1).EstVide());
    // Without a word there is no generator to ask. The block and the number of entries must then
    // come out empty and 0 instead of going through a null pointer.
    ouvrages.definitions->ChangeMot(nullptr, UniChaine());
    EXPECT_TRUE(ouvrages.definitions->DonneTexteComplementaire(2).EstVide());
    EXPECT_EQ(ouvrages.definitions->DonneNbEntreesGenerees(), 0);
}

TEST_F(DefinitionsLocutions, TheDisclosureToolTipsComeFromTheApplicationsTable)
{
    // The test application answers "commande" and the number it was asked for, which makes the
    // index visible: 15 and 14 for the definitions, 19 and 18 for the locutions, the higher one
    // for true.
    EXPECT_EQ(Utf8(ouvrages.definitions->DonneBulleDevoileur(true)), "commande 15");
    EXPECT_EQ(Utf8(ouvrages.definitions->DonneBulleDevoileur(false)), "commande 14");
    EXPECT_EQ(Utf8(ouvrages.locutions->DonneBulleDevoileur(true)), "commande 19");
    EXPECT_EQ(Utf8(ouvrages.locutions->DonneBulleDevoileur(false)), "commande 18");
}

TEST_F(DefinitionsLocutions, ASidePaneShowsAWordGivenByItsTextAndNumber)
{
    const auto maison = Fiche("maison", 12);
    // The text and the number choose the word, not the record passed before them: the pane ends on
    // "cabane" with its 2 definitions, while the record is that of "maison".
    ouvrages.panneau->AfficheDefinitionMot(&maison, U("cabane"), 13);
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "cabane");
    EXPECT_EQ(ouvrages.panneau->DonneNbResultats(), 2);
    // The word is set and counted, but the article is left for a later CalculeResultats.
    EXPECT_TRUE(ouvrages.panneau->EstCalculRequis());
    // Not for a listed controller, nor a side pane with a master.
    ouvrages.definitions->AfficheDefinitionMot(&maison, U("cabane"), 13);
    // The refusal is silent: the controller keeps the empty record it had, with no error to the
    // caller.
    EXPECT_EQ(std::string(ouvrages.definitions->DonneMotResultat().mot), "");
    ouvrages.panneauLocutions->AfficheDefinitionMot(&maison, U("cabane"), 13);
    EXPECT_EQ(std::string(ouvrages.panneauLocutions->DonneMotResultat().mot), "");
    // No word: the pane shows none.
    ouvrages.panneau->AfficheDefinitionMot(&maison, UniChaine(), 0);
    EXPECT_FALSE(ouvrages.panneau->DonneMotResultat().EstRempli());
    EXPECT_EQ(ouvrages.panneau->DonneNbResultats(), 0);
}

TEST_F(DefinitionsLocutions, LinksOfTheDefinitionsArticle)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.definitions->ChangeMot(&maison, UniChaine());
    struct Cas {
        const char* lien;
        bool resultat;
        const char* appel;  // the application's last request, "" for none
    };
    // The number after AfficheEtatDictionnaires is the work asked for: "voirmot_def" opens 1 and
    // "voirmot" opens 0. The word is all that follows the number, so the underscores of
    // "pomme_de_terre" stay, while %20 is decoded to a space. A link without a word of its own, as
    // "illus_5", carries the consulted word.
    const Cas cas[] = {
        {"fleche_3", false, ""},
        {"precisions", true, ""},
        {"dicoperso_7_maisonnette", true, "AjouteMotAuDicoPerso maisonnette 4"},
        {"conjugueur", true, "AfficheEtatDictionnaires 13 "},
        {"historique", true, "AfficheEtatDictionnaires 9 "},
        {"synonyme", true, "AfficheEtatDictionnaires 2 "},
        {"analogie", true, "AfficheEtatDictionnaires 7 "},
        {"locutions_fautives", true, "AfficheEtatDictionnaires 4 maison"},
        {"voirmot_def_13_cabane", true, "AfficheEtatDictionnaires 1 cabane"},
        {"voirmot_13_cabane", true, "AfficheEtatDictionnaires 0 cabane"},
        {"voirmot_13_pomme_de_terre", true, "AfficheEtatDictionnaires 0 pomme_de_terre"},
        {"voirmot_def_13_pomme%20de%20terre", true, "AfficheEtatDictionnaires 1 pomme de terre"},
        {"illus_5", true, "AfficheEtatDictionnaires 12 maison"},
        // Known kinds lacking their word or number change nothing.
        {"dicoperso_7", false, ""},
        {"voirmot_def", false, ""},
        {"abrev_", false, ""},
        {"illus_", false, ""},
    };
    for (const Cas& c : cas) {
        // One application serves all the rows, so its record is emptied each time; otherwise a
        // link that asks for nothing would show the request of the row before.
        appli.appels.clear();
        EXPECT_EQ(ouvrages.definitions->TraiteLien(U(c.lien)), c.resultat) << c.lien;
        EXPECT_EQ(appli.appels.empty() ? std::string() : appli.appels.back(), c.appel) << c.lien;
    }
    // The locutions leave the arrow links to their caller too.
    EXPECT_FALSE(ouvrages.locutions->TraiteLien(U("fleche_1")));
    // Another kind goes to the base: a plain word is consulted.
    appli.appels.clear();
    // The base consults the text in this same controller, so the word changes here without a
    // request to the application.
    EXPECT_TRUE(ouvrages.definitions->TraiteLien(U("cabane")));
    EXPECT_EQ(std::string(ouvrages.definitions->DonneMotResultat().mot), "cabane");
}

TEST_F(DefinitionsLocutions, TheFaultyLocutionsLinkAsksForAStateOfTheLocutionsWork)
{
    const auto maison = Fiche("maison", 12);
    ouvrages.definitions->ChangeMot(&maison, UniChaine());
    // The application keeps the state it shows; check its fields there.
    struct AppliEtat : AppliEnregistreuse {
        void AfficheEtatDictionnaires(EtatAbstrait* etat) override
        {
            AppliEnregistreuse::AfficheEtatDictionnaires(etat);
            if (auto* e = dynamic_cast<EtatDefinitionsLocutions*>(etat); e != nullptr) {
                voir = e->monVoirLocutionsFautives;
                section = Utf8(e->monTexteSupplementaire);
                // The value -1 marks a state without a record, which cannot be taken for the
                // number compared at the end.
                noMot = e->monMotResultat != nullptr ? e->monMotResultat->noMot : -1;
            }
        }
        bool voir = false;
        std::string section;
        int noMot = -1;
    } etats;
    ASSERT_TRUE(ouvrages.definitions->TraiteLien(U("locutions_fautives")));
    EXPECT_TRUE(etats.voir);
    EXPECT_EQ(etats.section, "LocutionsFautives");
    // The state carries the record of the word consulted in the definitions, so the other work
    // opens on the same word.
    EXPECT_EQ(etats.noMot, ouvrages.definitions->DonneMotResultat().noMot);
}

// A secondary controller shows a record of work 0 or 1 itself; others go
// to the application.
TEST_F(DefinitionsLocutions, ASidePaneOpensAWordItselfOthersAskTheApplication)
{
    const auto cabane = Fiche("cabane", 13);
    // The work asked for is the definitions, which the pane can show itself, so the application
    // hears nothing.
    ouvrages.panneau->OuvreOuvrage(TexoDefs::kDefinitions, U("cabane"), &cabane);
    EXPECT_EQ(std::string(ouvrages.panneau->DonneMotResultat().mot), "cabane");
    // Unlike AfficheDefinitionMot, this path also computes the article before it returns.
    EXPECT_FALSE(ouvrages.panneau->EstCalculRequis());
    EXPECT_TRUE(appli.appels.empty());
    // The synonyms are beyond what the pane can show, and the same record now goes out as a single
    // request for work 2.
    ouvrages.panneau->OuvreOuvrage(TexoDefs::kSynonymes, U("cabane"), &cabane);
    ASSERT_EQ(appli.appels.size(), 1u);
    EXPECT_EQ(appli.appels.back(), "AfficheEtatDictionnaires 2 cabane");
}

}  // namespace
