/*
 * Runs a preferences tree against domains kept in a temporary folder, and two PrefItem tests
 * against plain local variables. The usual path is to store values through an independent domain
 * object, build a PrefsMacCocoa, which reads them in its constructor, then compare its fields with
 * what was stored. Writing goes the other way: fields are changed, EcrisPrefs is called, and a
 * second object or a raw look at the domain confirms the result. Later tests cover the protected
 * record, the reduced engine tree, the callback to the application and the exchange with a
 * window's values.
 */
#include "settings/PrefsMacCocoa.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/ObjetNumerique.h"
#include "platform/defaults/ListeProprietes.h"
#include "settings/Appli.h"
#include "tests/base/io/OutilsFichiersTest.h"

using plat::ValeurPref;

namespace {

constexpr const char* kId = "ca.quorel.Essai";

// Gives a test its own pair of folders, one for the user's domain and one for the protected one.
// Tests declare it before any PrefsMacCocoa, so it is destroyed after the objects that were given
// its paths.
class Dossiers {
public:
    std::string Preferences() const { return monDossier.Chemin() + "/Preferences"; }
    std::string Systeme() const { return monDossier.Chemin() + "/Systeme"; }
    // Stores values in the user's domain as another process would.
    void Stocke(const std::string& cle, ValeurPref valeur) const
    {
        plat::DomainePreferences d(kId, Preferences());
        d.Mets(cle, std::move(valeur));
        // A fatal assertion needs a function returning void, and on failure it leaves this helper
        // alone: the calling test goes on.
        ASSERT_TRUE(d.Synchronise());
    }
    // Returns a copy because the pointer from Donne belongs to the local domain, which dies on
    // return. A missing key gives an empty value, for which EstRien is true. Callers may chain
    // Cherche on the result, since the temporary lives until the end of the full expression; a
    // pointer kept beyond that would dangle.
    ValeurPref Stockee(const std::string& cle) const
    {
        plat::DomainePreferences d(kId, Preferences());
        const ValeurPref* v = d.Donne(cle);
        return v != nullptr ? *v : ValeurPref();
    }

private:
    outils_fichiers::DossierTemporaire monDossier;
};

ValeurPref Dict(ValeurPref::Dictionnaire d)
{
    return ValeurPref::DeDictionnaire(std::move(d));
}

}  // namespace

TEST(PrefsMacCocoa, FirstLaunchKeepsEveryDefault)
{
    Dossiers d;
    PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
    EXPECT_FALSE(prefs.ReglagesExistent());
    // The constructor has already read once; this second reading is made for its result. Finding
    // nothing stored counts as success, not failure.
    EXPECT_TRUE(prefs.LisPrefs());
    _Reglages defauts;
    MetsReglagesParDefaut(defauts);
    // Loading turns a zero in this field into 2, so the plain defaults need the same adjustment
    // before the whole structures can be compared. Any other default is left as it is.
    defauts.espacements.espaceAvantUnitesDeMesure =
        defauts.espacements.espaceAvantUnitesDeMesure == 0 ? 2 : defauts.espacements.espaceAvantUnitesDeMesure;
    EXPECT_EQ(prefs.mesReglages, defauts);
    EXPECT_EQ(prefs.demarrage, 1);
    EXPECT_EQ(prefs.numeroDeLArticle, 136);
    EXPECT_STREQ(prefs.motDictionnaires, "Elvorin");
    EXPECT_EQ(prefs.DonneCouleurSurlignesHex().PreteCString(UniChaine::kCodageUTF8), std::string("ffff9b"));
    EXPECT_EQ(std::string(prefs.DonneNomPolice(0).PreteCString(UniChaine::kCodageUTF8)), "Cochin");
    EXPECT_EQ(std::string(prefs.DonneNomPolice(3).PreteCString(UniChaine::kCodageUTF8)), "Lucida Grande");
    EXPECT_EQ(prefs.DonneTaillePolice(1), 12);
    // Nobody has the protected record: access 1, filter 0.
    EXPECT_EQ(prefs.accesWikipedia.accesPermis, 1);
    EXPECT_EQ(prefs.accesWikipedia.filtrerContenuAdulte, 0);
}

TEST(PrefsMacCocoa, EveryKeyOfTheTreeSurvivesWritingAndReading)
{
    Dossiers d;
    {
        PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
        prefs.mesReglages.regionalismes.alerterQuebec = 2;
        // The char buffers hold Mac Roman text, while the stored string is later compared with an
        // ordinary literal, so this accented letter checks the conversion in both directions.
        std::strcpy(prefs.mesReglages.balises.baliseOuvrante2, "<é>"_mr);
        prefs.mesReglages.indexDuPanneau = 7;
        // Both flags are set to the opposite of their defaults, 1 and 0. A value equal to its
        // default would come back even if it had never been written.
        prefs.mesReglages.abreviations = 0;
        prefs.mesReglages.doublerRetoursDeChariot = 1;
        prefs.courriels.afficherHiatus = 0;
        prefs.monInterface.polices[2] = {"Garamond", 14.5};
        prefs.monInterface.couleurSurlignes = {0.5, 0.25, 0, 1, true};
        prefs.couleurSoulignes = 3;
        prefs.demarrage = 5;
        prefs.mesReglagesPrisme.repetitionsEmpan = 300;
        std::strcpy(prefs.motGuides, "où"_mr);
        prefs.numeroDeLArticle = -42;
        // The repeated 4 and the unsorted order must survive in this vector, whereas choixFiltres
        // is a set and comes back as 3, 9.
        prefs.filtresFavoris = {4, 1, 4};
        prefs.choixFiltres = {9, 3};
        prefs.motsExclus.AjouteFin(new UniChaine("Cordialement", UniChaine::kCodageUTF8));
        ASSERT_TRUE(prefs.EcrisPrefs());
        EXPECT_TRUE(prefs.ReglagesExistent());
    }
    // The stored forms: a group is a dictionary, a font archived data.
    const ValeurPref reglages = d.Stockee("reglages");
    ASSERT_TRUE(reglages.EstDictionnaire());
    EXPECT_EQ(reglages.Cherche("regionalismes")->Cherche("alerterQuebec")->DonneEntier(), 2);
    EXPECT_EQ(reglages.Cherche("balises")->Cherche("baliseOuvrante2")->DonneChaine(), "<é>");
    // A flag that is off must still be written as 0: if the key were left out, the next reading
    // would restore the default of 1.
    ASSERT_NE(reglages.Cherche("abreviations"), nullptr);
    EXPECT_EQ(reglages.Cherche("abreviations")->DonneEntier(), 0);
    ASSERT_NE(reglages.Cherche("doublerRetoursDeChariot"), nullptr);
    EXPECT_EQ(reglages.Cherche("doublerRetoursDeChariot")->DonneEntier(), 1);
    EXPECT_TRUE(d.Stockee("preferences").Cherche("interfaceGenerale")->Cherche("policeGuides")->EstDonnees());
    // The protected record is part of the tree, yet EcrisPrefs must not put it in the user's
    // domain.
    EXPECT_TRUE(d.Stockee("accesWikipedia").EstRien());

    PrefsMacCocoa relu(kId, d.Preferences(), d.Systeme());
    EXPECT_EQ(relu.mesReglages.regionalismes.alerterQuebec, 2);
    EXPECT_STREQ(relu.mesReglages.balises.baliseOuvrante2, "<é>"_mr);
    EXPECT_EQ(relu.mesReglages.indexDuPanneau, 7);
    EXPECT_EQ(relu.mesReglages.abreviations, 0);
    EXPECT_EQ(relu.mesReglages.doublerRetoursDeChariot, 1);
    EXPECT_EQ(relu.courriels.afficherHiatus, 0);
    EXPECT_EQ(relu.monInterface.polices[2], (Police{"Garamond", 14.5}));
    // The fractional size 14.5 is stored intact, but this accessor gives it as a whole number,
    // rounded down.
    EXPECT_EQ(relu.DonneTaillePolice(2), 14);
    // Components are scaled to 255 and truncated: 0.5 gives 127.5, hence 7f, and 0.25 gives 63.75,
    // hence 3f. Rounding to nearest would give 80 and 40.
    EXPECT_EQ(relu.DonneCouleurSurlignesHex().PreteCString(UniChaine::kCodageUTF8), std::string("7f3f00"));
    EXPECT_EQ(relu.couleurSoulignes, 3);
    EXPECT_EQ(relu.demarrage, 5);
    EXPECT_EQ(relu.mesReglagesPrisme.repetitionsEmpan, 300);
    EXPECT_STREQ(relu.motGuides, "où"_mr);
    EXPECT_EQ(relu.numeroDeLArticle, -42);
    EXPECT_EQ(relu.filtresFavoris, (std::vector<std::uint32_t>{4, 1, 4}));
    EXPECT_EQ(relu.choixFiltres, (std::set<int>{3, 9}));
    ASSERT_EQ(relu.motsExclus.DonneTaille(), 1u);
    EXPECT_STREQ(static_cast<UniChaine*>(relu.motsExclus[0])->PreteCString(UniChaine::kCodageUTF8), "Cordialement");
}

TEST(PrefsMacCocoa, StoredValuesAreValidatedAndLooselyTyped)
{
    Dossiers d;
    // 3 is not an accepted value here, so the field falls back to 1; the 5 used in the writing
    // test is accepted.
    d.Stocke("preferences", Dict({{"fenetres", Dict({{"demarrage", ValeurPref::Entier(3)}})}}));
    // A 1-byte integer given as a string of digits; a text longer than its
    // buffer keeps its terminator.
    d.Stocke("reglages", Dict({{"auteur", Dict({{"region", ValeurPref::Chaine(" 4 régions")}})},
                               {"balises", Dict({{"baliseFermante", ValeurPref::Chaine("0123456789ABCDEF")}})}}));
    d.Stocke("choixFiltres",
             ValeurPref::DeTableau({ValeurPref::Entier(5), ValeurPref::Entier(2), ValeurPref::Entier(5)}));
    PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
    EXPECT_EQ(prefs.demarrage, 1);
    // The leading space is skipped and reading stops at the first character that is not a digit,
    // so " 4 régions" gives 4.
    EXPECT_EQ(prefs.mesReglages.auteur.region, 4);
    // Of the sixteen characters stored, the first ten are kept.
    EXPECT_STREQ(prefs.mesReglages.balises.baliseFermante, "0123456789");
    // Settings stored without a key keep its default.
    EXPECT_EQ(prefs.mesReglages.abreviations, 1);
    EXPECT_EQ(prefs.mesReglages.doublerRetoursDeChariot, 0);
    // The stored array 5, 2, 5 loses its duplicate on entering the set.
    EXPECT_EQ(prefs.choixFiltres, (std::set<int>{2, 5}));
    EXPECT_TRUE(prefs.ReglagesExistent());
}

// Reading stops at the first item of the wrong kind. What was read before it stays in place, and
// what follows keeps its default, including later top-level groups: the valid 9 in "guides" is
// never reached, so the article number remains 136.
TEST(PrefsMacCocoa, AWrongKindFailsItsItemAndTheItemsAfterIt)
{
    Dossiers d;
    // "reglages" is read first: its "tolerances" is not a dictionary.
    d.Stocke("reglages", Dict({{"general", Dict({{"filtreDesDetections", ValeurPref::Entier(0)}})},
                               {"tolerances", ValeurPref::Entier(1)},
                               {"pronoms", Dict({{"genreJe", ValeurPref::Entier(2)}})}}));
    d.Stocke("guides", Dict({{"numeroDeLArticle", ValeurPref::Entier(9)}}));
    PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
    // The constructor gives no result, so the reading is repeated here to see the failure.
    EXPECT_FALSE(prefs.LisPrefs());
    EXPECT_EQ(prefs.mesReglages.general.filtreDesDetections, 0);
    EXPECT_NE(prefs.mesReglages.pronoms.genreJe, 2);
    EXPECT_EQ(prefs.numeroDeLArticle, 136);
}

TEST(PrefItem, AFixedArrayOneShortFailsAndLeavesEveryElement)
{
    std::uint8_t drapeaux[3] = {1, 0, 1};
    std::int16_t nombres[2] = {7, 8};
    PrefItem::Items items;
    // The last two arguments are the size of an element in bytes and the number of elements, and
    // must match the array: 1 and 3 here, 2 and 2 for the 16-bit one. The item writes straight
    // into these locals, so they must outlive the group.
    items.push_back(PrefItem::Valeur("drapeaux", drapeaux, PrefItem::kDrapeau, 1, 3));
    items.push_back(PrefItem::Valeur("nombres", nombres, PrefItem::kEntier, 2, 2));
    auto groupe = PrefItem::Groupe("g", std::move(items));
    ContextePrefItems contexte;
    // Two flags are given for three places. Both are valid and differ from the current 1, 0, so a
    // partial copy would show. The numbers have the right length but come after the failure, so
    // they stay at 7, 8.
    const ValeurPref court =
        Dict({{"drapeaux", ValeurPref::DeTableau({ValeurPref::Booleen(false), ValeurPref::Booleen(true)})},
              {"nombres", ValeurPref::DeTableau({ValeurPref::Entier(1), ValeurPref::Entier(2)})}});
    EXPECT_FALSE(groupe->LisItem(&court, contexte));
    EXPECT_EQ(drapeaux[0], 1);
    EXPECT_EQ(drapeaux[1], 0);
    EXPECT_EQ(nombres[0], 7);
    // The same group is read again after its failure. The kinds are mixed on purpose: an integer
    // serves as a flag and a string of digits as a number.
    const ValeurPref juste =
        Dict({{"drapeaux",
               ValeurPref::DeTableau({ValeurPref::Booleen(false), ValeurPref::Booleen(true), ValeurPref::Entier(0)})},
              {"nombres", ValeurPref::DeTableau({ValeurPref::Entier(-1), ValeurPref::Chaine("12")})}});
    EXPECT_TRUE(groupe->LisItem(&juste, contexte));
    EXPECT_EQ(drapeaux[1], 1);
    EXPECT_EQ(nombres[0], -1);
    EXPECT_EQ(nombres[1], 12);
    // The value is rebuilt from the arrays, not from what was read, so each element leaves in its
    // item's own kind: the integer 0 returns as a boolean and "12" as an integer.
    EXPECT_EQ(groupe->DonneValeur(contexte),
              Dict({{"drapeaux", ValeurPref::DeTableau({ValeurPref::Booleen(false), ValeurPref::Booleen(true),
                                                        ValeurPref::Booleen(false)})},
                    {"nombres", ValeurPref::DeTableau({ValeurPref::Entier(-1), ValeurPref::Entier(12)})}}));
}

TEST(PrefItem, ListElementsWithoutObjetAreSkippedAndNumbersRead)
{
    bdx::ListeTDePtr liste;
    PrefItem item("l", &liste, PrefItem::kListe);
    // This child has no address of its own: it describes the "objet" entry of each list element,
    // for which the reading creates an object.
    item.AjouteFils(PrefItem::Valeur("objet", nullptr, PrefItem::kUniChaine));
    const ValeurPref v = ValeurPref::DeTableau(
        {Dict({{"objet", ValeurPref::Chaine("a")}}), Dict({}), Dict({{"objet", ValeurPref::Chaine("b")}})});
    ContextePrefItems contexte;
    ASSERT_TRUE(item.LisItem(&v, contexte));
    // The middle dictionary has no "objet" and is passed over without failing the list, so "b"
    // moves up to index 1.
    ASSERT_EQ(liste.DonneTaille(), 2u);
    EXPECT_STREQ(static_cast<UniChaine*>(liste[1])->PreteCString(UniChaine::kCodageUTF8), "b");
    // An "objet" of the wrong kind, unlike a missing one, fails the reading.
    const ValeurPref faux = ValeurPref::DeTableau({Dict({{"objet", ValeurPref::Entier(1)}})});
    EXPECT_FALSE(item.LisItem(&faux, contexte));
    liste.EnleveTout();

    bdx::ObjetNumerique nombre(4);
    PrefItem n("n", &nombre, PrefItem::kNombre);
    const ValeurPref neuf = ValeurPref::Entier(9);
    // The object given to the item is updated in place, from 4 to 9.
    EXPECT_TRUE(n.LisItem(&neuf, contexte));
    EXPECT_EQ(nombre.DonneValeur(), 9);
    EXPECT_EQ(n.DonneValeurPtr(&nombre), ValeurPref::Entier(9));
    // The table kind is not offered.
    int rien = 0;
    // The address and the dictionary are both valid, so the refusal comes from the kind itself.
    PrefItem table("t", &rien, PrefItem::kTable);
    const ValeurPref dict = Dict({});
    EXPECT_FALSE(table.LisItem(&dict, contexte));
}

// A top-level group is merged into the dictionary already stored, so "cleFuture" survives. A group
// inside it is rebuilt from the tree alone, which drops "inconnueImbriquee".
TEST(PrefsMacCocoa, WritingATopLevelGroupKeepsKeysUnknownToTheTree)
{
    Dossiers d;
    d.Stocke("guides", Dict({{
                                 "cleFuture",
                                 ValeurPref::Chaine("garde"),
                             },
                             {"estSurRecherche", ValeurPref::Booleen(true)}}));
    d.Stocke("reglages", Dict({{"general", Dict({{"inconnueImbriquee", ValeurPref::Entier(1)}})}}));
    {
        PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
        ASSERT_TRUE(prefs.EcrisPrefs());
    }
    EXPECT_EQ(d.Stockee("guides").Cherche("cleFuture")->DonneChaine(), "garde");
    EXPECT_TRUE(d.Stockee("guides").Cherche("estSurRecherche")->DonneBooleen());
    // Nested groups start empty.
    EXPECT_EQ(d.Stockee("reglages").Cherche("general")->Cherche("inconnueImbriquee"), nullptr);
}

TEST(PrefsMacCocoa, ObsoleteLibraryKeysGoOnlyWithModulateurAccents)
{
    Dossiers d;
    const ValeurPref sans = Dict({{"mot", ValeurPref::Chaine("x")},
                                  {"modulateurFlexions", ValeurPref::Entier(1)},
                                  {"modulateurNonAlphaNum", ValeurPref::Entier(1)}});
    d.Stocke("bibliotheque", sans);
    {
        PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
        // The other two modulator keys alone do not trigger the removal; the dictionary must be
        // unchanged after construction.
        EXPECT_EQ(*prefs.DonnePreferences().DonneValeurUtilisateur("bibliotheque"), sans);
    }
    ValeurPref avec = sans;
    // The key's presence counts, not its value: even at 0 it makes the constructor remove all
    // three modulator keys, leaving "mot".
    avec.ModifieDictionnaire()["modulateurAccents"] = ValeurPref::Entier(0);
    d.Stocke("bibliotheque", avec);
    PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
    EXPECT_EQ(*prefs.DonnePreferences().DonneValeurUtilisateur("bibliotheque"),
              Dict({{"mot", ValeurPref::Chaine("x")}}));
    EXPECT_STREQ(prefs.motDictionnaires, "x");
}

TEST(PrefsMacCocoa, ProtectedAccessIsReadFromTheSystemFolderAndWrittenOnlyWhenAllowed)
{
    Dossiers d;
    std::string nom;
    {
        PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
        nom = prefs.DonneDomaineProtege().Nom();
    }
    EXPECT_EQ(nom, std::string(kId) + ".secure");

    // Writes the record into the folder from which PrefsMacCocoa reads protected values, so a
    // later object can read it back, and counts the requests.
    struct Ecrivain : plat::EcrivainPrivilegie {
        std::string dossier;
        int appels = 0;
        bool EcrisDomaineProtege(const std::string& domaine, const std::string& cle, const ValeurPref& v) override
        {
            ++appels;
            plat::DomainePreferences dom(domaine, dossier);
            dom.Mets(cle, v);
            return dom.Synchronise();
        }
    } ecrivain;
    ecrivain.dossier = d.Systeme();
    plat::InstalleEcrivainPrivilegie(&ecrivain);

    PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
    ValeursPreferences vue;
    prefs.MetsValeursFenetre(&vue);
    // Both values are the reverse of the defaults 1 and 0, so there is a real difference to write.
    prefs.accesWikipedia.accesPermis = 0;
    prefs.accesWikipedia.filtrerContenuAdulte = 1;
    prefs.EnregistreAccesWikipedia();
    EXPECT_EQ(ecrivain.appels, 0);  // the lock is closed
    // The preferences hold a pointer to this set of values, so changing it here opens the lock
    // without passing it again. An absent key counts as closed.
    vue.Mets("ReglageWikipediaAutorise", ValeurPref::Booleen(true));
    prefs.EnregistreAccesWikipedia();
    // Both fields travel in a single request, since the group is written under one key.
    EXPECT_EQ(ecrivain.appels, 1);
    prefs.EnregistreAccesWikipedia();
    EXPECT_EQ(ecrivain.appels, 1);  // unchanged: nothing to write
    // The writer is a local object, so its pointer must be withdrawn before it goes out of scope.
    // The checks since its installation are non-fatal, so none of them can return before this
    // line.
    plat::InstalleEcrivainPrivilegie(nullptr);

    PrefsMacCocoa relu(kId, d.Preferences(), d.Systeme());
    EXPECT_EQ(relu.accesWikipedia.accesPermis, 0);
    EXPECT_EQ(relu.accesWikipedia.filtrerContenuAdulte, 1);
}

TEST(PrefsMacCocoa, EngineBuildReadsAReducedTreeAndRereadsWhenTheFileChanges)
{
    Dossiers d;
    d.Stocke("guides", Dict({{"numeroDeLArticle", ValeurPref::Entier(5)}}));
    PrefsMacCocoa moteur(kId, d.Preferences(), d.Systeme(), true);
    EXPECT_EQ(moteur.numeroDeLArticle, 5);
    for (const auto& item : moteur.DonneItemsPrefs()) {
        EXPECT_NE(item->Cle(), "preferences");
        EXPECT_NE(item->Cle(), "accesWikipedia");
    }
    // This call reads again although the constructor already has. It must come before the
    // assignment below, or that first reading would overwrite the 77.
    moteur.RelisSiModifie();  // first look: reads
    // 77 exists in memory alone and serves as a marker: it stays as long as no new reading takes
    // place, then gives way to the stored 6.
    moteur.numeroDeLArticle = 77;
    moteur.RelisSiModifie();  // unchanged file: nothing
    EXPECT_EQ(moteur.numeroDeLArticle, 77);
    d.Stocke("guides", Dict({{"numeroDeLArticle", ValeurPref::Entier(6)}}));
    moteur.RelisSiModifie();
    EXPECT_EQ(moteur.numeroDeLArticle, 6);
}

TEST(PrefsMacCocoa, CompareInterfaceTellsTheApplicationWhatChanged)
{
    struct Enregistreuse : Appli {
        std::vector<std::array<bool, 3>> appels;
        void AppliqueReglagesInterface(bool p, bool c, bool s) override { appels.push_back({p, c, s}); }
    } appli;
    Appli::MetsInstance(&appli);
    Dossiers d;
    PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
    // A copy, so the changes made to the preferences below cannot alter it.
    const InterfaceGenerale avant = prefs.DonneInterface();
    prefs.CompareInterface(avant, prefs.DonneInterface());
    EXPECT_TRUE(appli.appels.empty());
    prefs.monInterface.polices[3].taille = 20;
    // This field lies outside monInterface, so DonneInterface has to gather it for the comparison
    // to see the change.
    prefs.couleurSoulignes = 1;
    prefs.CompareInterface(avant, prefs.DonneInterface());
    // Two changes found in one comparison are reported in one call, with a flag for each kind of
    // change.
    ASSERT_EQ(appli.appels.size(), 1u);
    EXPECT_EQ(appli.appels[0], (std::array<bool, 3>{true, false, true}));
    Appli::MetsInstance(nullptr);
}

TEST(PrefsMacCocoa, WindowValuesUseKeyPathsAndCopyBlocksWithoutTouchingTheStore)
{
    Dossiers d;
    PrefsMacCocoa prefs(kId, d.Preferences(), d.Systeme());
    ValeursPreferences vue;
    prefs.RempliVueAvecDonnees(vue);
    // A window key is the path through the tree joined by underscores: "reglages", then
    // "regionalismes", then "alerterQuebec".
    ASSERT_NE(vue.Donne("reglages_regionalismes_alerterQuebec"), nullptr);
    ASSERT_NE(vue.Donne("preferences_interfaceGenerale_policeGuides"), nullptr);
    EXPECT_EQ(vue.DonneEntier("preferences_fenetres_demarrage"), 1);
    EXPECT_NE(vue.Donne("accesWikipedia_accesPermis"), nullptr);

    vue.Mets("reglages_auteur_region", ValeurPref::Entier(3));
    _Reglages bloc = prefs.mesReglages;
    // Fills the caller's block and leaves the preferences' own settings alone.
    prefs.ReglagesSelonVue(vue, bloc);
    EXPECT_EQ(bloc.auteur.region, 3);
    EXPECT_NE(prefs.mesReglages.auteur.region, 3);
    bloc.auteur.habilete = 2;
    // The reverse copy, from block to window values. The block took region 3 from the window just
    // before, so this copy keeps the 3 that the last check needs; in the other order it would be
    // overwritten.
    prefs.VueSelonReglages(vue, bloc);
    EXPECT_EQ(vue.DonneEntier("reglages_auteur_habilete"), 2);

    // With a key path, only that value goes to the store.
    vue.Mets("guides_numeroDeLArticle", ValeurPref::Entier(11));
    // The path names a group that contains neither changed value, so both must stay out of the
    // preferences until the call without a path copies everything.
    const std::string chemin = "accesWikipedia";
    prefs.RempliDonneesAvecVue(vue, &chemin);
    EXPECT_NE(prefs.mesReglages.auteur.region, 3);
    EXPECT_EQ(prefs.numeroDeLArticle, 136);
    prefs.RempliDonneesAvecVue(vue);
    EXPECT_EQ(prefs.mesReglages.auteur.region, 3);
    EXPECT_EQ(prefs.numeroDeLArticle, 11);
}
