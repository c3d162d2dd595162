/*
 * Exercises the preferences window from its list of panels to its confirmation by calling the
 * handlers directly. Edits go first into the window's own values; they reach the store, the
 * profile and the menu file when cliqueOK succeeds or, for protected values, when the lock is
 * closed. Environnement gives each test its own folders, and files are read back from disk to
 * prove what was or was not written. Where alerts are expected, AlertesNumerotees has to be
 * installed before the action that raises them.
 */
#include "settings/FenPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/Appli.h"
#include "settings/DescriptionsReglages.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/settings/AlertesProfil.h"
#include "tests/settings/ConfigurationTemporaire.h"

using plat::ValeurPref;

namespace {

// The store's file takes its name from this id, which is how FichierPrefs finds it.
constexpr const char* kId = "ca.quorel.EssaiFenetre";

// A file that cannot be opened gives an empty string, so a comparison of before and after also
// works when there is no file yet. Binary mode keeps CR LF as it is on disk.
std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Lexemes 10, 20 and 30 have headwords; the others none.
class LexiqueEssai : public ServiceLexiqueProfil {
public:
    // Returning false leaves both strings untouched; the window then lists the lexeme under its
    // number.
    bool DonneLemme(std::int32_t n, std::string& lemme, std::string& categorie) override
    {
        static const std::map<std::int32_t, std::string> kLemmes = {{10, "zèbre"}, {20, "abeille"}, {30, "lire"}};
        auto it = kLemmes.find(n);
        if (it == kLemmes.end()) return false;
        lemme = it->second;
        categorie = n == 30 ? "v." : "n.";
        return true;
    }
    std::string DonneMessagesAlertes(std::int32_t n) override
    {
        // Counts the requests, so that a test can tell a text that was kept from one that was
        // asked for again.
        ++mesAppels;
        return "alerte " + std::to_string(n) + "\r";
    }
    int mesAppels = 0;
};

// A store, a profile and a tools-menu file of their own.
class Environnement {
public:
    Environnement()
    {
        std::filesystem::create_directories(monSupport.Chemin() + "/Quorel");
        monProfil = std::make_unique<Profil>(&monLexique);
        // The starting state for the silenced words: two with a headword and 99, which has none.
        monProfil->MetsMotsTus({10, 20, 99});
        monPrefs = std::make_unique<PrefsMacCocoa>(kId, monConfig.DossierPreferences(), monSupport.Chemin() + "/sys");
    }
    PrefsMacCocoa& Prefs() { return *monPrefs; }
    Profil& LeProfil() { return *monProfil; }
    LexiqueEssai& Lexique() { return monLexique; }
    std::string FichierProfil() const { return Lis(monSupport.Chemin() + "/Quorel/Profil"); }
    std::string FichierMenu() const { return monConfig.LisConfig(); }
    std::string FichierPrefs() const { return Lis(monConfig.DossierPreferences() + "/" + kId + ".plist"); }

private:
    // The order matters: folders and variables exist before the constructor's body creates the
    // profile and the store, and they go after them. The lexicon likewise outlives the profile
    // that was given its address.
    ConfigurationTemporaire monConfig;
    outils_fichiers::DossierTemporaire monSupport;
    outils_fichiers::VariableTemporaire maVariable{"XDG_DATA_HOME", monSupport.Chemin().c_str()};
    LexiqueEssai monLexique;
    std::unique_ptr<Profil> monProfil;
    std::unique_ptr<PrefsMacCocoa> monPrefs;
};

// Finds a panel by its name, so that tests do not depend on row numbers; an unknown name gives -1.
int Ligne(const FenPreferences& fen, const std::string& nom)
{
    const auto& c = fen.mesCategories();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i].nom == nom) return static_cast<int>(i);
    return -1;
}

// Puts the typography values in the state that the panel refuses, with none of the five choices
// checked.
void DecocheGuillemets(FenPreferences& fen)
{
    for (const char* cle :
         {"reglages_guillemets_appliquerNorme", "reglages_guillemets_tolererGuillemetsFrancais",
          "reglages_guillemets_tolererGuillemetsAnglais", "reglages_guillemets_tolererGuillemetsAnglaisSimples",
          "reglages_guillemets_tolererGuillemetsDroits"})
        fen.valeursUsagers().Mets(cle, ValeurPref::Entier(0));
}

}  // namespace

TEST(FenPreferences, CategoriesStartOnLocuteursAndSkipHeadings)
{
    Environnement env;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    // The rows run from 0 to 18, with headings at 0 and 13, so 19 is the first row past the end. A
    // refused row leaves the selection where it was.
    ASSERT_EQ(fen.mesCategories().size(), 19u);
    EXPECT_EQ(fen.ligneSelectionnee(), 1);
    EXPECT_EQ(fen.mesCategories()[1].nom, "Locuteurs");
    EXPECT_FALSE(fen.cliqueLigne(0));
    EXPECT_FALSE(fen.cliqueLigne(13));
    EXPECT_FALSE(fen.cliqueLigne(19));
    EXPECT_EQ(fen.ligneSelectionnee(), 1);
    fen.changePanneau(0);
    fen.changePanneau(-4);
    EXPECT_EQ(fen.ligneSelectionnee(), 1);
    fen.changePanneau(18);
    EXPECT_EQ(fen.ligneSelectionnee(), 18);
    EXPECT_TRUE(fen.toucheClavier(FenPreferences::kFlecheBas, false));
    EXPECT_EQ(fen.ligneSelectionnee(), 1);  // wrapped past the heading at row 0
    EXPECT_TRUE(fen.toucheClavier(FenPreferences::kFlecheHaut, false));
    EXPECT_EQ(fen.ligneSelectionnee(), 18);
    fen.changePanneau(12);
    EXPECT_TRUE(fen.toucheClavier(FenPreferences::kFlecheBas, false));
    EXPECT_EQ(fen.ligneSelectionnee(), 14);  // over the "INTERFACE" heading
    // With true as the second argument the arrow is reported as unhandled, as a letter is, and the
    // row stays.
    EXPECT_FALSE(fen.toucheClavier(FenPreferences::kFlecheBas, true));
    EXPECT_FALSE(fen.toucheClavier(U'a', false));
    EXPECT_EQ(fen.ligneSelectionnee(), 14);
}

TEST(FenPreferences, TypographyPanelNeedsOneQuotationMarkChoice)
{
    Environnement env;
    AlertesNumerotees alertes;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    const int typo = Ligne(fen, "Typographie");
    ASSERT_TRUE(fen.cliqueLigne(typo));
    DecocheGuillemets(fen);
    // One checked choice out of five is enough to leave the panel.
    fen.valeursUsagers().Mets("reglages_guillemets_tolererGuillemetsDroits", ValeurPref::Entier(1));
    EXPECT_TRUE(fen.cliqueLigne(1));
    ASSERT_TRUE(fen.cliqueLigne(typo));
    EXPECT_TRUE(alertes.mesNumeros.empty());
    DecocheGuillemets(fen);
    EXPECT_FALSE(fen.cliqueLigne(1));
    // The arrows obey the same rule as a click.
    EXPECT_TRUE(fen.toucheClavier(FenPreferences::kFlecheBas, false));
    // The true above says that the key was handled, not that the row changed. The click and the
    // arrow were each refused with an alert, hence two numbers.
    EXPECT_EQ(fen.ligneSelectionnee(), typo);
    EXPECT_EQ(alertes.mesNumeros, (std::vector<int>{kMessageGuillemetsRequis, kMessageGuillemetsRequis}));
}

TEST(FenPreferences, PronounChoicesFollowGenderAndNumber)
{
    Environnement env;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    ValeursPreferences& v = fen.valeursUsagers();
    // The combined code and the two separate ones follow each other: 3 splits into gender 2 and
    // number 2, and setting the gender to 1 while the number stays 2 turns the combined code into
    // 1.
    v.Mets("reglages_pronoms_genreEtNombreNous", ValeurPref::Entier(3));
    EXPECT_EQ(v.DonneEntier("reglages_pronoms_genreNous"), 2);
    EXPECT_EQ(v.DonneEntier("reglages_pronoms_nombreNous"), 2);
    v.Mets("reglages_pronoms_genreNous", ValeurPref::Entier(1));
    EXPECT_EQ(v.DonneEntier("reglages_pronoms_genreEtNombreNous"), 1);
    // 9 matches no combination, so the gender keeps its earlier value, 1.
    v.Mets("reglages_pronoms_genreEtNombreNous", ValeurPref::Entier(9));
    EXPECT_EQ(v.DonneEntier("reglages_pronoms_genreNous"), 1);

    v.Mets("reglages_pronoms_genreEtNombreVous", ValeurPref::Entier(4));
    v.Mets("reglages_pronoms_nombreVous", ValeurPref::Entier(3));
    // Read once the number is 3: from there a change of gender leaves the combined code alone.
    const long long avant = v.DonneEntier("reglages_pronoms_genreEtNombreVous");
    v.Mets("reglages_pronoms_genreVous", ValeurPref::Entier(2));
    EXPECT_EQ(v.DonneEntier("reglages_pronoms_genreEtNombreVous"), avant);
    // The block built from the values carries the linked codes.
    EXPECT_EQ(fen.reglagesSelonVue().pronoms.genreNous, 1);
}

TEST(FenPreferences, IndicatorsPresetsAndRecommendedValues)
{
    Environnement env;
    // A copy, not a reference: the last check compares it with the store to show that presets
    // change only the window's values.
    const _Reglages avant = env.Prefs().mesReglages;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    fen.changementJeu(1);
    EXPECT_EQ(fen.etatsValeursConseillees().DonneEntier("crochetValeursConseillees"), 1);
    // After preset 1 no panel differs from the recommended values, so the button has nothing to
    // restore on any of them. Headings, of type 0, are passed over because cliqueLigne refuses
    // them.
    for (int ligne = 1; ligne < 19; ++ligne) {
        if (fen.mesCategories()[static_cast<std::size_t>(ligne)].type == 0) continue;
        ASSERT_TRUE(fen.cliqueLigne(ligne));
        EXPECT_FALSE(fen.etatsValeursConseillees().DonneBooleen("boutonValeursConseilleesActif")) << ligne;
    }
    fen.changementJeu(4);
    EXPECT_EQ(fen.etatsValeursConseillees().DonneEntier("crochetAlertesToutes"), 1);
    ASSERT_TRUE(fen.cliqueLigne(Ligne(fen, "Langage")));
    // The button is active only if preset 4 left this panel away from the recommended values; in
    // that case one click must remove the difference.
    if (fen.etatsValeursConseillees().DonneBooleen("boutonValeursConseilleesActif")) {
        fen.cliqueValeursConseillees();
        EXPECT_FALSE(fen.etatsValeursConseillees().DonneBooleen("boutonValeursConseilleesActif"));
    }
    // Nothing reached the store.
    EXPECT_EQ(env.Prefs().mesReglages, avant);
}

TEST(FenPreferences, FontAndColourDefaults)
{
    Environnement env;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    const std::string cle = FenPreferences::clePourTag(4906);
    EXPECT_EQ(cle, "preferences_interfaceGenerale_policeGuides");
    // A tag that has no key gives an empty string.
    EXPECT_EQ(FenPreferences::clePourTag(4904), "");
    EXPECT_FALSE(fen.defautActif(cle));
    // This call also chooses the target of the next changeFont, which takes no tag itself.
    const Police courante = fen.cliqueChoisirPolice(4906);
    EXPECT_EQ(courante.famille, "Cochin");
    fen.changeFont({"Garamond", 13});
    EXPECT_TRUE(fen.defautActif(cle));
    // The comparison goes by value: putting the first font back by hand turns the default button
    // off just as cliqueRemettreDefaut does.
    fen.changeFont(courante);
    EXPECT_FALSE(fen.defautActif(cle));
    fen.changeFont({"Garamond", 13});
    fen.cliqueRemettreDefaut(4906);
    EXPECT_FALSE(fen.defautActif(cle));
    EXPECT_EQ(fen.cliqueChoisirPolice(4906), courante);
    // A colour change is seen by observation.
    fen.valeursUsagers().Mets("preferences_interfaceGenerale_couleurSurlignes",
                              ValeurPref::Donnees(ArchiveCouleur({0, 0, 1, 1, true})));
    EXPECT_TRUE(fen.defautActif("preferences_interfaceGenerale_couleurSurlignes"));
}

TEST(FenPreferences, CancelLeavesStoreMenuFileAndProfile)
{
    Environnement env;
    AlertesNumerotees alertes;
    // Taken before the window exists, so that anything written while it opens would count as a
    // change too.
    const std::string profilAvant = env.FichierProfil();
    const std::string menuAvant = env.FichierMenu();
    const _Reglages reglagesAvant = env.Prefs().mesReglages;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    fen.metsValeurDansFenetre();
    fen.valeursUsagers().Mets("reglages_auteur_region", ValeurPref::Entier(3));
    // Three kinds of edit are pending from here on: a value, a reactivated word and the layout of
    // the menu. cancel has to drop all three.
    fen.selectionneMotsTus({0});
    fen.cliqueReactiverMotsTus();
    fen.cliqueMCtxlCheckRassembler(true);
    fen.cancel();
    EXPECT_FALSE(fen.estOuverte());
    EXPECT_EQ(env.Prefs().mesReglages, reglagesAvant);
    EXPECT_EQ(env.FichierProfil(), profilAvant);
    EXPECT_EQ(env.FichierMenu(), menuAvant);
    EXPECT_EQ(env.LeProfil().DonneMotsTus(), (std::vector<std::int32_t>{10, 20, 99}));
}

TEST(FenPreferences, ConfirmSavesValuesMenuAndChangedWords)
{
    Environnement env;
    AlertesNumerotees alertes;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    fen.metsValeurDansFenetre();
    // Headwords sorted by their description; the one without a headword
    // stays listed under its number.
    ASSERT_EQ(fen.motsTus().size(), 3u);
    // "#" sorts before the letters. A name is made of headword, space and category, so a word
    // without a category keeps the trailing space.
    EXPECT_EQ(fen.motsTus()[0]->nom(), "#99 ");
    EXPECT_EQ(fen.motsTus()[1]->nom(), "abeille n.");
    // "abeille" has 7 letters: the bold part stops before the space and the category.
    EXPECT_EQ(fen.motsTus()[1]->longueurGras(), 7u);
    EXPECT_EQ(fen.motsTus()[2]->alerte(), "alerte 10\r");
    EXPECT_EQ(fen.motsTus()[2]->alerte(), "alerte 10\r");
    // Two readings cost one request, and the two other words cost none: the text is fetched on
    // first use and then kept.
    EXPECT_EQ(env.Lexique().mesAppels, 1);

    fen.valeursUsagers().Mets("reglages_auteur_region", ValeurPref::Entier(3));
    // Row 1 is "abeille", lexeme 20, so the profile must be left with 10 and 99.
    fen.selectionneMotsTus({1});
    fen.cliqueReactiverMotsTus();
    EXPECT_TRUE(fen.cliqueOK());
    EXPECT_FALSE(fen.estOuverte());
    EXPECT_EQ(env.Prefs().mesReglages.auteur.region, 3);
    EXPECT_EQ(env.LeProfil().DonneMotsTus(), (std::vector<std::int32_t>{10, 99}));
    EXPECT_NE(env.FichierPrefs().find("<key>region</key>"), std::string::npos);
    // The menu file is there with its version line after the confirmation, though no entry was
    // moved.
    EXPECT_EQ(env.FichierMenu().substr(0, 5), "300\r\n");
    EXPECT_TRUE(alertes.mesNumeros.empty());
}

TEST(FenPreferences, ConfirmWithoutTouchingWordsLeavesTheProfileFile)
{
    Environnement env;
    std::filesystem::path chemin = env.LeProfil().DonneChemin();
    FenPreferences fen(env.Prefs(), env.LeProfil());
    fen.metsValeurDansFenetre();
    // With the file gone, a write by cliqueOK would make it reappear; the words were not touched,
    // so it has to stay away.
    std::filesystem::remove(chemin);
    EXPECT_TRUE(fen.cliqueOK());
    EXPECT_FALSE(std::filesystem::exists(chemin));
}

TEST(FenPreferences, ARefusedPanelKeepsTheWindowAndTheProfile)
{
    Environnement env;
    AlertesNumerotees alertes;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    fen.metsValeurDansFenetre();
    ASSERT_TRUE(fen.cliqueLigne(Ligne(fen, "Typographie")));
    DecocheGuillemets(fen);
    fen.selectionneMotsTus({0, 1, 2});
    fen.cliqueReactiverMotsTus();
    EXPECT_FALSE(fen.cliqueOK());
    EXPECT_TRUE(fen.estOuverte());
    // The window's list was emptied, yet the profile still has its three words: it takes a new
    // list only from a confirmation that goes through.
    EXPECT_EQ(env.LeProfil().DonneMotsTus(), (std::vector<std::int32_t>{10, 20, 99}));
    fen.cancel();
    EXPECT_EQ(env.LeProfil().DonneMotsTus(), (std::vector<std::int32_t>{10, 20, 99}));
}

TEST(FenPreferences, IgnoredStringsAndTheLock)
{
    Environnement env;
    // The third argument opens the window already authorized.
    FenPreferences fen(env.Prefs(), env.LeProfil(), true);
    EXPECT_TRUE(fen.autorisation());
    fen.cliqueAjouteMotExclu();
    fen.cliqueAjouteMotExclu();
    // The assertion stops the test on a null value, which the next line would dereference.
    ASSERT_NE(fen.valeursUsagers().Donne("ulvani_motsExclus"), nullptr);
    EXPECT_EQ(fen.valeursUsagers().Donne("ulvani_motsExclus")->DonneTableau().size(), 2u);
    fen.authorizationViewReleasedAuthorization();
    EXPECT_FALSE(fen.autorisation());

    // Counts the privileged writes and reports success without writing anything.
    struct Ecrivain : plat::EcrivainPrivilegie {
        int appels = 0;
        bool EcrisDomaineProtege(const std::string&, const std::string&, const ValeurPref&) override
        {
            ++appels;
            return true;
        }
    } ecrivain;
    // What is installed is the address of a local object, so it has to be withdrawn before that
    // object goes.
    plat::InstalleEcrivainPrivilegie(&ecrivain);
    fen.authorizationViewDidAuthorize();
    fen.valeursUsagers().Mets("accesWikipedia_accesPermis", ValeurPref::Entier(0));
    // Closing the lock saves: the protected value reaches the store at the cost of one privileged
    // write.
    EXPECT_TRUE(fen.authorizationViewShouldDeauthorize());
    EXPECT_EQ(env.Prefs().accesWikipedia.accesPermis, 0);
    EXPECT_EQ(ecrivain.appels, 1);
    plat::InstalleEcrivainPrivilegie(nullptr);
    fen.cancel();
    EXPECT_EQ(ecrivain.appels, 1);
}

TEST(FenPreferences, HelpTexts)
{
    // Without a text for the tag this lookup returns nothing, whereas messageDescrNo returns the
    // general hint, the same one as for the unknown tag 12345.
    EXPECT_EQ(FenPreferences::messageDescrSiPresentNo(0, 0), std::nullopt);
    EXPECT_EQ(*FenPreferences::messageDescrSiPresentNo(4221, 2), DonneDescriptionReglage(4221, 2));
    EXPECT_EQ(FenPreferences::messageDescrNo(0, 0), DonneDescriptionReglage(12345, 0));
    // Accessibility help: plain text, none for tag 0.
    EXPECT_EQ(FenPreferences::texteAideAccessibilite(0, 0), std::nullopt);
    // The text for tag 8 holds display codes that begin with a vertical tab; they must be gone
    // here, while the words between them stay.
    const std::string aide = *FenPreferences::texteAideAccessibilite(8, 0);
    EXPECT_EQ(aide.find('\v'), std::string::npos);
    EXPECT_NE(aide.find("Attention !"), std::string::npos);
}

TEST(FenPreferences, DescriptionUnderThePointer)
{
    Environnement env;
    FenPreferences fen(env.Prefs(), env.LeProfil());
    // Constructing the window is enough to make it the shared one.
    EXPECT_EQ(FenPreferences::donneFenPartageeSiExiste(), &fen);
    using S = FenPreferences::SousLeCurseur;
    // The fields are the kind of control, whether the pointer is on a cell, the tag and the
    // choice. The cell flag counts for a matrix, where false gives an empty text; the menu here
    // ignores it.
    EXPECT_EQ(fen.retablisDescription({S::kMenuLocal, false, 4221, 2}), DonneDescriptionReglage(4221, 2));
    EXPECT_EQ(fen.retablisDescription({S::kMatrice, false, 4221, 1}), "");  // a gap between cells
    EXPECT_EQ(fen.retablisDescription({S::kMatrice, true, 4502, 2}), DonneDescriptionReglage(4502, 2));
    EXPECT_EQ(fen.retablisDescription({S::kRien, false, 0, 0}), "");  // a label
    // A control with tag 0 shows the general hint.
    EXPECT_EQ(fen.retablisDescription({S::kControle, false, 0, 0}), DonneDescriptionReglage(0, 0));
    // The text returned last is also kept as the current description.
    EXPECT_EQ(fen.description(), DonneDescriptionReglage(0, 0));
}

TEST(FenPreferences, ACancelledRestartQuestionKeepsTheWindowAndGivesTheProfileItsWords)
{
    // A running corrector with a correction in progress makes the confirmation ask a question
    // before it goes on.
    struct AppliOccupee : Appli {
        bool CorrecteurEstActif() override { return true; }
        bool CorrectionEnCours() override { return true; }
    } appli;
    Appli::MetsInstance(&appli);
    Environnement env;
    AlertesNumerotees alertes(TypesDialogue::kBoutonAppelant2);  // "Annuler"
    FenPreferences fen(env.Prefs(), env.LeProfil());
    fen.metsValeurDansFenetre();
    fen.valeursUsagers().Mets("reglages_auteur_region", ValeurPref::Entier(4));
    // Row 0 is "#99 ", so lexeme 99 is the one at stake.
    fen.selectionneMotsTus({0});
    fen.cliqueReactiverMotsTus();
    EXPECT_FALSE(fen.cliqueOK());
    EXPECT_TRUE(fen.estOuverte());
    // After the cancelled question the profile has its three words, 99 included, and the new
    // region has not reached the store.
    EXPECT_EQ(env.LeProfil().DonneMotsTus(), (std::vector<std::int32_t>{10, 20, 99}));
    EXPECT_NE(env.Prefs().mesReglages.auteur.region, 4);
    // The application object is a local, so the global pointer is reset before it goes.
    Appli::MetsInstance(nullptr);
}

TEST(FenPreferences, AmbiguityChoiceTransformer)
{
    const ValeurPref deux = ValeurPref::Entier(2);
    const ValeurPref un = ValeurPref::Entier(1);
    // No value at all gives the integer 0, not a boolean; with a value, 2 gives true and 1 gives
    // false.
    EXPECT_EQ(FenPreferences::EtatChoixAmbiguiteSelectionnay(nullptr), ValeurPref::Entier(0));
    EXPECT_EQ(FenPreferences::EtatChoixAmbiguiteSelectionnay(&deux), ValeurPref::Booleen(true));
    EXPECT_EQ(FenPreferences::EtatChoixAmbiguiteSelectionnay(&un), ValeurPref::Booleen(false));
}
