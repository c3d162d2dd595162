// The find panel: its client, its commands and the not-found line, the find
// pasteboard, the web view as a client, and the folded matching of the
// dictionary lists.
#include "app/shell/DPanneauRecherche.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/shell/ClientRechercheWeb.h"
#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/DTextView.h"
#include "app/shell/DVueTranslucide.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleurFondu.h"
#include "platform/ui/Minuteur.h"
#include "platform/ui/PressePapiers.h"
#include "platform/web/VueWeb.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

// Takes UTF-8, so the cases below can spell ligatures, accents and curly apostrophes directly in
// their literals.
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// A client that answers every message and records the searches.
class ClientEssai : public ClientRecherche {
public:
    // Stores the arguments before answering, so a test can check what the panel passed on even
    // when the search is set to fail. The answer comes from trouve and not from the text.
    std::optional<bool> cherche(const std::string& texte, int direction, bool casse, bool boucle, int type) override
    {
        derniere = {texte, direction, casse, boucle, type};
        ++nbRecherches;
        return trouve;
    }
    // The default is an optional that holds false, which is an answer and not the same as an empty
    // optional: the client says it knows more than the contains search.
    std::optional<bool> contientSeulement() override { return seul; }
    std::optional<std::string> donneSelection() override { return selection; }

    // Direction and type start at -1, which no test passes, so a search that did not take place
    // can't be mistaken for a backward one (0) or a contains one (0).
    struct Recherche {
        std::string texte;
        int direction = -1;
        bool casse = false, boucle = false;
        int type = -1;
    } derniere;
    int nbRecherches = 0;
    bool trouve = true;
    std::optional<bool> seul = false;
    std::optional<std::string> selection;
};

class DPanneauRechercheTest : public ::testing::Test {
protected:
    // The timer and the find pasteboard are shared by the whole process. The previous timer is
    // kept so that it can be put back, and the pasteboard is emptied so that text left by one test
    // doesn't turn up in the next one's field.
    void SetUp() override
    {
        horloge_ = std::make_shared<testui::MinuteurFactice>();
        ancien_ = plat::ui::Minuteur::Installe(horloge_);
        plat::ui::PressePapiers::Recherche().Vide();
    }
    // The displayed alert is reached through static functions and would outlive the test. It is
    // cancelled while the fake timer is still installed, before the former one returns.
    void TearDown() override
    {
        DAlerteTranslucide::AnnuleAlerte();
        plat::ui::Minuteur::Installe(ancien_);
    }
    // Gives an empty string when no alert is up, so a comparison with a title fails instead of
    // crashing. The cast is unchecked: it holds only as long as the alert's content view is a
    // DVueTranslucide.
    static std::string TitreAlerte()
    {
        auto* a = DAlerteTranslucide::AlerteAffichee();
        if (a == nullptr) return "";
        return static_cast<DVueTranslucide&>(a->FenetreFondue().VueContenu()).Title();
    }
    std::shared_ptr<testui::MinuteurFactice> horloge_;
    std::shared_ptr<plat::ui::Minuteur> ancien_;
    // Built anew for each test and separate from the application's panel that panneauRecherche()
    // returns. As a fixture member it exists before SetUp runs and outlives the clients declared
    // in the test bodies.
    DPanneauRecherche panneau;
};

}  // namespace

TEST(ChainesRepliees, CorrespondanceEtMotsSurTexteReplie)
{
    // Type 0 finds the text anywhere, 1 at the start, 2 only as the whole string: "œuvres" against
    // "oeuvre" passes with 1 and fails with 2. With case respected, "Æsop" fails against "AEsop"
    // because the ligature folds to "Ae", not "AE".
    const struct {
        const char* texte;
        const char* cherche;
        bool casse;
        int type;
        bool correspond;
    } correspondances[] = {
        {"Un cœur", "coeur", false, 0, true},  {"Æsop", "AEsop", true, 0, false},
        {"Æsop", "AEsop", false, 0, true},     {"œuvre", "oeuvre", false, 2, true},
        {"œuvres", "oeuvre", false, 2, false}, {"œuvres", "oeuvre", false, 1, true},
        {"l’arbre", "l'arb", false, 1, true},  {"Un cœur", "un", true, 1, false},
        {"Un cœur", "un", false, 1, true},     {"Un cœur", "cœur", false, 1, false},
    };
    for (const auto& c : correspondances)
        EXPECT_EQ(ChaineCorrespond(U(c.texte), U(c.cherche), c.casse, c.type), c.correspond)
            << c.texte << " / " << c.cherche << " type " << c.type;

    // Here the type applies to words: 1 needs a word that starts with the text, 2 a whole word, so
    // "part" is found in "départ" only with type 0. A hyphen ends a word, as "art-déco" shows.
    // Type 3 compares without folding, and "Œuvre" against "œuvre" fails even though the case flag
    // is off.
    const struct {
        const char* texte;
        const char* cherche;
        bool casse;
        int type;
        bool contient;
    } mots[] = {
        {"partie art", "art", false, 2, true}, {"partie", "art", false, 2, false},   {"partie", "part", false, 1, true},
        {"départ", "part", false, 1, false},   {"départ", "part", false, 0, true},   {"Départ", "dép", true, 1, false},
        {"un cœur", "coeur", false, 2, true},  {"œuvre", "oeuvre", false, 3, false}, {"œuvre", "œuvre", false, 3, true},
        {"Œuvre", "œuvre", false, 3, false},   {"art-déco", "art", false, 2, true},
    };
    for (const auto& c : mots)
        EXPECT_EQ(ChaineContientMot(U(c.texte), U(c.cherche), c.casse, c.type), c.contient)
            << c.texte << " / " << c.cherche << " type " << c.type;
}

TEST(ChainesRepliees, LesLigaturesSontRepliesDansLOrdre)
{
    // The string is changed in place. The two capitals fold differently before a small letter: Œ
    // gives "OE" but Æ gives "Ae". Curly apostrophes become straight ones in the same pass.
    UniChaine texte = U("L’Œil, l’œuf, Æsop et l’ætat");
    NormaliseLigatures(texte);
    EXPECT_STREQ(texte.PreteCString(UniChaine::kCodageUTF8), "L'OEil, l'oeuf, Aesop et l'aetat");
}

TEST_F(DPanneauRechercheTest, UnClientQuiNeConnaitQueContientForceLeType0)
{
    // Only the first client claims to know nothing but contains; the second keeps the default
    // answer, false.
    ClientEssai seul, complet;
    seul.seul = true;
    panneau.typeRech.MetsValeur(2);
    panneau.initialisePourClient(&complet);
    EXPECT_TRUE(panneau.typeRech.EstActif());
    EXPECT_EQ(panneau.TypeChoisi(), 2);
    // The checks read TypeChoisi() and not the control's own value, since that is the type the
    // panel reports: the 2 set above gives way to 0 while the control is disabled.
    panneau.initialisePourClient(&seul);
    EXPECT_FALSE(panneau.typeRech.EstActif());
    EXPECT_EQ(panneau.TypeChoisi(), 0);
    // Going back to a full client must enable the control again; otherwise one limited client
    // would lock the choice for those after it.
    panneau.initialisePourClient(&complet);
    EXPECT_TRUE(panneau.typeRech.EstActif());

    plat::web::VueWeb web;
    ClientRechercheWeb clientWeb(web);
    panneau.typeRech.MetsValeur(1);
    panneau.initialisePourClient(&clientWeb);
    EXPECT_FALSE(panneau.typeRech.EstActif()) << "a web view only knows the contains search";
    EXPECT_EQ(panneau.TypeChoisi(), 0);
}

TEST_F(DPanneauRechercheTest, LeTexteCherchePasseParLePressePapiersDeRecherche)
{
    // The text is placed on the pasteboard before the panel is shown, because showing it is what
    // copies the text into the field.
    auto& pb = plat::ui::PressePapiers::Recherche();
    pb.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
    pb.MetsChaine("cœur");
    panneau.actionPanneauRecherche({DPanneauRecherche::kMontre});
    EXPECT_EQ(panneau.formulaire.Titre(), "cœur");
    EXPECT_TRUE(panneau.EstVisible());
    EXPECT_TRUE(panneau.EstCle());
    EXPECT_TRUE(panneau.msgIntrouvable.EstCachee());

    panneau.setString(std::nullopt);
    EXPECT_EQ(panneau.formulaire.Titre(), "cœur") << "nothing is ignored";
    ClientEssai client;
    client.selection = "arbre";
    panneau.initialisePourClient(&client);
    // The selection travels from the client to the field and on to the pasteboard, replacing the
    // "cœur" put there earlier.
    panneau.actionPanneauRecherche({DPanneauRecherche::kUtiliseSelection});
    EXPECT_EQ(panneau.formulaire.Titre(), "arbre");
    EXPECT_EQ(pb.Chaine().value_or(""), "arbre");
    // An unknown command number must be ignored and must not fall through to a search.
    panneau.actionPanneauRecherche({42});
    EXPECT_EQ(client.nbRecherches, 0);
    panneau.Ferme();
}

TEST_F(DPanneauRechercheTest, MontrerLePanneauFermeCeluiDesVuesDeTexte)
{
    // Both windows bear the same title, so only the autosave property can tell the text views'
    // panel from the other. Closing by title would also take the second window away.
    plat::ui::Fenetre panneauTexte({0, 0, 200, 100}, "panneau");
    panneauTexte.MetsPropriete(DPanneauRecherche::kProprieteAutosave, DPanneauRecherche::kNomPanneauTexte);
    plat::ui::Fenetre autre({0, 0, 200, 100}, "panneau");
    panneauTexte.OrdonneDevant();
    autre.OrdonneDevant();
    panneau.actionPanneauRecherche({DPanneauRecherche::kMontre});
    EXPECT_FALSE(panneauTexte.EstVisible());
    EXPECT_TRUE(autre.EstVisible());
    autre.Ferme();
    panneau.Ferme();
}

TEST_F(DPanneauRechercheTest, SuivantSansOccurrenceMontreIntrouvableSelonLOrigine)
{
    ClientEssai client;
    panneau.initialisePourClient(&client);
    panneau.setString("zèbre");
    // This box means the reverse of the flag the client receives: with it off, the search respects
    // case, hence the true expected for casse below.
    panneau.ignorerMajuscules.MetsEtat(plat::ui::EtatControle::Eteint);
    panneau.boutonBoucle.MetsEtat(plat::ui::EtatControle::Eteint);
    panneau.typeRech.MetsValeur(1);
    client.trouve = false;

    // From the menu: the line and the alert over the client.
    panneau.actionPanneauRecherche({DPanneauRecherche::kSuivant});
    // Each setting of the panel is checked on its way to the client; direction 1 is forward and 0
    // backward.
    EXPECT_EQ(client.derniere.texte, "zèbre");
    EXPECT_EQ(client.derniere.direction, 1);
    EXPECT_TRUE(client.derniere.casse);
    EXPECT_FALSE(client.derniere.boucle);
    EXPECT_EQ(client.derniere.type, 1);
    EXPECT_FALSE(panneau.msgIntrouvable.EstCachee());
    EXPECT_EQ(TitreAlerte(), "Introuvable");
    ASSERT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee()->FenetreFondue().Cadre().largeur, 200);
    // The alert is removed here so that the null check after the button click proves that the
    // click raised none of its own.
    DAlerteTranslucide::AnnuleAlerte();

    // From the panel's button: the line only.
    panneau.actionPanneauRecherche({DPanneauRecherche::kMontre});
    panneau.suivant.Clique();
    // One search came from the menu and one from the click; showing the panel in between did not
    // search.
    EXPECT_EQ(client.nbRecherches, 2);
    EXPECT_FALSE(panneau.msgIntrouvable.EstCachee());
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);

    client.trouve = true;
    // A later success, here in the other direction, must clear the not-found line that the failed
    // search left visible.
    panneau.actionPanneauRecherche({DPanneauRecherche::kPrecedent, true, false});
    EXPECT_EQ(client.derniere.direction, 0);
    EXPECT_TRUE(panneau.msgIntrouvable.EstCachee());
    panneau.Ferme();
}

TEST_F(DPanneauRechercheTest, RetourDansLePanneauFermeSurSuccesLeBoutonLeLaisse)
{
    ClientEssai client;
    panneau.initialisePourClient(&client);
    panneau.setString("arbre");
    panneau.actionPanneauRecherche({DPanneauRecherche::kMontre});
    panneau.suivant.Clique();
    EXPECT_TRUE(panneau.EstVisible()) << "a click leaves it open";
    // The two flags set to true stand for a Return typed in the panel. Only this origin, together
    // with find next and a match, closes the window; the cases below change one condition at a
    // time.
    panneau.actionPanneauRecherche({DPanneauRecherche::kSuivant, true, true});
    EXPECT_FALSE(panneau.EstVisible()) << "Return on a success closes it";

    panneau.actionPanneauRecherche({DPanneauRecherche::kMontre});
    client.trouve = false;
    panneau.actionPanneauRecherche({DPanneauRecherche::kSuivant, true, true});
    EXPECT_TRUE(panneau.EstVisible()) << "a failed search keeps it";
    client.trouve = true;
    panneau.actionPanneauRecherche({DPanneauRecherche::kPrecedent, true, true});
    EXPECT_TRUE(panneau.EstVisible()) << "find previous keeps it";
    panneau.Ferme();
}

TEST_F(DPanneauRechercheTest, LaVueWebChercheAvecLApostropheTypographique)
{
    plat::web::VueWeb web;
    web.ChargeHTML("<html><body><p>L’arbre, puis l’Arbre.</p></body></html>", "file:///");
    ClientRechercheWeb client(web);
    EXPECT_EQ(client.cherche("l'arbre", 1, false, false, 2), std::optional<bool>(true));
    // Positions are compared with one another and not with fixed numbers, so the test doesn't
    // depend on how the view counts characters in the page.
    const std::size_t premier = client.DebutCorrespondance();
    // The query has a straight apostrophe, yet the selection keeps the page's curly one: folding
    // serves the comparison and leaves the text as it is.
    EXPECT_EQ(web.Selection(), "L’arbre");
    EXPECT_EQ(client.cherche("l'arbre", 1, false, false, 0), std::optional<bool>(true));
    EXPECT_GT(client.DebutCorrespondance(), premier);
    EXPECT_EQ(web.Selection(), "l’Arbre");
    EXPECT_EQ(client.cherche("l'arbre", 1, false, false, 0), std::optional<bool>(false)) << "no wrap";
    EXPECT_EQ(client.cherche("l'arbre", 1, false, true, 0), std::optional<bool>(true));
    EXPECT_EQ(client.DebutCorrespondance(), premier) << "wrapped";
    // The selection is back on the first occurrence, "L’arbre". With case respected, "l'Arbre" can
    // only match the second.
    EXPECT_EQ(client.cherche("l'Arbre", 1, true, true, 0), std::optional<bool>(true));
    EXPECT_EQ(web.Selection(), "l’Arbre");
    EXPECT_EQ(client.donneSelection().value_or(""), "l’Arbre");
    // Wrapping is on, so this also checks that a search for an absent word ends with false after
    // going round.
    EXPECT_EQ(client.cherche("chêne", 1, false, true, 0), std::optional<bool>(false));
}

TEST_F(DPanneauRechercheTest, UneVueDeTexteGardeLePanneauDuTexteEtDitIntrouvable)
{
    // This panel is shared by the process, so it is given a client and shown first; otherwise the
    // checks that it loses both would pass for nothing.
    DPanneauRecherche& panneauAppli = DPanneauRecherche::panneauRecherche();
    ClientEssai client;
    panneauAppli.initialisePourClient(&client);
    panneauAppli.actionPanneauRecherche({DPanneauRecherche::kMontre});
    DTextView vue;
    vue.replaceCharactersInRange(0, 0, u"un mot, un autre mot");
    // In "un mot, un autre mot" the word "mot" starts at 3 and again at 17, three characters long
    // each time.
    vue.MetsSelection(3, 3);

    // The text find panel finds the next one: the selection moves.
    vue.actionPanneauRecherche(2, [](DTextView& v) { v.MetsSelection(17, 3); });
    EXPECT_EQ(panneauAppli.DonneClient(), nullptr) << "the application's panel drops its client";
    EXPECT_FALSE(panneauAppli.EstVisible());
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr);

    // Nothing further: the selection stays and "Introuvable" shows.
    vue.actionPanneauRecherche(2, [](DTextView&) {});
    EXPECT_EQ(TitreAlerte(), "Introuvable");
    EXPECT_EQ(vue.DebutSelection(), 17);
    EXPECT_EQ(vue.LongueurSelection(), 3);
    DAlerteTranslucide::AnnuleAlerte();
    vue.actionPanneauRecherche(1, [](DTextView&) {});
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr) << "only find next and previous";
}

TEST(PanneauRechercheApplication, UnClientQuiDisparaitNEstPlusCeluiDuPanneau)
{
    DPanneauRecherche& panneau = DPanneauRecherche::panneauRecherche();
    {
        ClientEssai client;
        panneau.initialisePourClient(&client);
        EXPECT_EQ(panneau.DonneClient(), &client);
    }
    // The client has just been destroyed. A panel still holding its address would call into a dead
    // object at the next search.
    EXPECT_EQ(panneau.DonneClient(), nullptr);
    ClientEssai garde;
    panneau.initialisePourClient(&garde);
    {
        ClientEssai passant;
        // This client was not given to the panel, so its end must not clear the one that is
        // registered.
        static_cast<void>(passant);
    }
    EXPECT_EQ(panneau.DonneClient(), &garde) << "another client going leaves the panel's";
    // Detaches the client before it goes out of scope, leaving the shared panel empty for other
    // tests.
    panneau.initialisePourClient(nullptr);
}
