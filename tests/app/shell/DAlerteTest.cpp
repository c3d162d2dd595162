// Tests of the kind-driven alerts and of the dialogue object, shown through
// the alert model.

#include "app/shell/DAlerte.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/Alertes.h"
#include "app/shell/DDialogue.h"
#include "app/shell/DDialogueChainesStandards.h"
#include "app/shell/FenAlerte.h"
#include "app/shell/PreferencesAlertes.h"
#include "base/text/ErreurGlobale.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"

namespace {

using plat::ui::Alerte;
using plat::ui::Controle;

UniChaine U(const char* s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// What the alert on screen showed when it was answered.
struct AlerteVue {
    plat::ui::StyleAlerte style;
    std::string message;
    std::string information;
    std::vector<std::string> titresDeGaucheADroite;
    std::string retour;
    std::string echappement;
    bool enModal;
};

// Installs a model answerer for the life of the object: it records the
// alert, then clicks the button of the title `clic` (Return when empty, or
// presses `touche`).
class Reponses {
public:
    // The lambda captures this, so the object must stay in place while it is installed. It copies
    // the three arguments, so temporaries may be passed. The previous answerer is kept, which lets
    // objects nest as long as they are destroyed in reverse order.
    explicit Reponses(std::string clic = {}, std::string touche = {}, bool cocheSuppression = false)
    {
        ancien_ = Alerte::MetsRepondeur([this, clic, touche, cocheSuppression](Alerte& a) {
            AlerteVue v{a.Style(), a.Message(), a.Information(), {}, {}, {}, a.EstEnModal()};
            std::vector<Controle*> boutons = a.Boutons();
            // Sorting by horizontal position makes the recorded titles follow what the user sees,
            // whatever order the model lists its buttons in.
            std::sort(boutons.begin(), boutons.end(),
                      [](Controle* x, Controle* y) { return x->Cadre().x < y->Cadre().x; });
            // A button shows one key equivalent, so a lone button that carries Return leaves
            // echappement empty even where Escape also answers it.
            for (Controle* b : boutons) {
                v.titresDeGaucheADroite.push_back(b->Titre());
                if (b->EquivalentClavier() == "\r") v.retour = b->Titre();
                if (b->EquivalentClavier() == "\x1b") v.echappement = b->Titre();
            }
            // The record and the dump are taken before anything is clicked, so the tests see the
            // alert in its initial state, for example with its box still unticked.
            vues.push_back(v);
            arbres.push_back(plat::ui::DumpArbre(a));
            // The box can be the alert's own suppression box or an ordinary control found by its
            // title; whichever is present is ticked. This has to come before the answer, which
            // ends the alert.
            if (cocheSuppression) {
                if (a.CaseSuppressionMontree()) a.CaseSuppression().Clique();
                if (auto* boite = a.ControleDeTitre("Ne plus montrer ce dialogue")) boite->Clique();
            }
            // A key wins over a title when both are given. With neither, the lambda presses
            // nothing itself and the alert model supplies the answer, which the tests below expect
            // to be the Return button.
            if (!touche.empty()) {
                a.Touche(touche);
            } else if (!clic.empty()) {
                if (Controle* b = a.ControleDeTitre(clic)) b->Clique();
            }
        });
    }
    ~Reponses() { Alerte::MetsRepondeur(ancien_); }

    std::vector<AlerteVue> vues;
    std::vector<std::string> arbres;

private:
    Alerte::Repondeur ancien_;
};

// A parent window on screen.
class FenEssai final : public FenAlerte {
public:
    // The window has to be on screen: a hidden parent is treated as no parent, as the sheet test
    // shows.
    FenEssai()
    {
        maFenetre.MetsIdentifiant("parent");
        maFenetre.OrdonneDevant();
    }
    ~FenEssai() override { maFenetre.Ferme(); }
    // The interface method is const but hands out a window that can be changed, hence the cast.
    plat::ui::Fenetre* DonneFenetre() const override { return const_cast<plat::ui::Fenetre*>(&maFenetre); }
    plat::ui::Fenetre maFenetre{plat::ui::Rect{100, 100, 600, 400}};
};

class DAlerteTest : public ::testing::Test {
protected:
    // The stored messages are looked up by index in this table, so it must be in place before a
    // test calls MessageAlerte with numbers.
    void SetUp() override { DDialogue::InstalleTableAlertes(); }
};

TEST_F(DAlerteTest, MessageStockeCritiqueAvecUnOK)
{
    Reponses r;
    // 43 and 46 are indices into the stored texts: the first gives the message, the second the
    // information line.
    EXPECT_EQ(MessageAlerte(nullptr, DDialogue::kNiveauCritique, 43, 46), DDialogue::kBoutonOK);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].style, plat::ui::StyleAlerte::Critique);
    EXPECT_EQ(r.vues[0].message, "Mémoire insuffisante pour ouvrir");
    EXPECT_EQ(r.vues[0].information, "le correcteur.");
    EXPECT_EQ(r.vues[0].titresDeGaucheADroite, (std::vector<std::string>{"OK"}));
    EXPECT_EQ(r.vues[0].retour, "OK");
    EXPECT_TRUE(r.vues[0].enModal);
    {
        // The inner object takes over as answerer for this block, so its alert is not recorded in
        // r. Its destructor then puts r back, which is why r holds two alerts at the end and not
        // three.
        Reponses echap("", "\x1b");
        EXPECT_EQ(MessageAlerte(nullptr, DDialogue::kNiveauCritique, 43, 46), DDialogue::kBoutonOK)
            << "the one OK button is the Escape button too";
    }
    // The layers' own alert function goes through the same model.
    EXPECT_EQ(MessageAlerte(DDialogue::kNiveauCritique, 43, 46), DDialogue::kBoutonOK);
    ASSERT_EQ(r.vues.size(), 2u);
    // Comparing the dumps checks the whole control tree, so the two overloads must build the same
    // alert and not merely return the same button.
    EXPECT_EQ(r.arbres[0], r.arbres[1]);
}

TEST_F(DAlerteTest, OuiNonAvecRetourEtEchappement)
{
    struct Cas {
        std::string clic, touche;
        DDialogue::typBoutonDlg attendu;
    };
    // Each answer is reached once by click and once by key, so that a wrong key assignment cannot
    // hide behind a correct click.
    const Cas cas[] = {
        {"Oui", "", DDialogue::kBoutonOui},
        {"Non", "", DDialogue::kBoutonNon},
        {"", "\r", DDialogue::kBoutonOui},
        {"", "\x1b", DDialogue::kBoutonNon},
    };
    for (const auto& c : cas) {
        // A new recorder for each case keeps the count at one and gives the case its own click or
        // key.
        Reponses r(c.clic, c.touche);
        EXPECT_EQ(MessageAlerteChaines(nullptr, DDialogue::kNiveauInformation, U("Question"), UniChaine(),
                                       DDialogue::kSorteOuiNon),
                  c.attendu);
        ASSERT_EQ(r.vues.size(), 1u);
        EXPECT_EQ(r.vues[0].style, plat::ui::StyleAlerte::Information);
        EXPECT_EQ(r.vues[0].titresDeGaucheADroite, (std::vector<std::string>{"Non", "Oui"}));
        EXPECT_EQ(r.vues[0].retour, "Oui");
        EXPECT_EQ(r.vues[0].echappement, "Non");
    }
}

TEST_F(DAlerteTest, TroisBoutonsDeLAppelantDeGaucheADroite)
{
    // The strings are named variables because DAlerte takes their addresses, with null standing
    // for an absent title.
    const UniChaine a = U("A"), b = U("B"), c = U("C");
    const struct {
        const char* clic;
        DDialogue::typBoutonDlg attendu;
    } cas[] = {
        {"A", DDialogue::kBoutonAppelant1}, {"B", DDialogue::kBoutonAppelant2}, {"C", DDialogue::kBoutonAppelant3}};
    for (const auto& k : cas) {
        Reponses r(k.clic);
        // The pair passed here decides the keys: the first caller button gets Return and the
        // second Escape. The third has neither and is reached by click alone.
        EXPECT_EQ(DAlerte(nullptr, DDialogue::kNiveauAvertissement, U("m"), U("i"), DDialogue::kSorteBoutonsAppelant,
                          DDialogue::kBoutonAppelant1, DDialogue::kBoutonAppelant2, nullptr, false, &a, &b, &c),
                  k.attendu);
        ASSERT_EQ(r.vues.size(), 1u);
        EXPECT_EQ(r.vues[0].titresDeGaucheADroite, (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(r.vues[0].retour, "A");
        EXPECT_EQ(r.vues[0].echappement, "B");
    }
    // Two titles, and one.
    {
        Reponses r("A");
        // The third title is left to its default, and the alert then has two buttons and not an
        // empty third one.
        EXPECT_EQ(DAlerte(nullptr, DDialogue::kNiveauAvertissement, U("m"), U("i"), DDialogue::kSorteBoutonsAppelant,
                          DDialogue::kBoutonAppelant1, DDialogue::kBoutonAppelant2, nullptr, false, &a, &b),
                  DDialogue::kBoutonAppelant1);
        EXPECT_EQ(r.vues[0].titresDeGaucheADroite, (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(r.vues[0].retour, "A");
    }
    {
        Reponses r;
        // The cancel button named here has no title and so does not exist; the alert still shows
        // its single button and returns it.
        EXPECT_EQ(DAlerte(nullptr, DDialogue::kNiveauAvertissement, U("m"), U("i"), DDialogue::kSorteBoutonsAppelant,
                          DDialogue::kBoutonAppelant1, DDialogue::kBoutonAppelant2, nullptr, false, &a),
                  DDialogue::kBoutonAppelant1);
        EXPECT_EQ(r.vues[0].titresDeGaucheADroite, (std::vector<std::string>{"A"}));
    }
}

TEST_F(DAlerteTest, FeuilleSurUnParentAfficheRepondAussitot)
{
    FenEssai parent;
    Reponses r;
    // With one button the answer is known in advance, so the call can return OK while the sheet is
    // still open. The answerer has not run yet, which the empty record proves.
    EXPECT_EQ(MessageAlerteChaines(&parent, DDialogue::kNiveauAvertissement, U("Sur une feuille")),
              DDialogue::kBoutonOK);
    EXPECT_TRUE(r.vues.empty()) << "answered before any click";
    ASSERT_NE(parent.maFenetre.FeuilleAttachee(), nullptr);
    // The sheet must be on the parent at this point, before the loop runs, since the click that
    // removes it happens only inside the loop.
    EXPECT_EQ(parent.maFenetre.FeuilleAttachee()->Role(), "alerte");
    // The sheet goes once it is clicked.
    plat::Boucle::Courante().TourneJusqua([&] { return parent.maFenetre.FeuilleAttachee() == nullptr; },
                                          std::chrono::seconds(5));
    EXPECT_EQ(parent.maFenetre.FeuilleAttachee(), nullptr);
    ASSERT_EQ(r.vues.size(), 1u);
    // The sheet reaches the same answerer as a modal alert, so estEnModal is what tells the two
    // apart in the record.
    EXPECT_FALSE(r.vues[0].enModal);
    plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(0));

    // A parent off screen counts as none: a modal alert.
    FenEssai cache;
    cache.maFenetre.Cache();
    EXPECT_EQ(MessageAlerteChaines(&cache, DDialogue::kNiveauAvertissement, U("Modale")), DDialogue::kBoutonOK);
    ASSERT_EQ(r.vues.size(), 2u);
    EXPECT_TRUE(r.vues[1].enModal);
    // Two buttons on a parent on screen: modal too.
    EXPECT_EQ(
        MessageAlerteChaines(&parent, DDialogue::kNiveauAvertissement, U("m"), U("i"), DDialogue::kSorteOKAnnuler),
        DDialogue::kBoutonOK);
    // The three records are the sheet, the alert of the hidden parent and this one. With two
    // buttons the caller needs the real answer, so the call cannot return early as a sheet does.
    EXPECT_EQ(r.vues.size(), 3u);
}

TEST_F(DAlerteTest, SortesEtPairesIncoherentes)
{
    // The default 7 and cancel 1 of MessageAlerteChaines, kind by kind: the
    // Return and Escape buttons the alert shows.
    const struct {
        DDialogue::typSorteDlg sorte;
        std::vector<std::string> titres;  // left to right
        // An empty echappement is expected for the kind with OK alone, whose button is recorded
        // under Return.
        std::string retour, echappement;
    } cas[] = {
        {DDialogue::kSorteAnnulerEssayerContinuer, {"Continuer", "Essayer", "Annuler"}, "Essayer", "Continuer"},
        {DDialogue::kSorteAnnulerReessayerIgnorer, {"Ignorer", "Réessayer", "Annuler"}, "Réessayer", "Ignorer"},
        {DDialogue::kSorteOK, {"OK"}, "OK", ""},
        {DDialogue::kSorteOKAnnuler, {"Annuler", "OK"}, "OK", "Annuler"},
        {DDialogue::kSorteOuiNon, {"Non", "Oui"}, "Oui", "Non"},
        {DDialogue::kSorteOuiNonAnnuler, {"Annuler", "Non", "Oui"}, "Oui", "Annuler"},
        {DDialogue::kSorteReessayerAnnuler, {"Annuler", "Réessayer"}, "Réessayer", "Annuler"},
        {DDialogue::kSorteContinuerAnnuler, {"Annuler", "Continuer"}, "Continuer", "Annuler"},
    };
    for (const auto& c : cas) {
        Reponses r;
        // The button pair is left to its defaults here. Kinds that lack one of those buttons must
        // still end up with a Return and an Escape button of their own, as the table lists.
        DDialogue::typBoutonDlg rep =
            MessageAlerteChaines(nullptr, DDialogue::kNiveauAvertissement, U("m"), U("i"), c.sorte);
        ASSERT_EQ(r.vues.size(), 1u) << int(c.sorte);
        EXPECT_EQ(r.vues[0].titresDeGaucheADroite, c.titres) << int(c.sorte);
        EXPECT_EQ(r.vues[0].retour, c.retour) << int(c.sorte);
        EXPECT_EQ(r.vues[0].echappement, c.echappement) << int(c.sorte);
        // Nothing is clicked, so the answer is the Return button. BoutonRetour must name the same
        // one for the kind, which ties that function to what the alert really shows.
        EXPECT_EQ(rep, DDialogue::BoutonRetour(c.sorte)) << int(c.sorte);
    }
    // A consistent pair is kept: Annuler as Return of kind 3.
    Reponses r;
    // This swaps the usual pair of the kind. Both buttons belong to it and they differ, so the
    // caller's choice replaces the default of OK on Return and Annuler on Escape.
    EXPECT_EQ(DAlerte(nullptr, DDialogue::kNiveauAvertissement, U("m"), U("i"), DDialogue::kSorteOKAnnuler,
                      DDialogue::kBoutonAnnuler, DDialogue::kBoutonOK),
              DDialogue::kBoutonAnnuler);
    EXPECT_EQ(r.vues[0].retour, "Annuler");
    EXPECT_EQ(r.vues[0].echappement, "OK");
}

TEST_F(DAlerteTest, MauvaisesEntreesSansException)
{
    // One recorder serves the whole test, so the checks look at the last alert with back().
    Reponses r;
    // 9 and 200 are outside the kinds tested above. The alert is still shown, but without buttons,
    // and the answer is kBoutonAucun.
    EXPECT_EQ(DAlerte(nullptr, DDialogue::kNiveauAvertissement, U("m"), U("i"), static_cast<DDialogue::typSorteDlg>(9),
                      DDialogue::kBoutonOK, DDialogue::kBoutonAnnuler),
              DDialogue::kBoutonAucun);
    EXPECT_TRUE(r.vues.back().titresDeGaucheADroite.empty());
    EXPECT_EQ(DAlerte(nullptr, DDialogue::kNiveauAvertissement, U("m"), U("i"),
                      static_cast<DDialogue::typSorteDlg>(200), DDialogue::kBoutonOK, DDialogue::kBoutonAnnuler),
              DDialogue::kBoutonAucun);
    // Negative numbers: text 0 for the group, empty information.
    EXPECT_EQ(MessageAlerte(nullptr, DDialogue::kNiveauAvertissement, -4, -1), DDialogue::kBoutonOK);
    EXPECT_EQ(r.vues.back().message, "Une erreur de type indéfini s’est produite (code 0).");
    EXPECT_EQ(r.vues.back().information, "");
    // No table: empty texts.
    const auto* table = DDialogue::gPtrChAlerte_tblCh;
    // The table pointer is shared by all alerts, so it is cleared for a single call and put back
    // before the results are checked. The lookups further down need it again.
    DDialogue::gPtrChAlerte_tblCh = nullptr;
    EXPECT_EQ(MessageAlerte(nullptr, DDialogue::kNiveauCritique, 43, 46), DDialogue::kBoutonOK);
    DDialogue::gPtrChAlerte_tblCh = table;
    EXPECT_EQ(r.vues.back().message, "");
    EXPECT_EQ(r.vues.back().information, "");
    // The unlisted indices and those past the end are empty; 185 is the
    // last text.
    EXPECT_TRUE(DDialogue::MessageStocke(6).EstVide());
    EXPECT_FALSE(DDialogue::MessageStocke(185).EstVide());
    EXPECT_TRUE(DDialogue::MessageStocke(186).EstVide());
    // Indices run from 0, so a last text at 185 means 186 entries.
    EXPECT_EQ(DDialogue::gPtrChAlerte_tblCh->size(), 186u);
    EXPECT_EQ(std::string(DDialogue::MessageStocke(75).PreteCString(UniChaine::kCodageUTF8)),
              "En modifiant les réglages, certaines analyses pourraient changer.");
    EXPECT_EQ(std::string(DDialogue::MessageStocke(76).PreteCString(UniChaine::kCodageUTF8)),
              "Désirez-vous reprendre l’analyse du début ou à compter de la phrase courante?");
    // The comparison is on UTF-8 bytes, so the non-breaking spaces in the size are part of what is
    // checked.
    EXPECT_EQ(std::string(DDialogue::MessageStocke(64).PreteCString(UniChaine::kCodageUTF8)),
              "Pour utiliser Elvorin avec plus d’efficacité, il est recommandé d’utiliser un écran d’au moins "
              "800\u00a0x\u00a0600.");
}

TEST_F(DAlerteTest, MessagesCodesEtErreurGlobale)
{
    Reponses r;
    // Non-zero values in both globals make it visible which calls clear them and which leave them
    // alone.
    gNoErr = 35;
    gNoSousErr = 2;
    MessageCritiqueCode(35, 12);
    EXPECT_EQ(gNoErr, 35) << "the pair is kept";
    EXPECT_EQ(r.vues.back().style, plat::ui::StyleAlerte::Critique);
    EXPECT_EQ(r.vues.back().information, "Code: 12");
    MessageAvertissementCode(35, 13);
    EXPECT_EQ(r.vues.back().style, plat::ui::StyleAlerte::Avertissement);
    // Unlike the two calls above, this one resets the global pair. The information line shows 7,
    // the code passed in, and not the 2 stored in gNoSousErr.
    MessageErreurGlobale(35, 7);
    EXPECT_EQ(gNoErr, 0);
    EXPECT_EQ(gNoSousErr, 0);
    EXPECT_EQ(r.vues.back().message, "Erreur à l’ouverture du fichier.");
    EXPECT_EQ(r.vues.back().information, "Code: 7");
    EXPECT_EQ(r.vues.back().style, plat::ui::StyleAlerte::Critique);
    EXPECT_EQ(r.vues.size(), 3u);
}

TEST_F(DAlerteTest, AlerteEtQuitteArreteLaBouclePrincipale)
{
    Reponses r;
    AlerteEtQuitte(0);
    EXPECT_TRUE(r.vues.empty()) << "group 0: no alert";
    // The stop is requested before the loop starts and must still be seen by this run, which
    // returns Arretee instead of using up its five seconds.
    EXPECT_EQ(plat::Boucle::Principale().TournePendant(std::chrono::seconds(5)), plat::ResultatBoucle::Arretee);
    AlerteEtQuitte(27);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].message, "Erreur d’initialisation. Elvorin ne peut être lancé.");
    EXPECT_EQ(r.vues[0].style, plat::ui::StyleAlerte::Critique);
    // A second stop must work after the first run has consumed its own, so the loop can be run and
    // stopped again.
    EXPECT_EQ(plat::Boucle::Principale().TournePendant(std::chrono::seconds(5)), plat::ResultatBoucle::Arretee);
}

// A user-defaults store in a folder of its own, installed for the alerts.
class AvecPreferences : public DAlerteTest {
protected:
    void SetUp() override
    {
        // The base version installs the message table; an override that left it out would run
        // these tests without stored texts.
        DAlerteTest::SetUp();
        // mkdtemp replaces the trailing X characters in place, so the template has to be a
        // writable array and not a pointer to a literal.
        char modele[] = "/tmp/prefsalertesXXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier_ = modele;
        prefs_ = std::make_unique<plat::PreferencesUtilisateur>("org.elvorin.essai", dossier_);
        // Installe returns the store that was active before, which TearDown needs to put it back.
        ancien_ = PreferencesAlertes::Installe(prefs_.get());
    }
    void TearDown() override
    {
        // The order matters: the alerts stop using the store first, then the store is destroyed,
        // and its folder is removed last.
        PreferencesAlertes::Installe(ancien_);
        prefs_.reset();
        std::string commande = "rm -rf '" + dossier_ + "'";
        ASSERT_EQ(std::system(commande.c_str()), 0);
    }
    std::string dossier_;
    std::unique_ptr<plat::PreferencesUtilisateur> prefs_;
    plat::PreferencesUtilisateur* ancien_ = nullptr;
};

TEST_F(AvecPreferences, AlerteSilencieuseUneFoisCochee)
{
    {
        Reponses r;
        MessageAlerteChainesAffichaySelonPref(DDialogue::kNiveauCritique, U("Titre"), U("Texte"), U("cle1"));
        ASSERT_EQ(r.vues.size(), 1u);
        EXPECT_EQ(r.vues[0].titresDeGaucheADroite, (std::vector<std::string>{"OK"}));
        // The fragment pins the box's identifier, title, unticked value and frame in one check.
        EXPECT_NE(r.arbres[0].find("case id=\"nePlusMontrer\" titre=\"Ne plus montrer ce dialogue\" valeur=\"0\" "
                                   "actif 20,20,200,18"),
                  std::string::npos)
            << r.arbres[0];
    }
    {
        // The box is ticked while this alert is open, so the choice counts from the next call on
        // and this one is still shown.
        Reponses r("", "", true);
        MessageAlerteChainesAffichaySelonPref(DDialogue::kNiveauCritique, U("Titre"), U("Texte"), U("cle1"));
        EXPECT_EQ(r.vues.size(), 1u) << "not ticked before: shown";
    }
    // Suppressed alerts share one dictionary in the preferences, with an entry per key set to
    // true.
    const auto* dico = prefs_->DonneDictionnaire(kPrefAlertesDict);
    ASSERT_NE(dico, nullptr);
    EXPECT_TRUE(dico->at("cle1").DonneBooleen());
    {
        Reponses r;
        MessageAlerteChainesAffichaySelonPref(DDialogue::kNiveauCritique, U("Titre"), U("Texte"), U("cle1"));
        EXPECT_TRUE(r.vues.empty()) << "ticked: nothing shown";
        // Title and text are the same as before, so the key alone decides whether an alert is
        // silenced.
        MessageAlerteChainesAffichaySelonPref(DDialogue::kNiveauCritique, U("Titre"), U("Texte"), U("cle2"));
        EXPECT_EQ(r.vues.size(), 1u) << "another key is shown";
    }
}

TEST_F(AvecPreferences, DialogueReponseMemoriseeSaufAnnuler)
{
    // Each block builds the same dialogue with the same storage key, so the preference store is
    // the only state that passes from one to the next.
    auto construis = [](DDialogue& d) {
        d.AjouteBoutonStandard(DDialogue::kOui, DDialogue::kRoleDefaut);
        d.AjouteBoutonStandard(DDialogue::kAnnuler, DDialogue::kRoleAnnuler);
        d.PrendsStockeurDeReponse(U("reponseEssai"));
    };
    {
        // The box is ticked here, yet cancelling must not be remembered, or the dialogue would
        // cancel itself without asking from then on.
        Reponses r("Annuler", "", true);
        DDialogue d(nullptr, DDialogue::kDialogueAvertissement, U("Titre"), U("Texte"), 0, DDialogue::kOk);
        construis(d);
        EXPECT_EQ(d.Affiche(), static_cast<unsigned>(DDialogue::kAnnuler));
        ASSERT_EQ(r.vues.size(), 1u);
        EXPECT_NE(r.arbres[0].find("titre=\"Ne plus afficher ce message\""), std::string::npos) << r.arbres[0];
    }
    EXPECT_EQ(prefs_->DonneEntier("reponseEssai"), std::nullopt) << "answer 2 is never stored";
    {
        // The opposite case: an answer that could be stored, but without the tick. Storing needs
        // both.
        Reponses r("Oui", "", false);
        DDialogue d(nullptr, DDialogue::kDialogueAvertissement, U("Titre"), U("Texte"), 0, DDialogue::kOk);
        construis(d);
        EXPECT_EQ(d.Affiche(), static_cast<unsigned>(DDialogue::kOui));
    }
    EXPECT_EQ(prefs_->DonneEntier("reponseEssai"), std::nullopt) << "box not ticked";
    {
        Reponses r("Oui", "", true);
        DDialogue d(nullptr, DDialogue::kDialogueAvertissement, U("Titre"), U("Texte"), 0, DDialogue::kOk);
        construis(d);
        EXPECT_EQ(d.Affiche(), static_cast<unsigned>(DDialogue::kOui));
    }
    // 128 is the number written for kOui. The next block reads it back and returns it as the
    // answer.
    EXPECT_EQ(prefs_->DonneEntier("reponseEssai"), std::optional<std::int64_t>(128));
    {
        // The answerer is set to click Annuler on purpose: if the dialogue were shown, the result
        // would differ from the stored kOui.
        Reponses r("Annuler");
        DDialogue d(nullptr, DDialogue::kDialogueAvertissement, U("Titre"), U("Texte"), 0, DDialogue::kOk);
        construis(d);
        EXPECT_EQ(d.Affiche(), static_cast<unsigned>(DDialogue::kOui)) << "the stored answer";
        EXPECT_TRUE(r.vues.empty()) << "nothing shown";
    }
}

TEST_F(DAlerteTest, BoutonsMaisonEtRoles)
{
    {
        Reponses r("Continuer");
        DDialogue d(nullptr, DDialogue::kDialogueInformation, U("Titre"), U("Texte"), 0, DDialogue::kOk);
        d.AjouteBoutonStandard(DDialogue::kAnnuler, DDialogue::kRoleAucun);
        d.AjouteBoutonMaison(DDialogue::kOk, U("Continuer"), 0, DDialogue::kRoleAucun);
        // A custom button's answer has its high bit set, which keeps it apart from the standard
        // numbers. With 0 as its own number this one returns 0x80000001, although kOk was passed
        // for its first argument.
        EXPECT_EQ(d.Affiche(), 0x80000001u);
        EXPECT_EQ(r.vues[0].retour, "Annuler") << "role 0: Return stays on the first button";
    }
    {
        Reponses r("", "\r");
        DDialogue d(nullptr, DDialogue::kDialogueCritique, U("Titre"), U("Texte"), 0, DDialogue::kOk);
        d.AjouteBoutonStandard(DDialogue::kAnnuler, DDialogue::kRoleAnnuler);
        d.AjouteBoutonMaison(DDialogue::kOk, U("Continuer"), 0, DDialogue::kRoleDefaut);
        // The focus role makes this button the first responder without giving it Return, which
        // stays with the default-role button.
        d.AjouteBoutonMaison(DDialogue::kOk, U("Autre"), 77, DDialogue::kRoleFocus);
        EXPECT_EQ(d.Affiche(), 0x80000001u) << "Return presses the role-1 button";
        EXPECT_EQ(r.vues[0].retour, "Continuer");
        EXPECT_EQ(r.vues[0].echappement, "Annuler");
        EXPECT_EQ(r.vues[0].style, plat::ui::StyleAlerte::Critique);
        ASSERT_NE(d.AlerteModele().PremierRepondeur(), nullptr);
        // The number given by the caller is kept under the high bit: 77 is 0x4D, so the tag is
        // 0x8000004D.
        EXPECT_EQ(static_cast<unsigned long>(static_cast<Controle*>(d.AlerteModele().PremierRepondeur())->Tag()),
                  77ul | 0x80000000ul);
    }
    EXPECT_STREQ(DDialogueChainesStandards::ChaineAvecBouton(256), "Oui à tous");
    EXPECT_STREQ(DDialogueChainesStandards::ChaineAvecBouton(4096), "Ignorer");
    // A number without a title gives a null pointer here, whereas TitreBoutonDlg answers with an
    // empty string.
    EXPECT_EQ(DDialogueChainesStandards::ChaineAvecBouton(3), nullptr);
    EXPECT_EQ(std::string(TitreBoutonDlg(DDialogue::kBoutonNonATout).PreteCString(UniChaine::kCodageUTF8)),
              "Non à tout");
    EXPECT_TRUE(TitreBoutonDlg(DDialogue::kBoutonAucun).EstVide());
}

TEST_F(DAlerteTest, AfficheDUnAutreFilAttendLaBouclePrincipale)
{
    // The test thread has to own the main loop, since it runs that loop below to serve the worker.
    ASSERT_TRUE(plat::Boucle::Principale().EstCourante());
    FenEssai parent;
    Reponses r("Non");
    // The flag and the answer cross threads, hence the atomics. The answer is written before the
    // flag, so a reader that sees fini true also sees the final answer.
    std::atomic<bool> fini{false};
    std::atomic<unsigned> reponse{0};
    std::thread fil([&] {
        DDialogue d(&parent, DDialogue::kDialogueAvertissement, U("Titre"), U("Texte"), 0, DDialogue::kOk);
        d.AjouteBoutonStandard(DDialogue::kOui, DDialogue::kRoleDefaut);
        d.AjouteBoutonStandard(DDialogue::kNon, DDialogue::kRoleAnnuler);
        reponse = d.Affiche();
        fini = true;
        // The flag must be set before this post: the loop tests its condition again when it wakes,
        // and would otherwise go on waiting.
        plat::Boucle::Principale().Poste([] {});  // wakes the main loop's wait
    });
    // The worker waits while the main loop does not run.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Affiche shows the dialogue through the main loop, so the worker must still be blocked. The
    // pause above gives it time to get that far.
    EXPECT_FALSE(fini.load());
    plat::Boucle::Principale().TourneJusqua([&] { return fini.load(); }, std::chrono::seconds(10));
    // The worker uses parent and the two atomics by reference, so it has to end before they go out
    // of scope.
    fil.join();
    EXPECT_EQ(reponse.load(), static_cast<unsigned>(DDialogue::kNon));
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_FALSE(r.vues[0].enModal) << "a sheet, not a modal run";
    EXPECT_EQ(parent.maFenetre.FeuilleAttachee(), nullptr);
}

TEST_F(DAlerteTest, AfficheSurLeFilPrincipalAvecParentAttendParSaBoucle)
{
    FenEssai parent;
    Reponses r("Oui");
    DDialogue d(&parent, DDialogue::kDialogueAvertissement, U("Titre"), U("Texte"), 0, DDialogue::kOk);
    // The buttons are added in the opposite order to the previous test, and the keys still follow
    // the roles and not the order.
    d.AjouteBoutonStandard(DDialogue::kNon, DDialogue::kRoleAnnuler);
    d.AjouteBoutonStandard(DDialogue::kOui, DDialogue::kRoleDefaut);
    // The sheet is answered inside a nested run of the main loop.
    EXPECT_EQ(d.Affiche(), static_cast<unsigned>(DDialogue::kOui));
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_FALSE(r.vues[0].enModal);
    EXPECT_EQ(r.vues[0].retour, "Oui");
    EXPECT_EQ(r.vues[0].echappement, "Non");
    EXPECT_EQ(parent.maFenetre.FeuilleAttachee(), nullptr);
}

}  // namespace
