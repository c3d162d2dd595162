// The personal dictionary window driven by the editor's logic through its
// bridge, headless: a word added shown selected in the list, the header's
// count, the selection told to the logic, the context click's selection,
// the state column's tool tips, the category's label and field, the
// definition's web addresses, the deletion's confirmation, and the split
// view of the forms and the definition on the window's texture.

#include "dictionaries/personal/window/FenDicoPerso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/shell/DDialogue.h"
#include "app/shell/TextesBulles.h"
#include "controls/FenetreComplements.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/ListeMotPersoToolTipTableView.h"
#include "dictionaries/personal/window/ProprietesMotsDicoU.h"
#include "dictionaries/personal/window/TextFieldNouveauMot.h"
#include "dictionaries/personal/window/TextViewDefinition.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementSouris.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/SourceBulle.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueScindee.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

constexpr char kNom[] = "Dico perso v2";

MotControlleur Ligne(const char* mot, int etat = 0)
{
    return MotControlleur::motControlleur(mot, "Nom", 0, etat);
}

// The window over a dictionary of a temporary folder, its list read from
// the words written there.
struct Essai {
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque dico;
    FenAjoutDicoEcran pont;
    FenDicoPerso& fen = pont.DonneFenetre();
    std::vector<MotDicoUsager> ecrits;
    AjoutDico ajout;

    Essai() : ajout(pont, dico, [](const char*, std::int32_t, int) { return MotDicoUsager::kEtatRien; })
    {
        DDialogue::InstalleTableAlertes();
        InstalleModeleVerbeUsager();
        dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom);
        ajout.MetsLecteurMots([this] { return ecrits; });
        fen.MetsLogique(&ajout);
    }
    ~Essai() { fen.MetsLogique(nullptr); }
    void Ecris(const char* graphie, std::uint16_t sorte = MotDicoUsager::kNom)
    {
        MotDicoUsager m;
        std::strcpy(m.maGraphie, graphie);
        m.MetsSorte(sorte);
        if (sorte == MotDicoUsager::kNom) {
            // A masculine noun's two forms.
            std::strcpy(m.maFormeMS, graphie);
            std::strcpy(m.maFormeMP, (std::string(graphie) + "s").c_str());
        }
        ecrits.push_back(std::move(m));
    }
    std::string EnTete() const
    {
        for (const ColonneTable& c : fen.liste().colonnes())
            if (c.identifiant == ListeMotPersoToolTipTableView::kColonneMot) return c.titre;
        return {};
    }
};

}  // namespace

TEST(FenDicoPerso, AWordTypedAndAddedIsWrittenAndSelectedInTheList)
{
    Essai e;
    e.ajout.AfficheFenetre();
    EXPECT_TRUE(e.fen.estOuvert());
    EXPECT_EQ(e.fen.window().Titre(), "Elvorin - Dictionnaire personnel");
    EXPECT_FALSE(e.fen.boutonAjouter().EstActif());
    e.fen.entreeNouvMot().TexteEditeNatif("zibroulettes", 12, 0);
    EXPECT_TRUE(e.fen.boutonAjouter().EstActif()) << "each change reaches the logic";
    // The store writes the word; the list as it reads it then.
    e.Ecris("zibroulettes");
    e.fen.boutonAjouter().Clique();
    EXPECT_EQ(e.dico.DonneNbMots(), 1);
    ASSERT_EQ(e.fen.lignes().size(), 1u);
    EXPECT_EQ(e.fen.lignes()[0].mot(), "zibroulettes");
    EXPECT_EQ(e.fen.liste().LignesChoisies(), std::set<long>{0});
    EXPECT_EQ(e.fen.donneLaGraphie(), "zibroulettes");
    EXPECT_EQ(e.fen.donneTexteVedette(), "");
    EXPECT_FALSE(e.fen.boutonAjouter().EstActif());
    EXPECT_TRUE(e.fen.boutonSupprimer().EstActif());
    // Closing hands the word to the documents.
    std::vector<std::string> signales;
    e.ajout.MetsSignaleChangements([&](const std::vector<std::string>& g) { signales = g; });
    e.fen.window().DemandeFermeture();
    EXPECT_FALSE(e.fen.estOuvert());
    // The typed text, beside the written form stored when the guessed
    // category made it another.
    EXPECT_NE(std::find(signales.begin(), signales.end(), "zibroulettes"), signales.end());
}

TEST(FenDicoPerso, TheHeaderCountsTheWords)
{
    Essai e;
    const std::pair<std::size_t, const char*> cas[] = {
        {0, "Mot (0)"}, {1, "Mot (1)"}, {2, "Mots (2)"}, {3, "Mots (3)"}};
    for (const auto& [n, titre] : cas) {
        std::vector<MotControlleur> lignes(n, Ligne("a"));
        e.fen.MetsListeMots(lignes);
        e.fen.ajusteEnTeteColonne();
        EXPECT_EQ(e.EnTete(), titre);
    }
}

TEST(FenDicoPerso, TheSelectionReachesTheLogicButNotWhileTheListIsRebuilt)
{
    Essai e;
    e.Ecris("alpha");
    e.Ecris("beta", MotDicoUsager::kVerbe);
    e.Ecris("gamma");
    e.ajout.AfficheFenetre();
    ASSERT_EQ(e.fen.lignes().size(), 3u);
    // Two rows: the panel stays empty.
    e.fen.liste().SelectionneLigne(0);
    e.fen.liste().SelectionneLigne(1, true);
    EXPECT_EQ(e.fen.donneLaGraphie(), "") << "several rows show no word";
    // One: its word shown, of its category.
    e.fen.liste().SelectionneLigne(1);
    EXPECT_EQ(e.fen.donneLaGraphie(), "beta");
    EXPECT_EQ(e.fen.donneCateg(), MotDicoUsager::kVerbe);
    EXPECT_EQ(e.fen.etiquetteGraphie(), "Forme à l’infinitif");
    // None: the panel emptied.
    e.fen.enleveSelectionDsListe();
    EXPECT_EQ(e.fen.donneLaGraphie(), "");
    EXPECT_FALSE(e.fen.boutonSupprimer().EstActif());
    // A rebuilt list: the logic shows nothing new.
    e.fen.liste().SelectionneLigne(2);
    EXPECT_EQ(e.fen.donneLaGraphie(), "gamma");
    e.ajout.RelisListe();
    EXPECT_TRUE(e.fen.liste().LignesChoisies().empty());
    EXPECT_EQ(e.fen.donneLaGraphie(), "gamma") << "the rebuild told the logic nothing";
    // Selected by the logic: not told either.
    e.fen.selectionneItemDsListe(0);
    EXPECT_EQ(e.fen.liste().LignesChoisies(), std::set<long>{0});
    EXPECT_EQ(e.fen.donneLaGraphie(), "gamma");
}

TEST(FenDicoPerso, AWordOfInflectedFormsIsEditedInItsFormsAnyOtherInItsWrittenForm)
{
    Essai e;
    e.Ecris("alpha");
    e.Ecris("beta", MotDicoUsager::kAdverbe);
    e.Ecris("gamma", MotDicoUsager::kVerbe);
    e.ajout.AfficheFenetre();
    ASSERT_EQ(e.fen.lignes().size(), 3u);
    plat::ui::Vue& formes = e.fen.proprietes().panneauMorpho();
    const plat::ui::Vue* graphie = &e.fen.panneauGraphie();
    using P = FenDicoPerso::PanneauGM;
    struct Cas {
        long rangee;
        P panneau;
    };
    // The verb last: a verb of no model is not left once shown.
    for (const Cas c : {Cas{0, P::Morpho}, Cas{1, P::Graphie}, Cas{0, P::Morpho}, Cas{2, P::Graphie}}) {
        SCOPED_TRACE(c.rangee);
        e.fen.liste().SelectionneLigne(c.rangee);
        EXPECT_EQ(e.fen.donneLaGraphie(), e.ecrits[static_cast<std::size_t>(c.rangee)].maGraphie);
        EXPECT_EQ(e.fen.panneauGMCourant(), c.panneau);
        EXPECT_EQ(formes.EstCachee(), c.panneau != P::Morpho);
        EXPECT_EQ(graphie->EstCachee(), c.panneau != P::Graphie);
        if (c.panneau == P::Morpho) {
            EXPECT_EQ(e.fen.proprietes().champMorpho(0).texte(), "alpha");
            EXPECT_EQ(e.fen.proprietes().champMorpho(1).texte(), "alphas");
        }
    }

    // Hiding the panel not shown leaves the shown one; hiding the shown one
    // leaves neither.
    e.fen.cachePanneauMorpho();
    EXPECT_EQ(e.fen.panneauGMCourant(), P::Graphie);
    EXPECT_FALSE(graphie->EstCachee());
    e.fen.cachePanneauGraphie();
    EXPECT_EQ(e.fen.panneauGMCourant(), P::Aucun);
    EXPECT_TRUE(formes.EstCachee());
    EXPECT_TRUE(graphie->EstCachee());
    e.fen.affichePanneauMorpho();
    EXPECT_FALSE(formes.EstCachee());
    EXPECT_TRUE(graphie->EstCachee());
}

TEST(FenDicoPerso, AContextClickSelectsTheRowUnderThePointer)
{
    Essai e;
    e.fen.MetsListeMots({Ligne("a"), Ligne("b"), Ligne("c")});
    ListeMotPersoToolTipTableView& l = e.fen.liste();
    auto centre = [&](long ligne) {
        const plat::ui::Rect r = l.RectDeLigne(ligne);
        return plat::ui::Point{40, r.y + r.hauteur / 2};
    };
    l.SelectionneLigne(0);
    l.menuForEvent(centre(2));
    EXPECT_EQ(l.LignesChoisies(), std::set<long>{2}) << "an unselected row alone";
    l.SelectionneLigne(0, true);
    l.menuForEvent(centre(2));
    EXPECT_EQ(l.LignesChoisies(), (std::set<long>{0, 2})) << "a selected row keeps the selection";
    l.menuForEvent(plat::ui::Point{40, l.RectDeLigne(2).y + 3 * l.HauteurLigne()});
    EXPECT_TRUE(l.LignesChoisies().empty()) << "below the last row";
}

TEST(FenDicoPerso, ToolTipsOnlyOnTheStateColumnOfAStateThatHasOne)
{
    Essai e;
    e.fen.MetsListeMots({Ligne("a", 0), Ligne("b", 3)});
    const ListeMotPersoToolTipTableView& l = e.fen.liste();
    ASSERT_EQ(l.colonnes()[0].identifiant, ListeMotPersoToolTipTableView::kColonneEtat);
    EXPECT_EQ(l.BulleDeCellule(0, 0), "");
    EXPECT_EQ(l.BulleDeCellule(1, 0), "Ce mot existe déjà dans le dictionnaire d’Elvorin.");
    EXPECT_EQ(l.BulleDeCellule(1, 1), "");
    EXPECT_EQ(l.BulleDeCellule(1, 2), "");
    EXPECT_EQ(l.BulleDeCellule(2, 0), "") << "no row";
    // The state cells hold no text: their image is drawn.
    EXPECT_EQ(l.TexteCellule(1, 0), "");
    EXPECT_EQ(l.TexteCellule(1, 1), "b");
}

TEST(FenDicoPerso, TheCategorysLabelAndField)
{
    Essai e;
    e.fen.afficheCateg(4, true);
    const plat::ui::Rect graphie = e.fen.cadreGraphie();
    EXPECT_EQ(e.fen.etiquetteGraphie(), "Graphie");
    for (std::uint16_t c : {5, 0, 9, 200}) {
        e.fen.afficheCateg(c, true);
        EXPECT_EQ(e.fen.menuCategorie().ElementChoisi()->titre, "Nom propre") << c;
        EXPECT_EQ(e.fen.donneCateg(), 5);
    }
    EXPECT_TRUE(e.fen.afficheCateg(7, false));
    EXPECT_FALSE(e.fen.afficheCateg(7, false));
    EXPECT_EQ(e.fen.etiquetteGraphie(), "Forme à l’infinitif");
    EXPECT_FALSE(e.fen.menuCategorie().EstActif());
    const plat::ui::Rect verbe = e.fen.cadreGraphie();
    EXPECT_GT(verbe.x, graphie.x) << "the longer label moves the field's left edge";
    EXPECT_DOUBLE_EQ(verbe.x + verbe.largeur, graphie.x + graphie.largeur) << "its right edge stays";
}

TEST(FenDicoPerso, TheDefinitionsWebAddressesAreMended)
{
    Essai e;
    e.fen.afficheDef("Voir http\u00A0://www.exemple.org, https\u00A0://a.b et ftp\u00A0://c.d ; http : rien.");
    EXPECT_EQ(e.fen.donneDefinition(), "Voir http://www.exemple.org, https://a.b et ftp://c.d ; http : rien.");
    e.fen.effaceDef();
    EXPECT_EQ(e.fen.donneDefinition(), "");
}

TEST(FenDicoPerso, DeletingTwoWordsAsksAndNonDeletesNothing)
{
    Essai e;
    e.ajout.AfficheFenetre();
    for (const char* m : {"alpha", "beta"}) {
        e.fen.entreeNouvMot().TexteEditeNatif(m, 0, 0);
        e.Ecris(m);
        e.fen.boutonAjouter().Clique();
    }
    ASSERT_EQ(e.dico.DonneNbMots(), 2);
    e.fen.liste().SelectionneLigne(0);
    e.fen.liste().SelectionneLigne(1, true);
    std::vector<std::string> vus;
    std::string reponse = "Non";
    auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        vus.push_back(a.Message() + " | " + a.Information());
        if (plat::ui::Controle* b = a.ControleDeTitre(reponse)) b->Clique();
    });
    e.fen.boutonSupprimer().Clique();
    plat::Boucle::Courante().TourneJusqua([&] { return !vus.empty(); }, std::chrono::seconds(5));
    ASSERT_EQ(vus.size(), 1u);
    EXPECT_EQ(vus[0], "Attention | Voulez-vous réellement supprimer de façon permanente les entrées sélectionnées?");
    EXPECT_EQ(e.dico.DonneNbMots(), 2) << "«Non» deletes nothing";
    plat::ui::Alerte::MetsRepondeur(ancien);
}

TEST(FenDicoPerso, KeysTypedInTheListGoIntoTheNewWordField)
{
    Essai e;
    e.ajout.AfficheFenetre();
    plat::ui::Fenetre& w = e.fen.window();
    w.PrendsPremierRepondeur(&e.fen.liste());
    EXPECT_TRUE(w.ToucheEvenement({"z", 0}));
    EXPECT_EQ(w.PremierRepondeur(), &e.fen.entreeNouvMot()) << "the field takes the keys";
    EXPECT_EQ(e.fen.entreeNouvMot().texte(), "z");
    EXPECT_TRUE(e.fen.boutonAjouter().EstActif()) << "the change reached the logic";
    // A Control combination goes on to the menus; the list again.
    w.PrendsPremierRepondeur(&e.fen.liste());
    w.ToucheEvenement({"c", plat::ui::kModControle});
    EXPECT_EQ(w.PremierRepondeur(), &e.fen.liste());
    EXPECT_EQ(e.fen.entreeNouvMot().texte(), "z");
    // A named key stays with its responder; an accented letter is typed.
    w.ToucheEvenement({plat::ui::kToucheBas, 0});
    EXPECT_EQ(w.PremierRepondeur(), &e.fen.liste());
    EXPECT_TRUE(w.ToucheEvenement({"\xC3\xA9", 0}));
    EXPECT_EQ(e.fen.entreeNouvMot().texte(), "z\xC3\xA9");
}

namespace {

// A press and release on the header's column, as a click on the band.
void CliqueEnTete(plat::ui::VueEnTeteTable& entete, int colonne)
{
    const plat::ui::Rect r = entete.RectColonne(colonne);
    const plat::ui::Point p{r.x + r.largeur / 2, r.y + r.hauteur / 2};
    entete.SourisEnfoncee(p);
    entete.SourisRelachee(p);
}

std::vector<std::string> Mots(const FenDicoPerso& fen)
{
    std::vector<std::string> mots;
    for (const MotControlleur& m : fen.lignes()) mots.push_back(m.mot());
    return mots;
}

int Colonne(const FenDicoPerso& fen, const char* identifiant)
{
    const auto& c = const_cast<FenDicoPerso&>(fen).liste().colonnes();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i].identifiant == identifiant) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(FenDicoPerso, TheHeaderShowsTheColumnsTitlesAndItsCount)
{
    Essai e;
    e.Ecris("alpha");
    e.Ecris("beta");
    e.ajout.AfficheFenetre();
    plat::ui::VueEnTeteTable& entete = e.fen.enTete();
    const std::vector<plat::ui::ColonneEnTete> colonnes = entete.Colonnes();
    ASSERT_EQ(colonnes.size(), 3u);
    EXPECT_EQ(colonnes[1].titre, "Mots (2)");
    EXPECT_EQ(colonnes[2].titre, "Catégorie");
    EXPECT_EQ(entete.TitreArbre(), "Mots (2) | Catégorie");
    // The band sits right over the list's rows, as wide.
    const plat::ui::Rect bande = entete.VersFenetre(entete.Limites());
    const plat::ui::Rect liste = e.fen.liste().SuperVue()->VersFenetre(e.fen.liste().SuperVue()->Limites());
    EXPECT_DOUBLE_EQ(bande.y + bande.hauteur, liste.y);
    EXPECT_DOUBLE_EQ(bande.x, liste.x);
    EXPECT_DOUBLE_EQ(bande.largeur, liste.largeur);
}

TEST(FenDicoPerso, AClickOnAHeaderSortsTheListTheEditorKeepingItsRows)
{
    Essai e;
    // The editor's order: as the store lists them (its words are Mac
    // Roman: «Zèbre», «élan»).
    e.Ecris("maison");
    e.Ecris(
        "Z\x8F"
        "bre");
    e.Ecris("aimer", MotDicoUsager::kVerbe);
    e.Ecris(
        "\x8E"
        "lan",
        MotDicoUsager::kAdverbe);
    e.ajout.AfficheFenetre();
    plat::ui::VueEnTeteTable& entete = e.fen.enTete();
    const int mot = Colonne(e.fen, ListeMotPersoToolTipTableView::kColonneMot);
    const int categorie = Colonne(e.fen, ListeMotPersoToolTipTableView::kColonneCategorie);
    ASSERT_GE(mot, 0);
    EXPECT_EQ(Mots(e.fen), (std::vector<std::string>{"maison", "Zèbre", "aimer", "élan"})) << "unsorted at first";

    // The word «maison» selected, then the words sorted: the language's
    // order, case and accents aside; the same word still selected, the
    // logic told nothing.
    e.fen.liste().SelectionneLigne(0);
    ASSERT_EQ(e.fen.donneLaGraphie(), "maison");
    CliqueEnTete(entete, mot);
    EXPECT_EQ(Mots(e.fen), (std::vector<std::string>{"aimer", "élan", "maison", "Zèbre"}));
    EXPECT_EQ(entete.Colonnes()[static_cast<std::size_t>(mot)].tri, 1);
    EXPECT_EQ(e.fen.liste().LignesChoisies(), std::set<long>{2});
    EXPECT_EQ(e.fen.donnePosDernierMotSelectionnay(), 0) << "the editor's row of «maison»";
    EXPECT_EQ(e.fen.donneLaGraphie(), "maison");

    // A row clicked: the editor shows its own row's word.
    e.fen.liste().SelectionneLigne(0);
    EXPECT_EQ(e.fen.donneLaGraphie(), "aimer");
    e.fen.liste().SelectionneLigne(1);
    EXPECT_EQ(e.fen.donneLaGraphie(), "élan");
    // Two rows: the editor's rows, in its order.
    e.fen.liste().SelectionneLigne(3, true);
    std::vector<int> rangees;
    e.fen.donneIndexMotsSelectionnes(rangees);
    EXPECT_EQ(rangees, (std::vector<int>{1, 3}));
    // The editor selects its row 1 («Zèbre»): the row that shows it.
    e.fen.selectionneItemDsListe(1);
    EXPECT_EQ(e.fen.liste().LignesChoisies(), std::set<long>{3});

    // Again: the other way; the triangle down.
    CliqueEnTete(entete, mot);
    EXPECT_EQ(Mots(e.fen), (std::vector<std::string>{"Zèbre", "maison", "élan", "aimer"}));
    EXPECT_EQ(entete.Colonnes()[static_cast<std::size_t>(mot)].tri, -1);
    EXPECT_EQ(e.fen.liste().LignesChoisies(), std::set<long>{0});

    // By kind: another column's triangle, the first one's gone; equal
    // kinds in the editor's order.
    CliqueEnTete(entete, categorie);
    EXPECT_EQ(entete.Colonnes()[static_cast<std::size_t>(mot)].tri, 0);
    EXPECT_EQ(entete.Colonnes()[static_cast<std::size_t>(categorie)].tri, 1);
    EXPECT_EQ(Mots(e.fen), (std::vector<std::string>{"élan", "maison", "Zèbre", "aimer"}));

    // The sort stays when the editor rebuilds the list.
    e.ajout.RelisListe();
    EXPECT_EQ(Mots(e.fen), (std::vector<std::string>{"élan", "maison", "Zèbre", "aimer"}));
}

TEST(FenDicoPerso, SortedByStateTheHighestPriorityComesFirstTheRowsWithoutImageLast)
{
    Essai e;
    e.fen.MetsListeMots(
        {MotControlleur::motControlleur("a", "Nom", 0, 0), MotControlleur::motControlleur("b", "Nom", 1, 1),
         MotControlleur::motControlleur("c", "Nom", 2, 4), MotControlleur::motControlleur("d", "Nom", 3, 0),
         MotControlleur::motControlleur("e", "Nom", 4, 3)});
    const int etat = Colonne(e.fen, ListeMotPersoToolTipTableView::kColonneEtat);
    CliqueEnTete(e.fen.enTete(), etat);
    EXPECT_EQ(Mots(e.fen), (std::vector<std::string>{"c", "e", "b", "a", "d"}));
    CliqueEnTete(e.fen.enTete(), etat);
    EXPECT_EQ(Mots(e.fen), (std::vector<std::string>{"a", "d", "b", "e", "c"}))
        << "the other way: the rows without image first; equal rows stay in the editor's order";
    // The tool tip follows its row.
    EXPECT_EQ(e.fen.liste().BulleDeCellule(2, etat), "Ce mot n’est pas permis dans le dictionnaire personnel.");
    EXPECT_EQ(e.fen.liste().BulleDeCellule(0, etat), "");
}

namespace {

// The enabled items of the context menu, by title.
std::vector<std::string> Actifs(plat::ui::Menu& menu)
{
    std::vector<std::string> titres;
    for (const auto& e : menu.Elements())
        if (e->Titre() != "-" && e->EstActif()) titres.push_back(e->Titre());
    return titres;
}

void Choisis(plat::ui::Menu& menu, const std::string& titre)
{
    for (const auto& e : menu.Elements())
        if (e->Titre() == titre) e->Choisis();
}

}  // namespace

TEST(FenDicoPerso, TheTextFieldsContextMenuCutsCopiesPastesAndSelectsAll)
{
    Essai e;
    e.ajout.AfficheFenetre();
    plat::ui::PressePapiers& pp = plat::ui::PressePapiers::General();
    pp.MetsChaine("");
    TextFieldNouveauMot& champ = e.fen.entreeNouvMot();
    // The field as the person typed and selected in it: «é» and «𝄞» count
    // as one and two units.
    champ.TexteEditeNatif("zébu 𝄞 rouge", 0, 0);
    champ.SelectionNative(0, 4);
    plat::ui::Menu* menu = champ.MenuContextuelNatif();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Identifiant().empty() ? menu->Titre() : menu->Identifiant(), "menuCtxlControle");
    std::vector<std::string> titres;
    for (const auto& el : menu->Elements()) titres.push_back(el->Titre());
    EXPECT_EQ(titres, (std::vector<std::string>{"Couper", "Copier", "Coller", "-", "Tout sélectionner"}));
    EXPECT_EQ(Actifs(*menu), (std::vector<std::string>{"Couper", "Copier", "Tout sélectionner"})) << "nothing to paste";

    // Cut: the word on the pasteboard, gone from the field, the logic told.
    Choisis(*menu, "Couper");
    EXPECT_EQ(pp.Chaine(), "zébu");
    EXPECT_EQ(champ.texte(), " 𝄞 rouge");
    EXPECT_EQ(champ.debutSelection(), 0u);
    EXPECT_EQ(champ.longueurSelection(), 0u);
    // Paste after the clef (units 1 to 3 are « 𝄞»).
    champ.SelectionNative(3, 0);
    menu = champ.MenuContextuelNatif();
    EXPECT_EQ(Actifs(*menu), (std::vector<std::string>{"Coller", "Tout sélectionner"})) << "no selection to cut";
    Choisis(*menu, "Coller");
    EXPECT_EQ(champ.texte(), " 𝄞zébu rouge");
    EXPECT_EQ(champ.debutSelection(), 7u) << "the caret after the pasted word";
    // Select all, then copy: the whole text.
    Choisis(*champ.MenuContextuelNatif(), "Tout sélectionner");
    EXPECT_EQ(champ.texteSelectionne(), " 𝄞zébu rouge");
    Choisis(*champ.MenuContextuelNatif(), "Copier");
    EXPECT_EQ(pp.Chaine(), " 𝄞zébu rouge");
    // A text of several lines pastes its first line.
    pp.MetsChaine("lama\nvigogne");
    champ.SelectionNative(0, 100);
    EXPECT_EQ(champ.longueurSelection(), 13u) << "clamped to the text";
    Choisis(*champ.MenuContextuelNatif(), "Coller");
    EXPECT_EQ(champ.texte(), "lama");
    EXPECT_TRUE(e.fen.boutonAjouter().EstActif()) << "the change reached the logic";
}

TEST(FenDicoPerso, ADisabledFieldsMenuOnlyCopies)
{
    Essai e;
    e.ajout.AfficheFenetre();
    plat::ui::PressePapiers::General().MetsChaine("lama");
    // The written form, disabled while no word is shown.
    TextFieldNouveauMot& graphie = e.fen.graphie();
    e.fen.afficheLaGraphie("zibroulette", false);
    graphie.SelectionNative(0, 3);
    plat::ui::Menu* menu = graphie.MenuContextuelNatif();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Actifs(*menu), (std::vector<std::string>{"Copier", "Tout sélectionner"}));
    EXPECT_FALSE(graphie.cut());
    EXPECT_FALSE(graphie.paste());
    EXPECT_EQ(graphie.texte(), "zibroulette");
    // An empty field: nothing to select either.
    TextFieldNouveauMot& forme = e.fen.proprietes().champMorpho(0);
    ASSERT_NE(forme.MenuContextuelNatif(), nullptr) << "the forms have the menu too";
}

TEST(FenDicoPerso, TheDefinitionsContextMenu)
{
    Essai e;
    e.ajout.AfficheFenetre();
    plat::ui::PressePapiers::General().MetsChaine("");
    TextViewDefinition& def = e.fen.texteDef();
    e.fen.afficheDef("Un petit animal.");
    def.MetsSelection(3, 6);
    plat::ui::Menu* menu = def.MenuContextuelTexte(plat::ui::EvenementSouris{});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Actifs(*menu), (std::vector<std::string>{"Couper", "Copier", "Tout sélectionner"}));
    Choisis(*menu, "Couper");
    EXPECT_EQ(plat::ui::PressePapiers::General().Chaine(), "petit ");
    EXPECT_EQ(e.fen.donneDefinition(), "Un animal.");
    def.MetsSelection(0, 0);
    Choisis(*def.MenuContextuelTexte(plat::ui::EvenementSouris{}), "Coller");
    EXPECT_EQ(e.fen.donneDefinition(), "petit Un animal.");
    Choisis(*def.MenuContextuelTexte(plat::ui::EvenementSouris{}), "Tout sélectionner");
    EXPECT_EQ(def.LongueurSelection(), 16);
    // Empty: only paste.
    e.fen.effaceDef();
    def.MetsSelection(0, 0);
    EXPECT_EQ(Actifs(*def.MenuContextuelTexte(plat::ui::EvenementSouris{})), (std::vector<std::string>{"Coller"}));
}

TEST(FenDicoPerso, TheWrittenFormTypedIsChecked)
{
    Essai e;
    e.Ecris("aimer", MotDicoUsager::kVerbe);
    e.ajout.AfficheFenetre();
    e.fen.liste().SelectionneLigne(0);
    ASSERT_EQ(e.fen.donneLaGraphie(), "aimer");
    ASSERT_TRUE(e.fen.graphie().EstActif());
    ASSERT_TRUE(e.fen.boutonDupliquer().EstActif());
    // A verb whose ending is not its model's: it cannot be duplicated.
    e.fen.graphie().TexteEditeNatif("aimex", 5, 0);
    EXPECT_FALSE(e.fen.boutonDupliquer().EstActif());
    e.fen.graphie().TexteEditeNatif("chanter", 7, 0);
    EXPECT_TRUE(e.fen.boutonDupliquer().EstActif());
}

TEST(FenDicoPerso, TheButtonsToolTipsAreTheApplicationsHelpTexts)
{
    Essai e;
    e.ajout.AfficheFenetre();
    plat::ui::Fenetre& w = e.fen.window();
    const struct {
        plat::ui::Controle* bouton;
        int aide;
    } cas[] = {{&e.fen.boutonAjouter(), 37},
               {&e.fen.boutonDupliquer(), 38},
               {&e.fen.boutonSupprimer(), 39},
               {&e.fen.boutonFermer(), 40},
               {&e.fen.proprietes().iconeMorpho(0), 35},
               {&e.fen.proprietes().iconeMorpho(1), 35},
               {&e.fen.proprietes().iconeMorpho(2), 36},
               {&e.fen.proprietes().iconeMorpho(3), 36}};
    for (const auto& c : cas) {
        ASSERT_NE(c.bouton, nullptr);
        const std::string aide = DonneTexteBulle(c.aide).PreteCString(UniChaine::kCodageUTF8);
        ASSERT_FALSE(aide.empty());
        c.bouton->MetsActif(true);
        const plat::ui::Rect r = c.bouton->VersFenetre(c.bouton->Limites());
        if (!c.bouton->EstCachee() && !c.bouton->SuperVue()->EstCachee()) {
            EXPECT_EQ(plat::ui::BulleDeFenetre(w, {r.x + r.largeur / 2, r.y + r.hauteur / 2}), aide) << c.aide;
        }
        EXPECT_EQ(dynamic_cast<plat::ui::SourceBulle&>(*c.bouton).BulleEnPoint({1, 1}), aide) << c.aide;
        // A disabled button has none.
        c.bouton->MetsActif(false);
        EXPECT_EQ(dynamic_cast<plat::ui::SourceBulle&>(*c.bouton).BulleEnPoint({1, 1}), "") << c.aide;
    }
    EXPECT_EQ(std::string(DonneTexteBulle(40).PreteCString(UniChaine::kCodageUTF8)), "Ferme le dictionnaire personnel");
}

TEST(FenDicoPerso, TheButtonReturnMeansIsInBold)
{
    Essai e;
    e.Ecris("alpha");
    e.ajout.AfficheFenetre();
    const auto gras = [&] {
        return std::make_pair(e.fen.boutonAjouter().TitreGras(), e.fen.boutonFermer().TitreGras());
    };
    // At first the close button.
    EXPECT_EQ(gras(), std::make_pair(false, true));
    // The field given the keys: the add button.
    e.fen.metsTargetSurVedette();
    EXPECT_EQ(gras(), std::make_pair(true, false));
    // The field loses the keys: the close button.
    e.fen.entreeNouvMot().FinEditionNative();
    EXPECT_EQ(gras(), std::make_pair(false, true));
    // A letter typed: the add button.
    e.fen.entreeNouvMot().TexteEditeNatif("z", 1, 0);
    EXPECT_EQ(gras(), std::make_pair(true, false));
    // The list takes the keys: the close button again.
    e.fen.selectionneItemDsListe(0);
    EXPECT_EQ(gras(), std::make_pair(false, true));
}

TEST(FenDicoPerso, TheDefinitionSitsInItsSplitViewOnTheWindowsTexture)
{
    Essai e;
    EXPECT_NE(MotifTexture(e.fen.window()), nullptr) << "the controls' textured ground";
    plat::ui::VueScindee& split = e.fen.splitViewDef();
    ASSERT_TRUE(split.CouleurFond().has_value());
    EXPECT_EQ(*split.CouleurFond(), (plat::ui::Couleur{0.94, 0.94, 0.94, 1}));
    EXPECT_FALSE(split.EstVerticale()) << "the forms above the definition";
    ASSERT_EQ(split.NombrePanneaux(), 2);

    // The forms in the top pane, the definition in the bottom one, where
    // the window had them.
    const auto dans = [](const plat::ui::Vue& v, const plat::ui::Vue* panneau) {
        for (const plat::ui::Vue* a = &v; a != nullptr; a = a->SuperVue())
            if (a == panneau) return true;
        return false;
    };
    plat::ui::Vue& texte = e.fen.texteDef();
    EXPECT_TRUE(dans(e.fen.panneauGraphie(), split.Panneau(0)));
    EXPECT_TRUE(dans(texte, split.Panneau(1)));
    EXPECT_EQ(texte.VersFenetre(texte.Limites()), (plat::ui::Rect{330, 164, 298, 224}));
    const plat::ui::Rect graphie = e.fen.panneauGraphie().VersFenetre(e.fen.panneauGraphie().Limites());
    EXPECT_EQ(graphie, (plat::ui::Rect{330, 80, 298, 26}));

    // The divider dragged up: the definition takes the room, its label
    // and the forms stay where they were in their panes.
    ASSERT_TRUE(split.MetsPositionSeparateur(0, 30));
    EXPECT_EQ(texte.VersFenetre(texte.Limites()), (plat::ui::Rect{330, 135, 298, 253}));
    EXPECT_EQ(e.fen.panneauGraphie().VersFenetre(e.fen.panneauGraphie().Limites()), graphie);
    // Dragged past the split view's end: the definition's pane has nothing
    // left and its text no height, never less.
    ASSERT_TRUE(split.MetsPositionSeparateur(0, 5000));
    EXPECT_EQ(texte.Cadre().hauteur, 0);
    EXPECT_EQ(texte.Cadre().y, 24);
}
