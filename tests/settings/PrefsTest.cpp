/*
 * Drives a preferences store held in memory and checks what a settings change leads to: the
 * restart question, the flags left for the correctors, the notification of subscribers and the
 * write. The fixture gives each test its own configuration, store and subscriber, while scripted
 * classes play the application and the user's choice of button. A typical test installs those,
 * calls ChangeReglages, reads the flags and the recorded calls, and may then pass the change on
 * with AppliqueChangements. The application and the current store are reached through global
 * instances, so a test that installs one has to take it down again.
 */
#include "settings/Prefs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/Alertes.h"
#include "base/styled/Abonnay.h"
#include "settings/Appli.h"
#include "settings/PrefsEnMemoire.h"
#include "settings/PrefsTemp.h"
#include "tests/app/shell/AlertesEnregistrees.h"
#include "tests/settings/ConfigurationTemporaire.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// A store that counts its writes.
class PrefsComptees : public PrefsEnMemoire {
public:
    // Counts, then lets the base class do its work. The count separates a change that is written
    // out from one that only reaches memory: MetsReglages leaves it at 0, while an accepted
    // ChangeReglages adds 1.
    void EcrisPrefsOuAlerte() override
    {
        ++mesEcritures;
        PrefsEnMemoire::EcrisPrefsOuAlerte();
    }
    int mesEcritures = 0;
};

// The application as the tests want it, installed for the life of the
// object.
class AppliScriptee : public Appli {
public:
    // Installs itself on construction, and the destructor installs nullptr rather than whatever
    // was there before. If two were alive together, the end of one would leave no application at
    // all, so tests keep one at a time.
    AppliScriptee(bool actif, bool enCours) : monActif(actif), monEnCours(enCours) { Appli::MetsInstance(this); }
    ~AppliScriptee() override { Appli::MetsInstance(nullptr); }
    bool CorrecteurEstActif() override { return monActif; }
    bool CorrectionEnCours() override { return monEnCours; }
    // The answer 7 is a mark. AppliqueChangements returns 7 when it went through this call and 0
    // when it did not, so its result alone shows which way it took.
    int AppliqueReglagesAuxCorrecteurs(bool retourChariot, bool analyse, bool alertes, bool balises,
                                       std::uint16_t choixReprise) override
    {
        mesApplications.push_back({retourChariot, analyse, alertes, balises, choixReprise});
        return 7;
    }
    void RafraichisGuides() override { ++mesRafraichissements; }

    struct Application {
        bool retourChariot, analyse, alertes, balises;
        std::uint16_t choixReprise;
    };
    bool monActif;
    bool monEnCours;
    std::vector<Application> mesApplications;
    int mesRafraichissements = 0;
};

// Records the alerts and answers a chosen button, with the alert table installed.
class AlertesScriptees : public AlertesEnregistrees {
public:
    explicit AlertesScriptees(DDialogue::typBoutonDlg reponse) : AlertesEnregistrees(reponse)
    {
        DDialogue::InstalleTableAlertes();
    }
};

class AbonneCompteur : public Abonnay {
public:
    // Checks the value on arrival, so a notification with anything but 0 fails the running test
    // even if that test looks only at the codes.
    void RecoisNotification(int code, long valeur) override
    {
        mesCodes.push_back(code);
        EXPECT_EQ(valeur, 0);
    }
    std::vector<int> mesCodes;
};

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { prefs.Abonne(&abonne); }
    // Members are destroyed in reverse order, the subscriber before the store. Unsubscribing here
    // keeps the store from holding a pointer to a subscriber that is already gone.
    void TearDown() override { prefs.Desabonne(&abonne); }

    // The current settings with a change that alters the analysis.
    _Reglages ChangementAnalyse() const
    {
        // Starts from the current settings, where the default for missing commas is 1. Once a test
        // has stored the value 2, this gives a block equal to the stored one and no longer counts
        // as a change.
        _Reglages r = prefs.mesReglages;
        r.ponctuation.alerterVirgulesManquantes = 2;
        return r;
    }

    ConfigurationTemporaire config;  // before the store, which reads the menu file
    PrefsComptees prefs;
    AbonneCompteur abonne;
};

TEST_F(PrefsTest, ValeursParDefaut)
{
    _Reglages attendu{};
    MetsReglagesParDefaut(attendu);
    EXPECT_TRUE(prefs.mesReglages == attendu);
    // The base values overwrite only part of a block and keep the rest, so the expected block has
    // to be built on top of the defaults, not on zeros.
    _Reglages base = attendu;
    MetsReglagesDeBase(base);
    EXPECT_TRUE(prefs.mesReglagesDeBase == base);
    EXPECT_EQ(prefs.detectePiecesJointesManquantes, 1);
    EXPECT_EQ(prefs.correctionAutomatiqueCourriel, 1);
    EXPECT_EQ(prefs.documents, (_ReglagesRapides{1, 1, 0, 1}));
    EXPECT_EQ(prefs.courriels, (_ReglagesRapides{1, 1, 0, 1}));
    EXPECT_EQ(prefs.demarrage, 1);
    EXPECT_EQ(prefs.mesReglagesPrisme.repetitionsEmpan, 50);
    EXPECT_EQ(prefs.mesReglagesPrisme.longueurPhrases, 45);
    EXPECT_EQ(prefs.mesReglagesPrisme.motEntier, 0);
    EXPECT_EQ(prefs.mesReglagesPrisme.sensibiliteSemantique, 2);
    EXPECT_EQ(prefs.numeroDeLArticle, 136);
    EXPECT_STREQ(prefs.motDictionnaires, "Elvorin");
    EXPECT_STREQ(prefs.motGuides, "");
    EXPECT_EQ(prefs.DonneTaillePoliceDefaut(), 12);
    EXPECT_EQ(Utf8(prefs.DonneNomPoliceDictionnaires()), Utf8(prefs.DonneNomPolice(0)));
    // Without a configuration file, the default tools menu.
    ASSERT_EQ(prefs.monInfoMenu.mesElements.size(), 27u);
    EXPECT_STREQ(prefs.monInfoMenu.mesElements[0].monCodeCommande, "C0");

    // The lists, the favourites and the chosen filters are kept.
    prefs.motsExclus.AjouteFin(new UniChaine("merci", UniChaine::kCodageUTF8));
    prefs.choixFiltres.insert(4);
    prefs.MetsFiltresFavoris({3, 65535});
    prefs.MetsReglesFavorites({9});
    // Set next to the lists as a control. It falls back to 0 while they survive, which shows that
    // the reset really ran.
    prefs.mesReglagesPrisme.motEntier = 1;
    prefs.MetsValeursParDefaut();
    EXPECT_EQ(prefs.motsExclus.DonneTaille(), 1u);
    EXPECT_EQ(prefs.choixFiltres.size(), 1u);
    EXPECT_EQ(prefs.filtresFavoris, (std::vector<std::uint32_t>{3, 65535}));
    EXPECT_EQ(prefs.reglesFavorites, (std::vector<std::uint32_t>{9}));
    EXPECT_EQ(prefs.mesReglagesPrisme.motEntier, 0);
}

TEST_F(PrefsTest, ValideReglages)
{
    // Of the values tried, 4, 5 and 6 stay as they are and the others become 1, including 0, 7 and
    // the largest byte, 255. The call answers true even when it had to correct something.
    const struct {
        int demarrage;
        int attendu;
    } cas[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 1}, {255, 1}};
    for (const auto& c : cas) {
        prefs.demarrage = static_cast<std::uint8_t>(c.demarrage);
        EXPECT_TRUE(prefs.ValideReglages());
        EXPECT_EQ(prefs.demarrage, c.attendu) << c.demarrage;
    }
    // Here 0 is not accepted and turns into the default 2, whereas 3 is left alone, so the check
    // replaces a bad code and does not simply reset the field.
    prefs.mesReglages.espacements.espaceAvantUnitesDeMesure = 0;
    prefs.ValideReglages();
    EXPECT_EQ(prefs.mesReglages.espacements.espaceAvantUnitesDeMesure, 2);
    prefs.mesReglages.espacements.espaceAvantUnitesDeMesure = 3;
    prefs.ValideReglages();
    EXPECT_EQ(prefs.mesReglages.espacements.espaceAvantUnitesDeMesure, 3);
}

TEST_F(PrefsTest, SansCorrecteurActifRienNEstDemande)
{
    // The scripted answer is the cancel button. Should a question appear by mistake,
    // ChangeReglages would return false and the settings would stay as they were, so several
    // checks below would fail, not just the one on the alerts.
    AlertesScriptees alertes(DDialogue::kBoutonAppelant2);
    for (bool avecAppli : {false, true}) {
        // The first pass has no application at all, the second has one whose corrector is inactive
        // although a correction is said to be under way. Both must behave alike. The object is
        // created by hand because it exists in one pass only; deleting it uninstalls it.
        AppliScriptee* appli = avecAppli ? new AppliScriptee(false, true) : nullptr;
        prefs.mesEcritures = 0;
        abonne.mesCodes.clear();
        _Reglages nouveaux = ChangementAnalyse();
        nouveaux.general.retourDeChariotEstFinDePhrase = 1;
        nouveaux.balises.exclureTexteEntreBalises = 1;
        nouveaux.rectification.choixRectificationOrthographe = 1;
        EXPECT_TRUE(prefs.ChangeReglages(nouveaux, false));
        EXPECT_TRUE(alertes.mesAlertes.empty());
        EXPECT_TRUE(prefs.mesReglages == nouveaux);
        EXPECT_FALSE(prefs.monChangementRetourChariot);
        EXPECT_FALSE(prefs.monChangementBalises);
        EXPECT_FALSE(prefs.monChangementAnalyse);
        EXPECT_FALSE(prefs.monChangementAlertes);
        // Four kinds of change went in together, yet only the spelling reform is noted. The
        // line-end, tag and analysis flags concern a running corrector, and there is none.
        EXPECT_TRUE(prefs.monChangementRectification);
        EXPECT_EQ(prefs.monChoixReprise, 0);
        EXPECT_EQ(abonne.mesCodes, std::vector<int>{200});
        EXPECT_EQ(prefs.mesEcritures, 1);

        // The alerts flag is the caller's.
        nouveaux.rectification.choixRectificationOrthographe = 1;
        // The stored settings already equal this block, so the alerts flag can come only from the
        // second argument. The reform flag drops back to false, which shows that each call works
        // the flags out anew instead of adding to the previous ones.
        EXPECT_TRUE(prefs.ChangeReglages(nouveaux, true));
        EXPECT_TRUE(prefs.monChangementAlertes);
        EXPECT_FALSE(prefs.monChangementRectification);
        delete appli;
        // Without this the second pass would start from settings that already hold the change, and
        // nothing would differ.
        prefs.MetsValeursParDefaut();
    }
}

TEST_F(PrefsTest, QuestionDeReprise)
{
    const struct {
        DDialogue::typBoutonDlg bouton;
        bool change;
        std::uint16_t reprise;
    } cas[] = {
        {DDialogue::kBoutonAppelant1, true, 2},   // "Phrase Courante"
        {DDialogue::kBoutonAppelant2, false, 1},  // "Annuler"
        {DDialogue::kBoutonAppelant3, true, 3},   // "Début"
    };
    for (const auto& c : cas) {
        // An accepted change leaves the missing-comma code at 2. Going back to the defaults makes
        // the block built below differ again, so that each button gets its question.
        prefs.MetsValeursParDefaut();
        // Both answers must be true for the question to appear: an active corrector and a
        // correction under way. Other tests here set one of them to false and see no alert.
        AppliScriptee appli(true, true);
        AlertesScriptees alertes(c.bouton);
        abonne.mesCodes.clear();
        prefs.mesEcritures = 0;
        const _Reglages avant = prefs.mesReglages;
        const _Reglages nouveaux = ChangementAnalyse();

        EXPECT_EQ(prefs.ChangeReglages(nouveaux, false), c.change);
        // Stops the test if no alert was recorded, since the next line takes a reference to the
        // first one. The check on the number of buttons guards the indexing in the same way.
        ASSERT_EQ(alertes.mesAlertes.size(), 1u);
        const DemandeAlerte& d = alertes.mesAlertes[0];
        EXPECT_EQ(d.niveau, DDialogue::kNiveauInformation);
        EXPECT_EQ(Utf8(d.message), "Désirez-vous reprendre l’analyse du début ou à compter de la phrase courante?");
        EXPECT_EQ(Utf8(d.explication), "En modifiant les réglages, certaines analyses pourraient changer.");
        ASSERT_EQ(d.boutons.size(), 3u);
        EXPECT_EQ(Utf8(d.boutons[0]), "Phrase Courante");
        EXPECT_EQ(Utf8(d.boutons[1]), "Annuler");
        EXPECT_EQ(Utf8(d.boutons[2]), "Début");
        // The choice is recorded even on cancel, as 1, although the call then returns false and
        // leaves settings, subscribers and store untouched.
        EXPECT_EQ(prefs.monChoixReprise, c.reprise);
        if (c.change) {
            EXPECT_TRUE(prefs.mesReglages == nouveaux);
            EXPECT_TRUE(prefs.monChangementAnalyse);
            EXPECT_EQ(abonne.mesCodes, std::vector<int>{200});
            EXPECT_EQ(prefs.mesEcritures, 1);
        } else {
            EXPECT_TRUE(prefs.mesReglages == avant);
            EXPECT_FALSE(prefs.monChangementAnalyse);
            EXPECT_TRUE(abonne.mesCodes.empty());
            EXPECT_EQ(prefs.mesEcritures, 0);
        }
    }
}

TEST_F(PrefsTest, ChangementsNotesAvecUnCorrecteurActif)
{
    // Answers cancel for the whole test, so a question in any block with an active corrector would
    // turn the accepted change into a refused one.
    AlertesScriptees alertes(DDialogue::kBoutonAppelant2);

    // Nothing under way: no question, restart from the current sentence.
    {
        AppliScriptee appli(true, false);
        _Reglages nouveaux = ChangementAnalyse();
        nouveaux.general.retourDeChariotEstFinDePhrase = 1;
        // Only the text of a tag changes; the exclusion of tagged text stays off, as in the
        // defaults. That is enough to raise the tag flag.
        std::strcpy(nouveaux.balises.baliseOuvrante2, "{{");
        EXPECT_TRUE(prefs.ChangeReglages(nouveaux, false));
        EXPECT_TRUE(prefs.monChangementRetourChariot);
        EXPECT_TRUE(prefs.monChangementBalises);
        EXPECT_TRUE(prefs.monChangementAnalyse);
        EXPECT_FALSE(prefs.monChangementAlertes);
        // With nothing to interrupt, the store picks 2 by itself, the same code as the "Phrase
        // Courante" button gives.
        EXPECT_EQ(prefs.monChoixReprise, 2);

        EXPECT_EQ(prefs.AppliqueChangements(), 7);
        ASSERT_EQ(appli.mesApplications.size(), 1u);
        const auto& a = appli.mesApplications[0];
        EXPECT_TRUE(a.retourChariot && a.analyse && a.balises);
        EXPECT_FALSE(a.alertes);
        EXPECT_EQ(a.choixReprise, 2);
        // The correctors received the change, so the guides are not refreshed separately. The last
        // block of this test shows the opposite case.
        EXPECT_EQ(appli.mesRafraichissements, 0);
    }

    // A change of the alert families only: no question even under way.
    {
        AppliScriptee appli(true, true);
        // Copies what the previous block stored, so only the field changed next can differ. The
        // flags raised earlier must not show up again.
        _Reglages nouveaux = prefs.mesReglages;
        nouveaux.offensants.alerterPolitique = 0;
        EXPECT_TRUE(prefs.ChangeReglages(nouveaux, false));
        EXPECT_TRUE(alertes.mesAlertes.empty());
        EXPECT_TRUE(prefs.monChangementAlertes);
        EXPECT_FALSE(prefs.monChangementAnalyse);
        EXPECT_EQ(prefs.monChoixReprise, 0);
    }

    // The doubling of single line breaks only: the correctors read their
    // text again, without a question or a new analysis.
    {
        AppliScriptee appli(true, true);
        _Reglages nouveaux = prefs.mesReglages;
        // Inverts the stored value instead of setting a fixed one, which guarantees a difference
        // whatever the earlier blocks left behind.
        nouveaux.doublerRetoursDeChariot = !nouveaux.doublerRetoursDeChariot;
        EXPECT_TRUE(prefs.ChangeReglages(nouveaux, false));
        EXPECT_TRUE(alertes.mesAlertes.empty());
        EXPECT_TRUE(prefs.monChangementRetourChariot);
        EXPECT_FALSE(prefs.monChangementAnalyse);
        EXPECT_FALSE(prefs.monChangementAlertes);
        EXPECT_EQ(prefs.AppliqueChangements(), 7);
        ASSERT_EQ(appli.mesApplications.size(), 1u);
        EXPECT_TRUE(appli.mesApplications[0].retourChariot);
        EXPECT_FALSE(appli.mesApplications[0].analyse);
    }

    // A reform change with nothing else for the correctors refreshes the
    // guides.
    {
        AppliScriptee appli(false, false);
        _Reglages nouveaux = prefs.mesReglages;
        nouveaux.rectification.choixRectificationOrthographe = 1;
        EXPECT_TRUE(prefs.ChangeReglages(nouveaux, false));
        // With no active corrector nothing goes to AppliqueReglagesAuxCorrecteurs, hence 0 rather
        // than the scripted 7, and the reform flag leads to one refresh of the guides.
        EXPECT_EQ(prefs.AppliqueChangements(), 0);
        EXPECT_TRUE(appli.mesApplications.empty());
        EXPECT_EQ(appli.mesRafraichissements, 1);
    }
}

TEST_F(PrefsTest, MetsReglagesEtJeuxPredefinis)
{
    _Reglages r = prefs.mesReglages;
    r.auteur.region = 3;
    // MetsReglages is the short way: it stores the block and notifies, but neither asks nor
    // writes, so the write count is still 0 afterwards.
    prefs.MetsReglages(r);
    EXPECT_TRUE(prefs.mesReglages == r);
    EXPECT_EQ(abonne.mesCodes, std::vector<int>{200});
    EXPECT_EQ(prefs.mesEcritures, 0);

    // The expected block comes from applying the same level to a copy of the stored settings. Both
    // sides must start equal, because level 4 depends on the author's region, 3 here.
    AppliqueJeuPredefini(r, 4);
    prefs.AppliqueReglagesPredefinis(4);
    EXPECT_TRUE(prefs.mesReglages == r);
    EXPECT_EQ(prefs.mesEcritures, 1);

    prefs.ChangeReglagesSelonFenetre(prefs.mesReglages, true);
    EXPECT_TRUE(prefs.monChangementAlertes);
}

TEST_F(PrefsTest, JeuPredefiniAnnuleNeReappliqueRien)
{
    // Level 1 puts back the line-end handling and changes the analysis; the
    // user cancels the restart question.
    _Reglages r = prefs.mesReglages;
    r.general.retourDeChariotEstFinDePhrase = 1;
    r.balises.exclureTexteEntreBalises = 1;
    r.ponctuation.alerterVirgulesManquantes = 2;
    // Stored before the application is installed and through MetsReglages, so this setup raises no
    // question of its own. The two edits that follow touch only the local block, which is kept for
    // the second cancelled change.
    prefs.MetsReglages(r);
    // The window's change of the tags and of the analysis, cancelled too.
    r.balises.exclureTexteEntreBalises = 0;
    r.ponctuation.alerterVirgulesManquantes = 0;
    AppliScriptee appli(true, true);
    AlertesScriptees alertes(DDialogue::kBoutonAppelant2);
    abonne.mesCodes.clear();
    prefs.mesEcritures = 0;
    const _Reglages avant = prefs.mesReglages;

    prefs.AppliqueReglagesPredefinis(1);
    EXPECT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_TRUE(prefs.mesReglages == avant);
    EXPECT_TRUE(abonne.mesCodes.empty());
    EXPECT_EQ(prefs.mesEcritures, 0);
    EXPECT_TRUE(appli.mesApplications.empty());
    EXPECT_EQ(appli.mesRafraichissements, 0);

    // Cancelled as well, although both tags and analysis differ from the stored block. The choice
    // 1 is what remains, and AppliqueChangements then returns 0 without calling the application.
    EXPECT_FALSE(prefs.ChangeReglages(r, false));
    EXPECT_EQ(prefs.monChoixReprise, 1);
    EXPECT_EQ(prefs.AppliqueChangements(), 0);
    EXPECT_TRUE(appli.mesApplications.empty());
}

TEST_F(PrefsTest, RequetesDesFenetres)
{
    prefs.documents = {1, 0, 1, 0};
    prefs.courriels = {0, 0, 0, 1};
    std::uint32_t rapides[2] = {};
    prefs.DonneReglagesRapides(rapides);
    // The four one-byte settings share a 32-bit word, documents in the first and mail in the
    // second. Comparing bytes in memory order keeps the test free of the machine's byte order, and
    // memcmp does not stop at the embedded zeros.
    EXPECT_EQ(0, std::memcmp(&rapides[0], "\1\0\1\0", 4));
    EXPECT_EQ(0, std::memcmp(&rapides[1], "\0\0\0\1", 4));

    EXPECT_FALSE(prefs.FiltreEstChoisi(168));
    prefs.ChoisisFiltre(168, true);
    EXPECT_TRUE(prefs.FiltreEstChoisi(168));
    prefs.ChoisisFiltre(168, false);
    EXPECT_FALSE(prefs.FiltreEstChoisi(168));

    prefs.MetsOuvrage(5);
    EXPECT_EQ(prefs.ouvrage, 5);
    prefs.MetsMotBibliotheque(UniChaine("éléphant", UniChaine::kCodageUTF8));
    // The word is kept in a one-byte encoding where é is 0x8E, as in Mac Roman, so eight letters
    // take eight bytes. The letters after each escape are not hexadecimal digits and therefore end
    // it.
    EXPECT_STREQ(prefs.motDictionnaires, "\x8El\x8Ephant");
    // A word of 150 letters is cut to the first 100, and the result is still a terminated string.
    prefs.MetsMotBibliotheque(UniChaine(std::string(150, 'a'), UniChaine::kCodageUTF8));
    EXPECT_EQ(std::string(prefs.motDictionnaires), std::string(100, 'a'));
}

TEST_F(PrefsTest, OptionsDuCorrecteurCopieesDansUnControleur)
{
    prefs.documents = {1, 0, 1, 0};
    prefs.courriels = {0, 1, 0, 1};
    // Filled with 9, a value the store does not hold, so a field that the copy skipped would show.
    _ReglagesRapides jeux[2] = {{9, 9, 9, 9}, {9, 9, 9, 9}};
    prefs.CopieOptionsCorrecteur(jeux);
    EXPECT_EQ(jeux[0], (_ReglagesRapides{1, 0, 1, 0}));
    EXPECT_EQ(jeux[1], (_ReglagesRapides{0, 1, 0, 1}));
    // The mention-only mode is off in a new store and is no stored setting.
    EXPECT_EQ(prefs.monModeMentionSeule, 0);
    prefs.monModeMentionSeule = 1;
    prefs.MetsValeursParDefaut();
    EXPECT_EQ(prefs.monModeMentionSeule, 1);
}

TEST_F(PrefsTest, AbonnementsSousLesNomsDuMagasin)
{
    // Lives only as long as the test body, which ends before TearDown. Both of its subscriptions
    // therefore have to be removed inside the test.
    AbonneCompteur autre;
    prefs.AjouteAbonne(&autre);
    prefs.AjouteAbonne(&autre);
    prefs.AviseAbonnes(200, 0);
    EXPECT_EQ(autre.mesCodes, (std::vector<int>{200, 200}));
    EXPECT_EQ(abonne.mesCodes, std::vector<int>{200});

    // Only the first subscription goes.
    prefs.EnleveAbonne(&autre);
    // Setting the same block again still notifies. The second subscriber goes from 2 codes to 3,
    // one for the subscription it has left, and stays at 3 after that one is removed.
    prefs.MetsReglages(prefs.mesReglages);
    EXPECT_EQ(autre.mesCodes.size(), 3u);
    prefs.EnleveAbonne(&autre);
    prefs.AviseAbonnes(200, 0);
    EXPECT_EQ(autre.mesCodes.size(), 3u);
    EXPECT_EQ(abonne.mesCodes.size(), 3u);
}

TEST(Prefs, ReglagesDuPrisme)
{
    ConfigurationTemporaire config;
    PrefsEnMemoire prefs;
    const _ReglagesPrisme a = prefs.mesReglagesPrisme;
    // Starts as true so that the false expected below proves the function writes its output even
    // when the two blocks are equal.
    bool repetitions = true;
    EXPECT_FALSE(Prefs::ReglagesPrismeDifferent(a, a, repetitions));
    EXPECT_FALSE(repetitions);

    const struct {
        // Each function alters one field of a fresh copy. The flag tells whether the difference
        // concerns repetitions: the span going from 50 to 10 sets it, the sentence length going
        // from 45 to 20 is a difference but leaves it false.
        void (*modif)(_ReglagesPrisme&);
        bool repetitions;
    } cas[] = {
        {[](_ReglagesPrisme& p) { p.repetitionsEmpan = 10; }, true},
        {[](_ReglagesPrisme& p) { p.repetitionsFamille = 0; }, true},
        {[](_ReglagesPrisme& p) { p.exclureCitRepetitions = 0; }, true},
        {[](_ReglagesPrisme& p) { p.longueurPhrases = 20; }, false},
        {[](_ReglagesPrisme& p) { p.sensibiliteMotsRares = 2; }, false},
        {[](_ReglagesPrisme& p) { p.exclureCitLocuteurs = 0; }, false},
    };
    for (const auto& c : cas) {
        _ReglagesPrisme b = a;
        c.modif(b);
        EXPECT_TRUE(Prefs::ReglagesPrismeDifferent(a, b, repetitions));
        EXPECT_EQ(repetitions, c.repetitions);
    }
}

// ---- Temporary settings

class PrefsTempTest : public PrefsTest {
protected:
    // PrefsTemp takes no argument and works on the installed store, so the fixture's store has to
    // be made the current one first. The limit is set to 120 to give every test the same known
    // starting value.
    void SetUp() override
    {
        PrefsTest::SetUp();
        Prefs::MetsInstance(&prefs);
        gTempsMaxParPhrase = 120;
    }
    void TearDown() override
    {
        Prefs::MetsInstance(nullptr);
        PrefsTest::TearDown();
    }
};

TEST_F(PrefsTempTest, RestaurationSurException)
{
    const _Reglages avant = prefs.mesReglages;
    const _Reglages baseAvant = prefs.mesReglagesDeBase;
    // The throw leaves the block while the temporary object is alive, so its destructor does the
    // restoring during unwinding. It sends one notification and writes nothing.
    try {
        PrefsTemp temp;
        prefs.mesReglages.auteur.region = 4;
        prefs.mesReglagesDeBase.auteur.region = 4;
        gTempsMaxParPhrase = 30;
        prefs.documents.afficherAmbiguites = 1;
        prefs.courriels.afficherAlertes = 0;
        throw std::runtime_error("analyse interrompue");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(prefs.mesReglages == avant);
    EXPECT_EQ(gTempsMaxParPhrase.load(), 120);
    EXPECT_EQ(prefs.documents.afficherAmbiguites, 0);
    EXPECT_EQ(abonne.mesCodes, std::vector<int>{200});
    // The mail settings and the base block are not saved.
    EXPECT_EQ(prefs.courriels.afficherAlertes, 0);
    EXPECT_FALSE(prefs.mesReglagesDeBase == baseAvant);
    EXPECT_EQ(prefs.mesEcritures, 0);
}

TEST_F(PrefsTempTest, ImbricationEtAvisSansChangement)
{
    {
        PrefsTemp exterieur;
        prefs.mesReglages.auteur.region = 1;
        {
            // Saves the state at this point, region 1 and limit 120, not the one from before the
            // outer object. Leaving the inner block brings region 2 back to 1, and leaving the
            // outer one brings it back to 0, with one notification each.
            PrefsTemp interieur;
            prefs.mesReglages.auteur.region = 2;
            gTempsMaxParPhrase = 60;
        }
        EXPECT_EQ(prefs.mesReglages.auteur.region, 1);
        EXPECT_EQ(gTempsMaxParPhrase.load(), 120);
    }
    EXPECT_EQ(prefs.mesReglages.auteur.region, 0);
    EXPECT_EQ(abonne.mesCodes, (std::vector<int>{200, 200}));

    // Without a store there is nothing to save or restore.
    Prefs::MetsInstance(nullptr);
    {
        PrefsTemp seul;
    }
    EXPECT_EQ(abonne.mesCodes.size(), 2u);
}

}  // namespace
