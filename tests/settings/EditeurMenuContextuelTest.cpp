/*
 * Exercises the editor of the contextual menu through the preferences window: entries move between
 * the main, dictionaries and guides tables by button or by dragging, then the result is previewed
 * and saved. The tables hold entry ids. A general entry stays in the main table, while the others
 * belong to one submenu table, to which they can return. A drag takes two calls: ecrisRangees
 * packs the chosen rows, then accepteDepot unpacks them at the target. A confirmed edit reaches
 * both the preferences object and the menu file.
 */
#include <gtest/gtest.h>

#include "settings/FenPreferences.h"
#include "settings/ItemMenuContextuel.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/settings/ConfigurationTemporaire.h"

namespace {

// Builds a window on folders of its own. The profile, the store and the window are created in the
// constructor's body, when the members that redirect the environment variables are already in
// place.
class Editeur {
public:
    Editeur()
    {
        monProfil = std::make_unique<Profil>();
        monPrefs = std::make_unique<PrefsMacCocoa>("ca.quorel.EssaiMenu", monConfig.DossierPreferences(),
                                                   monSupport.Chemin() + "/sys");
        maFen = std::make_unique<FenPreferences>(*monPrefs, *monProfil);
    }
    FenPreferences& Fen() { return *maFen; }
    PrefsMacCocoa& Prefs() { return *monPrefs; }
    std::string FichierMenu() const { return monConfig.LisConfig(); }

private:
    ConfigurationTemporaire monConfig;
    outils_fichiers::DossierTemporaire monSupport;
    outils_fichiers::VariableTemporaire maVariable{"XDG_DATA_HOME", monSupport.Chemin().c_str()};
    // Declared after the folders and variables, with the window last: members are destroyed from
    // the last to the first, so the window goes before the store and the profile it was given by
    // reference.
    std::unique_ptr<Profil> monProfil;
    std::unique_ptr<PrefsMacCocoa> monPrefs;
    std::unique_ptr<FenPreferences> maFen;
};

std::vector<std::string> Titres(const std::vector<EntreeApercu>& entrees)
{
    std::vector<std::string> titres;
    for (const auto& e : entrees) titres.push_back(e.titre);
    return titres;
}

}  // namespace

TEST(ItemMenuContextuel, EqualityGoesByTitleAndIconAndSurvivesTheDragArchive)
{
    const auto items = CreeItemsMenuContextuel();
    ASSERT_EQ(items.size(), 26u);
    EXPECT_FALSE(items.at(23) == items.at(25));  // "Historique" twice, two icons
    EXPECT_EQ(items.at(23).nom(), items.at(25).nom());
    EXPECT_EQ(items.at(2).nom(), "Définitions");
    EXPECT_TRUE(items.at(1).general());
    EXPECT_TRUE(items.at(12).general());
    EXPECT_FALSE(items.at(12).dictionnaires());
    EXPECT_EQ(items.at(4).menuAvecPrefixe(""), "Synonymes");
    EXPECT_EQ(items.at(4).menuAvecPrefixe("Elvorin - "), "Elvorin - Synonymes");

    // One entry whose title exists twice and one general entry: a round trip that lost the icon,
    // the number or the general mark would show.
    const std::vector<ItemMenuContextuel> glisses = {items.at(23), items.at(12)};
    const auto decodes = DesarchiveItemsMenuContextuel(ArchiveItemsMenuContextuel(glisses));
    ASSERT_TRUE(decodes.has_value());
    ASSERT_EQ(decodes->size(), 2u);
    EXPECT_TRUE((*decodes)[0] == items.at(23));
    EXPECT_EQ((*decodes)[0].valeur(), 23);
    EXPECT_TRUE((*decodes)[1].general());
    EXPECT_FALSE(DesarchiveItemsMenuContextuel({'x'}).has_value());
    // 511 does not fit the one-byte value, which ends up as 255.
    EXPECT_EQ(ItemMenuContextuel("a", "b", false, false, 0x1FF).valeur(), 0xFF);
}

TEST(EditeurMenuContextuel, ReadsTheDefaultsAndSavesTheCorrectorFirst)
{
    Editeur e;
    FenPreferences& fen = e.Fen();
    // The corrector, id 0, is absent from the table although the preview shows it first; saving
    // puts it back at the front of the list.
    EXPECT_EQ(fen.table(FenPreferences::kTablePrincipale), (std::vector<idElementMenuElvorin>{1, 12}));
    EXPECT_EQ(fen.table(FenPreferences::kTableDictionnaires).size(), 12u);
    EXPECT_EQ(fen.table(FenPreferences::kTableGuides).size(), 12u);
    EXPECT_EQ(Titres(fen.apercu()),
              (std::vector<std::string>{"Elvorin - Correcteur", "Elvorin - Dictionnaires", "Elvorin - Guides"}));

    fen.selectionneDansTable(FenPreferences::kTableGuides, {0});
    EXPECT_TRUE(fen.boutonEnleverActif());
    // Selecting here also clears the selection in the guides table, so the buttons now answer for
    // the general entry alone.
    fen.selectionneDansTable(FenPreferences::kTablePrincipale, {0});  // the general "Dictionnaires"
    EXPECT_TRUE(fen.selection(FenPreferences::kTableGuides).empty());
    EXPECT_FALSE(fen.boutonEnleverActif());
    EXPECT_FALSE(fen.boutonAjouterActif());
    fen.cliqueMCtxlAjouterMenuPrincipal();  // a general entry never moves
    EXPECT_EQ(fen.table(FenPreferences::kTablePrincipale).size(), 2u);

    fen.selectionneDansTable(FenPreferences::kTableDictionnaires, {1});
    // Copied before the click, which takes the row out of this table.
    const idElementMenuElvorin deplace = fen.table(FenPreferences::kTableDictionnaires)[1];
    // Enlever moves the selected submenu entry to the end of the main table; Ajouter, used further
    // down, sends it back to the end of its own table.
    fen.cliqueMCtxlEnleverMenuPrincipal();
    EXPECT_EQ(fen.table(FenPreferences::kTablePrincipale).back(), deplace);
    EXPECT_EQ(fen.apercu().back().titre, "Elvorin - " + fen.item(deplace).nom());
    ASSERT_TRUE(fen.cliqueOK());
    const auto& principale = e.Prefs().monInfoMenu.maListePrincipale;
    ASSERT_FALSE(principale.empty());
    EXPECT_EQ(principale.front(), InfoMenuElvorin::kIdCorrecteur);
    EXPECT_EQ(principale.back(), deplace);
    EXPECT_NE(e.FichierMenu().find("/C0/\r\n"), std::string::npos);

    // The entry goes back to its own table.
    fen.metsValeurDansFenetre();
    // Row 2 is the moved entry: the reloaded table holds 1, 12 and then that id.
    fen.selectionneDansTable(FenPreferences::kTablePrincipale, {2});
    EXPECT_TRUE(fen.boutonAjouterActif());
    fen.cliqueMCtxlAjouterMenuPrincipal();
    EXPECT_EQ(fen.table(FenPreferences::kTableDictionnaires).back(), deplace);
}

TEST(EditeurMenuContextuel, DropsOnSubmenuTablesRefuseGeneralAndForeignEntries)
{
    Editeur e;
    FenPreferences& fen = e.Fen();
    using F = FenPreferences;
    // Row 0 exists in these three tables, so the optional can be dereferenced at once; without a
    // source table the result is empty.
    const auto general = *fen.ecrisRangees(F::kTablePrincipale, {0});
    const auto dictionnaire = *fen.ecrisRangees(F::kTableDictionnaires, {0});
    const auto guide = *fen.ecrisRangees(F::kTableGuides, {0});
    EXPECT_FALSE(fen.ecrisRangees(F::kAucuneTable, {0}).has_value());
    EXPECT_EQ(fen.valideDepot(F::kTablePrincipale, F::kTableDictionnaires, 0, general), F::kGlisserAucune);
    EXPECT_EQ(fen.valideDepot(F::kTablePrincipale, F::kTableGuides, 0, general), F::kGlisserAucune);
    EXPECT_EQ(fen.valideDepot(F::kTableGuides, F::kTableDictionnaires, 0, guide), F::kGlisserAucune);
    EXPECT_EQ(fen.valideDepot(F::kTableDictionnaires, F::kTableGuides, 0, dictionnaire), F::kGlisserAucune);
    EXPECT_EQ(fen.valideDepot(F::kTableGuides, F::kTablePrincipale, 0, guide), F::kGlisserDeplacer);
    // accepteDepot refuses by itself what valideDepot refused, so a drop that was not validated
    // first still changes nothing.
    EXPECT_FALSE(fen.accepteDepot(F::kTablePrincipale, F::kTableGuides, 0, general));
    EXPECT_FALSE(fen.accepteDepot(F::kAucuneTable, F::kTablePrincipale, 0, guide));
    EXPECT_EQ(fen.table(F::kTablePrincipale).size(), 2u);

    const idElementMenuElvorin premierGuide = fen.table(F::kTableGuides)[0];
    EXPECT_TRUE(fen.accepteDepot(F::kTableGuides, F::kTablePrincipale, 1, guide));
    // Dropping at row 1 of 1, 12 inserts before 12. The guide also leaves its own table, which
    // goes from 12 rows to 11.
    EXPECT_EQ(fen.table(F::kTablePrincipale), (std::vector<idElementMenuElvorin>{1, premierGuide, 12}));
    EXPECT_EQ(fen.table(F::kTableGuides).size(), 11u);
}

TEST(EditeurMenuContextuel, DraggingTwoRowsDownLandsTwoRowsLower)
{
    Editeur e;
    FenPreferences& fen = e.Fen();
    using F = FenPreferences;
    const std::vector<idElementMenuElvorin> avant = fen.table(F::kTableDictionnaires);
    const auto glisse = *fen.ecrisRangees(F::kTableDictionnaires, {1});
    // Dropped above row 4: between the entries now at rows 3 and 4.
    ASSERT_TRUE(fen.accepteDepot(F::kTableDictionnaires, F::kTableDictionnaires, 4, glisse));
    // The target row is counted before the dragged row is taken out. With A B C D E, removing B
    // from row 1 moves C and D up, and target 4 becomes 3: A C D B E.
    const auto& apres = fen.table(F::kTableDictionnaires);
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_EQ(apres[3], avant[1]);
    EXPECT_EQ(apres[1], avant[2]);
    EXPECT_EQ(apres[2], avant[3]);
    // Dragging up needs no correction.
    const auto remonte = *fen.ecrisRangees(F::kTableDictionnaires, {3});
    ASSERT_TRUE(fen.accepteDepot(F::kTableDictionnaires, F::kTableDictionnaires, 1, remonte));
    // The row removed, 3, lies below the target, 1, so the target index still holds and the first
    // order returns.
    EXPECT_EQ(fen.table(F::kTableDictionnaires), avant);
}

TEST(EditeurMenuContextuel, PreviewFollowsTheRealMenu)
{
    Editeur e;
    FenPreferences& fen = e.Fen();
    using F = FenPreferences;
    fen.cocheSousMenuDictionnaires(true);
    fen.cocheSousMenuGuides(true);
    // Empty the dictionaries table: with its box on there is no entry.
    std::set<std::size_t> toutes;
    for (std::size_t i = 0; i < fen.table(F::kTableDictionnaires).size(); ++i) toutes.insert(i);
    fen.selectionneDansTable(F::kTableDictionnaires, toutes);
    fen.cliqueMCtxlEnleverMenuPrincipal();
    EXPECT_FALSE(fen.sousMenuDictionnairesNestPasVide());
    EXPECT_TRUE(fen.sousMenuGuidesNestPasVide());
    auto apercu = fen.construireMenuContextuelApercu();
    EXPECT_EQ(apercu[0].titre, "Elvorin - Correcteur");
    EXPECT_EQ(apercu[1].titre, "Elvorin - Guides");
    EXPECT_TRUE(apercu[1].aSousMenu);
    EXPECT_EQ(apercu[1].sousMenu.size(), 12u);
    // Corrector and guides come first, then the twelve dictionaries that the click moved to the
    // main table.
    EXPECT_EQ(apercu.size(), 2u + 12u);

    fen.cliqueMCtxlCheckRassembler(true);
    apercu = fen.apercu();
    ASSERT_EQ(apercu.size(), 1u);
    EXPECT_EQ(apercu[0].titre, "Elvorin");
    ASSERT_TRUE(apercu[0].aSousMenu);
    EXPECT_EQ(apercu[0].sousMenu[0].titre, "Correcteur");
    EXPECT_EQ(apercu[0].sousMenu[1].titre, "Guides");
    // Index 2 means the same entry on both sides: the submenu has the corrector, which the table
    // omits, and lacks the empty dictionaries entry, which the table still holds. Titles have no
    // prefix inside the gathered menu.
    EXPECT_EQ(apercu[0].sousMenu[2].titre, fen.item(fen.table(F::kTablePrincipale)[2]).nom());
}
