// The word-list tab's model: blocks of rows with a separator block between
// two lists, each block sorted alone by the column's prototype, the row
// selected alone kept across a sort, separators never selected nor copied,
// the columns per work, the index conversions, the values the table shows.
// Then the tab around it: the options bars and their boxes in the user
// defaults and in the works, the history, the find panel's search, the
// context menu and the double click that consult a word, printing, the
// side panes and the split views.
#include "dictionaries/window/onglets/TabAnagrammes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "app/shell/DAlerteTranslucide.h"
#include "app/shell/TexoTableView.h"
#include "controls/CouleurFondView.h"
#include "dictionaries/window/CtrlAnagrammes.h"
#include "dictionaries/window/CtrlAnalogies.h"
#include "dictionaries/window/CtrlJokers.h"
#include "dictionaries/window/EtatAnagrammes.h"
#include "dictionaries/window/onglets/CaseBulle.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/ImageDessinee.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/web/VueWeb.h"
#include "tests/app/shell/ImprimeurFactice.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/onglets/OngletsEssai.h"

namespace {

using namespace onglets_essai;

// Result lines of words with their category, frequency and word number.
class Lignes {
public:
    // Each line is allocated on its own and owned by `lignes`, while `liste` carries the bare
    // pointer handed to the tab. The pointers stay good when either vector grows, but end with
    // this object, so a Lignes must live as long as a tab reads its list.
    void Ajoute(const std::string& mot, const std::string& categorie, std::int32_t frequence, std::int32_t noMot = 0,
                std::uint32_t masque = 0)
    {
        CtrlDictionnaires::Fiche f;
        // Cuts a word too long for the record's fixed array and still ends it with a null, which a
        // plain copy would not do.
        std::snprintf(f.mot, sizeof f.mot, "%s", mot.c_str());
        f.noMot = noMot;
        auto l = std::make_unique<CtrlDictionnaires::MotResultat>(f);
        l->monTexte = U(mot);
        l->maCategorie = U(categorie);
        // The text a category is sorted by is a field apart from the one shown; both get the same
        // value here, so the order can be read from what the table displays.
        l->maCategoriePourTri = U(categorie);
        l->maFrequence = frequence;
        l->monMasque = masque;
        // The bare pointer has to be taken before the next line moves the owner away and leaves
        // `l` null.
        liste.push_back(l.get());
        lignes.push_back(std::move(l));
    }
    // Keeps the order of the Ajoute calls. The tests add words out of alphabetical order on
    // purpose where they check that the tab sorts them itself.
    CtrlDictionnaires::ListeResultats liste;

private:
    std::vector<std::unique_ptr<CtrlDictionnaires::MotResultat>> lignes;
};

// Reads the words' column through the tab row by row, separators included, as UTF-8 to compare
// with literals. The text is held in a named variable because the conversion works from a pointer
// into it; the cast goes between two types of 16-bit units.
std::vector<std::string> Mots(const TabAnagrammes& tab)
{
    std::vector<std::string> r;
    for (long i = 0; i < tab.numberOfRowsInTableView(); ++i) {
        const std::u16string m = tab.objectValue(TabAnagrammes::kCleMots, i);
        r.push_back(Utf8(UniChaine(reinterpret_cast<const UniChar*>(m.data()), static_cast<int>(m.size()))));
    }
    return r;
}

// «niche» and «chine» (a proper noun) taken by the tab, in one list.
void PrendsNicheEtChine(TabAnagrammes& tab, Lignes& a)
{
    // Given in reverse alphabetical order: after the tab's own sort «chine» is row 0 and «niche»
    // row 1, which the tests using this helper count on.
    a.Ajoute("niche", "n.", 10);
    a.Ajoute("chine", "n. pr.", 5);
    tab.prendsResultats(&a.liste);
}

// The text of a separator row in the words' column, three horizontal bars, so that Mots shows
// where one list ends and the next begins.
const std::string kSep = "\u2015\u2015\u2015";

// The two lists must come out as three blocks, 3 words, 1 separator and 2 words, so six rows. A
// sort reorders the words within a block and never carries one across the separator: «ci» stays
// below «niche» whatever the column.
TEST(TabAnagrammes, DeuxListesTroisBlocsTriesChacunSeul)
{
    TabAnagrammes tab;
    Lignes a, b;
    a.Ajoute("niche", "n.", 10);
    a.Ajoute("chine", "n. pr.", 5);
    a.Ajoute("Chien", "n.", 30);
    b.Ajoute("ci", "adv.", 2);
    b.Ajoute("hein", "interj.", 1);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);
    ASSERT_EQ(tab.modele().size(), 3U);
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"Chien", "chine", "niche", kSep, "ci", "hein"}))
        << "the word ascending, case ignored";
    // Taking new lists selects the first row of the sorted result, «Chien», though it was added
    // last.
    EXPECT_EQ(tab.indexSelection(), 0);

    // The first block's words all have five letters, so the descending sort leaves them in
    // ascending word order. The second block shows the effect: «hein» (4) goes before «ci» (2).
    tab.metsColonneDeTri(2, 2);  // length, descending
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"Chien", "chine", "niche", kSep, "hein", "ci"}));
    // Started at -1, which is neither a column nor a direction, so the values compared below must
    // have been written by the call.
    int colonne = -1, direction = -1;
    ASSERT_TRUE(tab.colonneDeTri(colonne, direction));
    EXPECT_EQ(colonne, 2);
    EXPECT_EQ(direction, 2);
    // The frequencies are 30, 10, 5 in the first block and 2, 1 in the second, so «niche» now
    // passes before «chine».
    tab.metsColonneDeTri(3, 2);  // frequency, descending: the prototype
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"Chien", "niche", "chine", kSep, "ci", "hein"}));
    tab.metsColonneDeTri(7, 1);  // no such column
    // An unknown column is ignored rather than clearing the sort: column 3, set before it, is
    // still the one in force.
    ASSERT_TRUE(tab.colonneDeTri(colonne, direction));
    EXPECT_EQ(colonne, 3);
}

// The selection follows the word, not the row number. In ascending order «chine» is row 0 and
// «niche», word 57, is row 1; once the words are sorted descending, «niche» is row 0 and the
// selected index has to move from 1 to 0.
TEST(TabAnagrammes, LaLigneChoisieResteChoisieApresLeTri)
{
    TabAnagrammes tab;
    Lignes a;
    a.Ajoute("niche", "n.", 10, 57);
    a.Ajoute("chine", "n. pr.", 5, 12);
    tab.prendsResultats(&a.liste);
    ASSERT_TRUE(tab.selectionneLignePourNoMot(57));
    EXPECT_EQ(tab.indexSelection(), 1);
    tab.metsColonneDeTri(0, 2);
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"niche", "chine"}));
    EXPECT_EQ(tab.indexSelection(), 0);
    // A word number no row carries is reported by false.
    EXPECT_FALSE(tab.selectionneLignePourNoMot(99));
}

// A click on a column's header (pressed and released on it) sorts by that
// column in its prototype's direction, a second one the other way; the
// header marks the sorted column; the word selected stays selected.
TEST(TabAnagrammes, UnClicSurLEnTeteTrieParSaColonnePuisALEnvers)
{
    // A work of this type gives the tab its four columns, the ones the header's titles below are
    // compared with.
    CtrlArticleEssai jokers(TexoDefs::kJokers, 1);
    jokers.monCalculRequis = false;
    TabAnagrammes tab;
    ASSERT_TRUE(tab.prendsOuvrageEtDis(&jokers));
    // Alphabetical order and length order agree for these words (4, 6 and 11 letters), while the
    // frequencies 30, 10 and 2 run the other way. That is why a click on the length and a first
    // click on the frequency give the same list with opposite directions.
    Lignes a;
    a.Ajoute("maison", "n.", 10, 57);
    a.Ajoute("mais", "conj.", 30, 12);
    a.Ajoute("maisonnette", "n.", 2, 8);
    tab.prendsResultats(&a.liste);
    plat::ui::VueEnTeteTable& e = *tab.monEnTete;
    EXPECT_EQ(e.TitreArbre(), "Mot \u25b2 | Catégorie | Longueur | Fréquence");
    ASSERT_TRUE(tab.selectionneLignePourNoMot(57));
    // Presses and releases at one point, five units inside the column's left edge and at
    // mid-height, and returns what the release answers: whether the click sorted. The rectangle is
    // asked again at each click, so it follows the header's present layout.
    const auto clique = [&](int colonne) {
        const plat::ui::Rect r = e.RectColonne(colonne);
        const plat::ui::Point p{r.x + 5, r.y + r.hauteur / 2};
        e.SourisEnfoncee(p);
        return e.SourisRelachee(p);
    };
    // The cases are played in order on one tab and each starts from the sort the one before left,
    // so they can't be reordered. Column 2 twice gives 1 (ascending) then 2 (descending); column 3
    // starts at 2, its prototype's direction, then turns to 1; column 0 starts again at 1, since
    // another column was sorted in between.
    const struct {
        int colonne;
        std::vector<std::string> mots;
        int direction;
        const char* titres;
    } kCas[] = {
        {2, {"mais", "maison", "maisonnette"}, 1, "Mot | Catégorie | Longueur \u25b2 | Fréquence"},
        {2, {"maisonnette", "maison", "mais"}, 2, "Mot | Catégorie | Longueur \u25bc | Fréquence"},
        {3, {"mais", "maison", "maisonnette"}, 2, "Mot | Catégorie | Longueur | Fréquence \u25bc"},
        {3, {"maisonnette", "maison", "mais"}, 1, "Mot | Catégorie | Longueur | Fréquence \u25b2"},
        {0, {"mais", "maison", "maisonnette"}, 1, "Mot \u25b2 | Catégorie | Longueur | Fréquence"},
    };
    for (const auto& cas : kCas) {
        ASSERT_TRUE(clique(cas.colonne)) << cas.colonne;
        EXPECT_EQ(Mots(tab), cas.mots) << cas.titres;
        int colonne = -1, direction = -1;
        ASSERT_TRUE(tab.colonneDeTri(colonne, direction));
        EXPECT_EQ(colonne, cas.colonne);
        EXPECT_EQ(direction, cas.direction);
        EXPECT_EQ(e.TitreArbre(), cas.titres);
        // Checked first because the index becomes unsigned on the next line, where -1 would turn
        // into a huge position outside the vector.
        ASSERT_GE(tab.indexSelection(), 0);
        EXPECT_EQ(Mots(tab)[static_cast<size_t>(tab.indexSelection())], "maison") << cas.titres;
    }
    // Pressed on a column, released on another: no sort.
    const plat::ui::Rect mot = e.RectColonne(0), longueur = e.RectColonne(2);
    // The press falls on the words' column and the release on the length's. The sort left by the
    // last case, column 0, must still be there afterwards.
    e.SourisEnfoncee(plat::ui::Point{mot.x + 5, 5});
    EXPECT_FALSE(e.SourisRelachee(plat::ui::Point{longueur.x + 5, 5}));
    int colonne = -1, direction = -1;
    ASSERT_TRUE(tab.colonneDeTri(colonne, direction));
    EXPECT_EQ(colonne, 0);
    // The header lies over the list's scroll view, as wide as it.
    EXPECT_EQ(e.Cadre().y + e.Cadre().hauteur, tab.maScrollView->Cadre().y);
    EXPECT_EQ(e.Cadre().largeur, tab.maScrollView->Cadre().largeur);
}

// Rows here: 0 is «niche», 1 the separator, 2 «ci». The separator has a row number like the words,
// so selection, display and copy must each leave it out for themselves.
TEST(TabAnagrammes, LeSeparateurNEstNiChoisiNiCopie)
{
    TabAnagrammes tab;
    Lignes a, b;
    a.Ajoute("niche", "n.", 10);
    b.Ajoute("ci", "adv.", -1);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);
    EXPECT_FALSE(tab.shouldSelectRow(1));
    // Asking for the separator's row clears the selection instead of leaving it on row 0, where
    // taking the lists had put it.
    tab.selectionneIndex(1);
    EXPECT_EQ(tab.indexSelection(), -1);
    // Compares the first two units of the category, so the text must hold at least two. Taking the
    // pointer straight from the returned text is valid because a temporary lives until the end of
    // the whole expression.
    EXPECT_EQ(
        Utf8(U("\u2015\u2015")),
        Utf8(UniChaine(reinterpret_cast<const UniChar*>(tab.objectValue(TabAnagrammes::kCleCategorie, 1).data()), 2)));
    // Row 1 is the separator and row 2 is «ci», whose frequency was given as -1; row 0 shows that
    // a frequency of zero or more is written as plain digits.
    EXPECT_TRUE(tab.objectValue(TabAnagrammes::kCleFrequence, 1).empty()) << "a negative frequency shows empty";
    EXPECT_TRUE(tab.objectValue(TabAnagrammes::kCleFrequence, 2).empty());
    EXPECT_EQ(tab.objectValue(TabAnagrammes::kCleFrequence, 0), u"10");

    plat::ui::PressePapiers pp("essai-anagrammes");
    EXPECT_FALSE(tab.writeRowsToPasteboard({1}, pp)) << "a separator alone writes nothing";
    EXPECT_FALSE(pp.Chaine());
    // The separator drops out without leaving an empty line: three rows give two words joined by
    // one carriage return, with none after the last.
    ASSERT_TRUE(tab.writeRowsToPasteboard({0, 1, 2}, pp));
    EXPECT_EQ(pp.Chaine(), std::optional<std::string>("niche\rci"));
    EXPECT_FALSE(pp.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers)) << "two words: no word object";
    // A single word is written twice, as text and as an archived word object. Reading the object
    // back must give the same word, which covers both the writing and the unarchiving.
    ASSERT_TRUE(tab.writeRowsToPasteboard({2}, pp));
    EXPECT_EQ(pp.Chaine(), std::optional<std::string>("ci"));
    const auto objet = pp.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers);
    ASSERT_TRUE(objet);
    const auto mot = InterfaceAnalexMotResultatObjC::Desarchive(*objet);
    ASSERT_NE(mot, nullptr);
    EXPECT_STREQ(mot->Resultat().mot, "ci");
}

// Several words copy as lines of text only: the word object of a row copied
// alone before is gone, since the pasteboard is declared anew.
TEST(TabAnagrammes, TroisLignesCopieesDonnentTroisMotsSansObjet)
{
    TabAnagrammes tab;
    Lignes a;
    a.Ajoute("niche", "n.", 10);
    a.Ajoute("chine", "n. pr.", 5);
    a.Ajoute("Chien", "n.", 30);
    tab.prendsResultats(&a.liste);
    ASSERT_EQ(Mots(tab), (std::vector<std::string>{"Chien", "chine", "niche"}));
    plat::ui::PressePapiers pp("essai-anagrammes-trois");
    // This first copy puts a word object on the pasteboard, so that its absence after the next
    // copy proves it was removed and not just never written.
    ASSERT_TRUE(tab.writeRowsToPasteboard({1}, pp));
    ASSERT_TRUE(pp.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers)) << "one row: its word object";
    ASSERT_TRUE(tab.writeRowsToPasteboard({0, 1, 2}, pp));
    EXPECT_EQ(pp.Chaine(), std::optional<std::string>("Chien\rchine\rniche"));
    EXPECT_FALSE(pp.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers)) << "three words: no word object";
    // The table's own copy, rows chosen as a set: the list's order.
    ASSERT_TRUE(tab.tableViewWriteRowsWithIndexes(*tab.maListeView, {2, 0, 1}, pp));
    EXPECT_EQ(pp.Chaine(), std::optional<std::string>("Chien\rchine\rniche"));
    EXPECT_FALSE(pp.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers));
}

// The drag image holds the words' column only: the table draws the rows of
// that column, and an image drawn wider is cut to the column's width, its
// height, drawing and name kept; no image stays none.
TEST(TabAnagrammes, LImageGlisseeNeGardeQueLaColonneDesMots)
{
    // Two ways lead to an image of one column: the table draws only that column for the rows
    // dragged, and the tab cuts an image that is given to it wider.
    TabAnagrammes tab;
    Lignes a;
    PrendsNicheEtChine(tab, a);
    TexoTableView& table = *tab.maListeView;
    // Without a second column the check that no category is drawn would prove nothing.
    ASSERT_GE(table.colonnes().size(), 2U) << "the words and another column";
    const double largeurMots = table.colonnes()[0].largeur;
    ASSERT_EQ(table.colonnes()[0].identifiant, TabAnagrammes::kCleMots);
    ASSERT_GT(largeurMots, 0);

    const auto glissee = table.dragImageForRows({0, 1});
    ASSERT_NE(glissee, nullptr);
    EXPECT_DOUBLE_EQ(glissee->Taille().largeur, largeurMots);
    EXPECT_DOUBLE_EQ(glissee->Taille().hauteur, 2 * table.HauteurLigne());
    const std::string svg = glissee->EcrisSVG();
    EXPECT_NE(svg.find("chine"), std::string::npos) << svg;
    EXPECT_NE(svg.find("niche"), std::string::npos) << svg;
    // «n. pr.» is the category of «chine», one of the two rows dragged, so it would be in the
    // drawing if the second column were drawn.
    EXPECT_EQ(svg.find("n. pr."), std::string::npos) << "no category drawn";

    // An image 300 wider than the column, with a height that isn't taken from the rows, so a
    // height recomputed from the table would show.
    auto large = std::make_shared<plat::ui::ImageDessinee>(plat::ui::Taille{largeurMots + 300, 40});
    // Gives the wide image the drawing of the first one, so that the text «niche» can be looked
    // for once it is cut.
    large->Contexte() = glissee->Contexte();
    large->MetsNom("essai-glisse-anagrammes");
    const auto tronquee = tab.tableViewTronqueImageDrag(table, large);
    ASSERT_TRUE(tronquee);
    ASSERT_NE(*tronquee, nullptr);
    EXPECT_NE(tronquee->get(), large.get()) << "a new image, the one given left whole";
    EXPECT_DOUBLE_EQ((*tronquee)->Taille().largeur, largeurMots);
    EXPECT_DOUBLE_EQ((*tronquee)->Taille().hauteur, 40);
    EXPECT_DOUBLE_EQ(large->Taille().largeur, largeurMots + 300);
    EXPECT_EQ((*tronquee)->Nom(), "essai-glisse-anagrammes");
    EXPECT_NE((*tronquee)->EcrisSVG().find("niche"), std::string::npos);

    // The result has two levels: whether the tab answers at all, and the image it answers. For a
    // null image the tab does answer, with a null image.
    const auto aucune = tab.tableViewTronqueImageDrag(table, nullptr);
    ASSERT_TRUE(aucune);
    EXPECT_EQ(*aucune, nullptr);
}

TEST(TabAnagrammes, LesIndexEtLesBlocs)
{
    TabAnagrammes tab;
    Lignes a, b;
    a.Ajoute("a", "n.", 1);
    a.Ajoute("b", "n.", 1);
    b.Ajoute("c", "n.", 1);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);
    struct Cas {
        long index, bloc, ligne;
    };
    for (const Cas& c : {Cas{0, 0, 0}, Cas{1, 0, 1}, Cas{2, 1, 0}, Cas{3, 2, 0}}) {
        long bloc = -1;
        ASSERT_NE(tab.lignePourIndex(c.index, &bloc), nullptr) << c.index;
        EXPECT_EQ(bloc, c.bloc);
        EXPECT_EQ(tab.indexPourLigne(c.ligne, c.bloc), c.index);
    }
    // Four rows, so 4 is the first index past the end. The block's address may be null when the
    // caller has no use for it.
    EXPECT_EQ(tab.lignePourIndex(4, nullptr), nullptr);
    EXPECT_EQ(tab.lignePourIndex(-1, nullptr), nullptr);
    EXPECT_EQ(tab.indexPourLigne(0, 3), -1);
    EXPECT_EQ(tab.indexPourLigne(1, 1), -1);
}

// An empty list and a null one are both accepted and both leave a table of no rows, in which even
// row 0 cannot be copied.
TEST(TabAnagrammes, UneListeVideNeChoisitRien)
{
    TabAnagrammes tab;
    Lignes vide;
    tab.prendsResultats(&vide.liste);
    EXPECT_EQ(tab.numberOfRowsInTableView(), 0);
    EXPECT_EQ(tab.indexSelection(), -1);
    plat::ui::PressePapiers pp("essai-anagrammes-vide");
    EXPECT_FALSE(tab.writeRowsToPasteboard({0}, pp));
    tab.prendsResultats(nullptr);
    EXPECT_EQ(tab.numberOfRowsInTableView(), 0);
}

// The tab answers true when the work changes and false when it is given the one it shows. Null
// answers true yet leaves the work in place, as the check of ouvrage() after it shows.
TEST(TabAnagrammes, LesColonnesSuiventLOuvrage)
{
    CtrlArticleEssai jokers(TexoDefs::kJokers, 1), analogies(TexoDefs::kAnalogies, 1),
        anagrammes(TexoDefs::kAnagrammes, 1), famille(TexoDefs::kFamille, 1);
    struct Cas {
        CtrlArticleEssai* ctrl;
        size_t colonnes;
    };
    // One tab goes through all four works, so the columns of one have to be replaced by those of
    // the next, not added to them: 4, then 2, then 3, then 2.
    TabAnagrammes tab;
    for (const Cas& c : {Cas{&jokers, 4}, Cas{&analogies, 2}, Cas{&anagrammes, 3}, Cas{&famille, 2}}) {
        // Cleared before the tab takes the work, so that a flag found set after the loop was set
        // by the tab on leaving it.
        c.ctrl->monCalculRequis = false;
        EXPECT_TRUE(tab.prendsOuvrageEtDis(c.ctrl));
        EXPECT_EQ(tab.colonnes().size(), c.colonnes) << c.ctrl->monType;
        EXPECT_EQ(tab.colonnes()[0], "Mots");
        EXPECT_FALSE(tab.prendsOuvrageEtDis(c.ctrl)) << "the work shown";
        EXPECT_TRUE(tab.prendsOuvrageEtDis(nullptr));
        EXPECT_EQ(tab.ouvrage(), c.ctrl);
    }
    EXPECT_TRUE(anagrammes.monCalculRequis) << "a work left computes again";
    // The last work of the loop was never left for another, so its flag is still the false set
    // above.
    EXPECT_FALSE(famille.monCalculRequis);
}

// Bold depends on the one bit of the mask: «chine» has another bit set and stays plain. A row past
// the end answers false.
TEST(TabAnagrammes, LesLignesEnGras)
{
    TabAnagrammes tab;
    Lignes a;
    a.Ajoute("niche", "n.", 10, 0, TabAnagrammes::kMasqueGras);
    a.Ajoute("chine", "n.", 10, 0, 0x1);
    tab.prendsResultats(&a.liste);
    EXPECT_FALSE(tab.estGras(0));  // «chine» first
    EXPECT_TRUE(tab.estGras(1));
    EXPECT_FALSE(tab.estGras(5));
}

// A list work whose results the test gives; its computation is the
// window's redisplay the test stands for.
class CtrlListeEssai : public CtrlArticleEssai {
public:
    // The count of one result is fixed here whatever list is given; a test that needs the work to
    // count nothing sets monNbResultats itself.
    explicit CtrlListeEssai(TexoDefs::eTypeDictionnaire type) : CtrlArticleEssai(type, 1) {}
    const ListeResultats* DonneListeResultats() override { return liste; }
    UniChaine DonneTitreResultats(std::int32_t nb) override { return U("Aucun mot " + std::to_string(nb)); }
    bool CalculeResultats() override
    {
        // Calling an empty std::function throws, so a test that sets no computation gets a plain
        // true.
        if (calcule) calcule();
        return true;
    }
    // Not owned: it points into a test's Lignes and can be changed between two displays to stand
    // for a new result.
    ListeResultats* liste = nullptr;
    std::function<void()> calcule;
};

// The members exist before a test's body builds its tab and go after it, so the web views get the
// test engine and the boxes read the test's own defaults rather than the user's.
class TabAnagrammesOngletTest : public ::testing::Test {
protected:
    // The alert belongs to the process, not to a tab; left on, it would still be found by the next
    // test.
    void TearDown() override { DAlerteTranslucide::AnnuleAlerte(); }

    MoteursEssai moteurs;
    DefautsEssai defauts;
    FenEssai fen;
};

// With no row to select, the tab tells the work an empty selection and posts the replacement
// word's notification once. The second display, with words, goes the opposite way on the same tab.
TEST_F(TabAnagrammesOngletTest, UneListeVideMontreLAlerteEtVideLeMotDeRemplacement)
{
    TabAnagrammes tab;
    int remplacements = 0;
    auto& centre = plat::CentreNotifications::ParDefaut();
    const auto id = centre.AjouteObservateur("TexoDicoMotsRemplacementNotification", &tab,
                                             [&](const plat::Notification&) { ++remplacements; });
    CtrlListeEssai ctrl(TexoDefs::kAnagrammes);
    Lignes vide;
    ctrl.liste = &vide.liste;
    tab.afficheToi(&ctrl);
    EXPECT_NE(DAlerteTranslucide::AlerteAffichee(), nullptr);
    ASSERT_FALSE(ctrl.selections.empty());
    EXPECT_EQ(ctrl.selections.back(), "");
    EXPECT_EQ(remplacements, 1);
    EXPECT_EQ(tab.indexSelection(), -1);

    Lignes a;
    a.Ajoute("niche", "n.", 10);
    a.Ajoute("chine", "n. pr.", 5);
    ctrl.liste = &a.liste;
    tab.afficheToi(&ctrl);
    EXPECT_EQ(DAlerteTranslucide::AlerteAffichee(), nullptr) << "a row selected cancels the alert";
    EXPECT_EQ(tab.indexSelection(), 0);
    EXPECT_EQ(ctrl.selections.back(), "chine");
    // The title shown holds no tags, whichever of the work's two forms, bold or plain, it was made
    // from.
    EXPECT_EQ(tab.titreOuvrageView->Titre().Texte(), "Définitions de été");
    // The centre outlives this test and the observer refers to the local counter, so it has to be
    // removed before the function ends.
    centre.RetireObservateur(id);
}

// The word selected is looked for again by word and category in the list computed after the box
// changes. The three lists stand for the word still present, the word gone, and no selection to
// keep.
TEST_F(TabAnagrammesOngletTest, CocherUneOptionGardeLeMotChoisi)
{
    TabAnagrammes tab;
    CtrlListeEssai ctrl(TexoDefs::kAnagrammes);
    Lignes avant, apres, sans;
    avant.Ajoute("chine", "n. pr.", 5);
    avant.Ajoute("niche", "v.", 3);
    apres.Ajoute("chine", "n. pr.", 5);
    apres.Ajoute("niche", "n.", 10);
    apres.Ajoute("niche", "v.", 3);
    apres.Ajoute("niches", "n.", 1);
    sans.Ajoute("chien", "n.", 5);
    sans.Ajoute("chine", "n. pr.", 5);
    sans.Ajoute("niches", "n.", 1);
    ctrl.liste = &avant.liste;
    tab.afficheToi(&ctrl);
    tab.selectionneIndex(1);  // «niche», the verb
    ASSERT_EQ(Utf8(U(*tab.donneSelection())), "niche");

    // The window computes again when told, and shows the new list.
    CtrlDictionnaires::ListeResultats* prochaine = &apres.liste;
    auto& centre = plat::CentreNotifications::ParDefaut();
    const auto id =
        centre.AjouteObservateur("TexoDicoRafraichirFenetreNotification", nullptr, [&](const plat::Notification&) {
            // The new list must be in the work before the tab displays it. `prochaine` is captured
            // by reference, so each step below picks the list that the next toggle will show.
            ctrl.liste = prochaine;
            tab.afficheToi(&ctrl);
        });
    // The notification is handled inside this call: when it returns, the new list is already shown
    // and its selection can be read.
    tab.basculeCase(*tab.caseAjouter);
    // The new rows are «chine», «niche» n., «niche» v., «niches». The old index 1 would now be the
    // noun, and a search by word alone would stop there too.
    EXPECT_EQ(tab.indexSelection(), 2) << "the same word in the same category";
    EXPECT_EQ(Utf8(U(tab.objectValue(TabAnagrammes::kCleCategorie, tab.indexSelection()) == u"v." ? "v." : "?")), "v.");

    // Gone from the list: the row at its alphabetical place.
    tab.selectionneIndex(2);
    prochaine = &sans.liste;
    tab.basculeCase(*tab.caseAjouter);
    // «niche» would stand between «chine» and «niches» in «chien», «chine», «niches», so the row
    // taken is the one that follows its place, row 2.
    EXPECT_EQ(Mots(tab)[static_cast<size_t>(tab.indexSelection())], "niches");

    // No row selected: the first row of the new list.
    tab.selectionneIndex(-1);
    prochaine = &avant.liste;
    tab.basculeCase(*tab.caseEnlever);
    EXPECT_EQ(tab.indexSelection(), 0);
    centre.RetireObservateur(id);
}

// The option key swaps the two kinds of consultation, and which one is the plain double click
// depends on the work: 0 for the anagrams, 1 for the family. The window records each as its menu
// item's tag and the word.
TEST_F(TabAnagrammesOngletTest, LeDoubleClicConsulteLeMot)
{
    TabAnagrammes tab;
    tab.ctrlFen = &fen;
    CtrlListeEssai anagrammes(TexoDefs::kAnagrammes), famille(TexoDefs::kFamille);
    Lignes a, b;
    a.Ajoute("chine", "n. pr.", 5);
    b.Ajoute("chienne", "n.", 5);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    anagrammes.liste = &a.liste;
    famille.liste = &a.liste;
    struct Cas {
        CtrlListeEssai* ctrl;
        unsigned modificateurs;
        const char* attendu;
    };
    for (const Cas& c : {Cas{&anagrammes, plat::ui::kModOption, "1 chine"}, Cas{&anagrammes, 0, "0 chine"},
                         Cas{&famille, 0, "1 chine"}, Cas{&famille, plat::ui::kModOption, "0 chine"}}) {
        tab.afficheToi(c.ctrl);
        // Emptied after the display and just before the click, so the comparison covers what the
        // double click alone asked for.
        fen.consultations.clear();
        tab.maListeView->CliqueLigne(0, 2, c.modificateurs);
        EXPECT_EQ(fen.consultations, (std::vector<std::string>{c.attendu})) << c.ctrl->monType;
    }
    // A separator row consults nothing.
    tab.prendsListeDeListes(&listes);
    fen.consultations.clear();
    tab.doubleCliqueLigne(1, 0);
    EXPECT_TRUE(fen.consultations.empty());
}

// One tab passes from a work to another: the bar of the old one must be hidden and brought to zero
// height, and the list's height must follow the bar now shown, or take its place when the work has
// none.
TEST_F(TabAnagrammesOngletTest, DesJokersAuxAnalogiesLesColonnesEtLesBarres)
{
    TabAnagrammes tab;
    CtrlListeEssai jokers(TexoDefs::kJokers), analogies(TexoDefs::kAnalogies), famille(TexoDefs::kFamille);
    tab.prendsOuvrage(&jokers);
    EXPECT_EQ(tab.maListeView->colonnes().size(), 4U);
    EXPECT_EQ(tab.modulateursAffiches(), tab.modulateursJokersView);
    // Below the title and the columns' header.
    const double sansBarre =
        tab.vueListe->Limites().hauteur - TabAnagrammes::kHauteurTitre - plat::ui::VueEnTeteTable::kHauteur;
    // The options bar is taken out of the list's own height; the title and the columns' header
    // keep theirs.
    EXPECT_DOUBLE_EQ(tab.maScrollView->Cadre().hauteur, sansBarre - TabAnagrammes::kHauteurModulateurs);
    tab.prendsOuvrage(&analogies);
    EXPECT_EQ(tab.maListeView->colonnes().size(), 2U);
    EXPECT_EQ(tab.modulateursAffiches(), tab.modulateursAnalogiesView);
    EXPECT_TRUE(tab.modulateursJokersView->EstCachee());
    EXPECT_DOUBLE_EQ(tab.modulateursJokersView->Cadre().hauteur, 0);
    EXPECT_DOUBLE_EQ(tab.modulateursAnalogiesView->Cadre().hauteur, TabAnagrammes::kHauteurModulateurs);
    tab.prendsOuvrage(&famille);
    EXPECT_EQ(tab.modulateursAffiches(), nullptr);
    EXPECT_DOUBLE_EQ(tab.maScrollView->Cadre().hauteur, sansBarre) << "no bar: the list takes the room";
}

// The tab turns its boxes into the options of the work it is handed. The anagrams' boxes checked
// first must not leak into the jokers' options, which come out as kToujours alone.
TEST_F(TabAnagrammesOngletTest, LesOptionsVontAuxOuvrages)
{
    TabAnagrammes tab;
    CtrlAnagrammes anagrammes(nullptr, nullptr);
    CtrlJokers jokers(nullptr, nullptr);
    CtrlAnalogies analogies(nullptr, nullptr, nullptr);
    tab.metsCaseAjouter(true);
    tab.metsCaseEnlever(false);
    tab.metsCasePonctAnagr(true);
    tab.ajusteOptionsDansControleur(&anagrammes);
    EXPECT_EQ(anagrammes.DonneOptions(), CtrlAnagrammes::kToujours | CtrlAnagrammes::kAjouteLettre |
                                             CtrlAnagrammes::kPonctuation | CtrlAnagrammes::kNomsPropres)
        << "the proper nouns always";
    tab.metsCaseAccents(false);
    // Checked, this box adds no flag to the jokers' options, just as the two unchecked ones around
    // it add none.
    tab.metsCaseFlexions(true);
    tab.metsCasePonctuation(false);
    tab.ajusteOptionsDansControleur(&jokers);
    EXPECT_EQ(jokers.DonneOptions(), CtrlJokers::kToujours) << "inflected forms, no accents, no punctuation";
    tab.metsCaseOnomastique(true);
    tab.ajusteOptionsDansControleur(&analogies);
    EXPECT_TRUE(analogies.DonneAvecOnomastique());
    // Makes the box inactive; this is separate from its being checked.
    tab.activeOnomastique(false);
    EXPECT_FALSE(tab.caseOnomastique->EstActif());
}

TEST_F(TabAnagrammesOngletTest, LesPreferencesDesCases)
{
    {
        // A first tab in a block of its own, ended before the second is built: with nothing
        // stored, three boxes start unchecked and four checked.
        TabAnagrammes tab;
        EXPECT_FALSE(tab.caseOnomastiqueCochee());
        EXPECT_FALSE(tab.caseAjouterCochee());
        EXPECT_FALSE(tab.caseEnleverCochee());
        EXPECT_TRUE(tab.casePonctAnagrCochee());
        EXPECT_TRUE(tab.caseAccentsCochee());
        EXPECT_TRUE(tab.caseFlexionsCochee());
        EXPECT_TRUE(tab.casePonctuationCochee());
        plat::ValeurPref::Dictionnaire groupe;
        // A key that is not one of the boxes, put in the same group beforehand: saving must merge
        // the seven boxes into the group and not replace it.
        groupe["hyperonyme"] = plat::ValeurPref::Booleen(false);
        defauts.defauts->Mets("bibliotheque", plat::ValeurPref::DeDictionnaire(groupe));
        // Each box is set to the opposite of its starting value, so none of the values read back
        // below can come from a default.
        tab.metsCaseOnomastique(true);
        tab.metsCaseAjouter(true);
        tab.metsCaseEnlever(true);
        tab.metsCasePonctAnagr(false);
        tab.metsCaseAccents(false);
        tab.metsCaseFlexions(false);
        tab.metsCasePonctuation(false);
        tab.sauvegardePreferences();
    }
    // A second reader opened on the same folder, so the values come from what was stored and not
    // from the memory of the first object.
    plat::PreferencesUtilisateur relues("com.elvorin.essai", defauts.dossier.string());
    const auto* groupe = relues.DonneDictionnaire("bibliotheque");
    ASSERT_NE(groupe, nullptr);
    EXPECT_EQ(groupe->size(), 8U) << "the seven boxes and the key kept";
    EXPECT_TRUE(groupe->count("hyperonyme"));
    PreferencesAlertes::Installe(&relues);
    TabAnagrammes tab;
    EXPECT_TRUE(tab.caseOnomastiqueCochee());
    EXPECT_TRUE(tab.caseAjouterCochee());
    EXPECT_TRUE(tab.caseEnleverCochee());
    EXPECT_FALSE(tab.casePonctAnagrCochee());
    EXPECT_FALSE(tab.caseAccentsCochee());
    EXPECT_FALSE(tab.caseFlexionsCochee());
    EXPECT_FALSE(tab.casePonctuationCochee());
    // `relues` is local to this test, so the fixture's defaults are put back before it is
    // destroyed; otherwise the installed pointer would dangle.
    PreferencesAlertes::Installe(defauts.defauts.get());
}

// Restoring goes through the options, the computation, the sort and then the selection. The
// selection has to come last, since a row number has meaning only in the sorted list.
TEST_F(TabAnagrammesOngletTest, UnEtatRetablitOptionsTriEtMot)
{
    TabAnagrammes tab;
    CtrlListeEssai ctrl(TexoDefs::kAnagrammes);
    Lignes a;
    a.Ajoute("chine", "n. pr.", 5, 12);
    a.Ajoute("ni", "adv.", 5, 3);
    a.Ajoute("niche", "n.", 10, 57);
    ctrl.liste = &a.liste;
    // Stands for the window: restoring a state makes the work compute, and the computation shows
    // the list in the tab.
    ctrl.calcule = [&] { tab.afficheToi(&ctrl); };
    EtatAnagrammes etat;
    etat.mesOptions[EtatAnagrammes::kAjouteLettres] = true;
    etat.mesOptions[EtatAnagrammes::kEnleveLettres] = false;
    etat.mesOptions[EtatAnagrammes::kPonctuation] = false;
    etat.maColonneTri = 2;
    etat.monSensTri = 2;
    etat.monIndexSelection = 0;
    // Word 57 is «niche». Index 0 above points to another row, «chine», so the test can tell which
    // of the two was used.
    etat.monNoMotSelection = 57;
    tab.retablisEtat(&etat, &ctrl);
    EXPECT_TRUE(tab.caseAjouterCochee());
    EXPECT_FALSE(tab.casePonctAnagrCochee());
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"chine", "niche", "ni"})) << "by length, descending";
    EXPECT_EQ(Utf8(U(*tab.donneSelection())), "niche") << "word 57 rather than the first row";

    EtatAnagrammes relu;
    tab.remplisEtat(&relu, &ctrl);
    // The state filled from the tab holds the row «niche» has in the restored sort, 1, and not the
    // 0 of the state it came from.
    EXPECT_EQ(relu.monIndexSelection, 1);
    EXPECT_EQ(relu.maColonneTri, 2);
    EXPECT_EQ(relu.monSensTri, 2);

    // An index restored as it is; the next list taken selects its first row.
    etat.monNoMotSelection = 0;
    etat.monIndexSelection = 2;
    tab.retablisEtat(&etat, &ctrl);
    EXPECT_EQ(tab.indexSelection(), 2);
    tab.afficheToi(&ctrl);
    EXPECT_EQ(tab.indexSelection(), 0);
}

// The rows are 0 «chien», 1 «chine», 2 «niche», 3 the separator, 4 «machin». The separator is
// stepped over when a search goes from the first list to the second.
TEST_F(TabAnagrammesOngletTest, LeCheminDeLaRecherche)
{
    TabAnagrammes tab;
    Lignes a, b, vide;
    a.Ajoute("chien", "n.", 1);
    a.Ajoute("chine", "n.", 1);
    a.Ajoute("niche", "n.", 1);
    b.Ajoute("machin", "n.", 1);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);  // chien chine niche ― machin
    EXPECT_FALSE(*tab.contientSeulement());
    struct Cas {
        long depart;
        const char* texte;
        int direction;
        bool boucle;
        int type;
        long attendu;  // -1: not found
    };
    // Direction 1 goes down and 0 up; type 0 is a word containing the text, 1 beginning with it, 2
    // equal to it. From row 1, «chin» skips the selected «chine» and finds «machin» at 4. From row
    // 0 upwards, «niche» needs the loop: it wraps to 4 and climbs to 2. With no row selected, the
    // search upwards starts from the end, so «chien» is reached without a loop.
    for (const Cas& c :
         {Cas{0, "chin", 1, false, 1, 1}, Cas{1, "chin", 1, false, 0, 4}, Cas{4, "chi", 1, false, 1, -1},
          Cas{4, "chi", 1, true, 1, 0}, Cas{0, "niche", 0, true, 2, 2}, Cas{0, "CHINE", 1, false, 2, 1},
          Cas{-1, "machin", 1, false, 2, 4}, Cas{-1, "chien", 0, false, 2, 0}, Cas{0, "zz", 1, true, 0, -1}}) {
        tab.selectionneIndex(c.depart);
        const bool trouve = *tab.cherche(c.texte, c.direction, false, c.boucle, c.type);
        EXPECT_EQ(trouve, c.attendu >= 0) << c.texte << " from " << c.depart;
        if (c.attendu >= 0) {
            EXPECT_EQ(tab.indexSelection(), c.attendu) << c.texte << " from " << c.depart;
        }
    }
    tab.selectionneIndex(0);
    // The third argument asks for the case to be respected; the same text without it found row 1
    // in the table above.
    EXPECT_FALSE(*tab.cherche("CHINE", 1, true, false, 2)) << "the case respected";
    tab.selectionneIndex(4);
    EXPECT_EQ(*tab.donneSelection(), "machin");
    tab.prendsResultats(&vide.liste);
    EXPECT_FALSE(*tab.cherche("chien", 1, false, true, 0)) << "an empty list: not found";
    EXPECT_EQ(*tab.donneSelection(), "");
    EXPECT_EQ(tab.clientRecherche(), tab.maListeView);
}

// A row's menu is made of the consultations suited to the work, a separator, then the elements of
// the table's own menu. The titles come from the test window as the dictionary's number and the
// word, which makes the order of the consultations readable.
TEST_F(TabAnagrammesOngletTest, LeMenuDUneLigne)
{
    TabAnagrammes tab;
    tab.ctrlFen = &fen;
    plat::ui::Menu propre;
    propre.AjouteElement("Copier", 7);
    tab.maListeView->setMenu(&propre);
    CtrlListeEssai anagrammes(TexoDefs::kAnagrammes), analogies(TexoDefs::kAnalogies), famille(TexoDefs::kFamille);
    Lignes a, b;
    a.Ajoute("chine", "n. pr.", 5);
    b.Ajoute("ni", "adv.", 5);
    anagrammes.liste = analogies.liste = famille.liste = &a.liste;
    auto titres = [](const plat::ui::Menu& m) {
        std::vector<std::string> t;
        for (const auto& e : m.Elements()) t.push_back(e->Titre());
        return t;
    };
    struct Cas {
        CtrlListeEssai* ctrl;
        std::vector<std::string> attendus;
    };
    for (const Cas& c :
         {Cas{&anagrammes, {"1 chine", "-", "Copier"}}, Cas{&analogies, {"0 chine", "1 chine", "-", "Copier"}},
          Cas{&famille, {"1 chine", "0 chine", "-", "Copier"}}}) {
        tab.afficheToi(c.ctrl);
        auto menu = tab.menuPourLigne(0);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(titres(*menu), c.attendus) << c.ctrl->monType;
    }
    fen.consultations.clear();
    // The work shown is the last of the loop, the family, whose first element is consultation 1.
    // The menu returned is a temporary that lasts to the end of this statement, long enough for
    // the choice to run.
    tab.menuPourLigne(0)->Elements()[0]->Choisis();
    EXPECT_EQ(fen.consultations, (std::vector<std::string>{"1 chine"}));

    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);
    EXPECT_EQ(tab.menuPourLigne(1), nullptr) << "a separator row has no menu";
    // `propre` is declared after the tab and so is destroyed before it: the table must let go of
    // it first.
    tab.maListeView->setMenu(nullptr);
}

TEST_F(TabAnagrammesOngletTest, LesCellulesGrasGrisEtTaille)
{
    TabAnagrammes tab;
    Lignes a, b;
    a.Ajoute("niche", "n.", 10, 0, TabAnagrammes::kMasqueGras);
    b.Ajoute("ci", "adv.", 2);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);
    tab.setTextSizeMultiplier(2);
    const ColonneTable& mots = tab.maListeView->colonnes()[0];
    // Follows the table's own order: the value is fetched, then the tab may dress it just before
    // display. The attributes of the first character are returned as a copy, so they outlive the
    // local cell.
    auto cellule = [&](long r) {
        CelluleTable c;
        c.valeur = tab.tableViewObjectValue(*tab.maListeView, mots, r);
        tab.tableViewWillDisplayCell(*tab.maListeView, c, mots, r);
        return c.valeur.AttributsA(0).Attributs();
    };
    const auto gras = cellule(0);
    ASSERT_TRUE(gras.police);
    EXPECT_TRUE(gras.police->gras);
    EXPECT_DOUBLE_EQ(gras.police->taille, 24);
    // A bold row sets no colour of its own; of the two rows checked for colour, the separator is
    // the one that carries one.
    EXPECT_FALSE(gras.premierPlan);
    const auto separateur = cellule(1);
    ASSERT_TRUE(separateur.premierPlan);
    // Strictly between black and white on the red component, without fixing the exact shade.
    EXPECT_LT(separateur.premierPlan->rouge, 1);
    EXPECT_GT(separateur.premierPlan->rouge, 0) << "grey";
    EXPECT_FALSE(cellule(2).police->gras);
    EXPECT_DOUBLE_EQ(tab.maListeView->HauteurLigne(), 30) << "the line height at twice the size";
}

// The words stand 6 points apart: each cell's text drawn 3 points inside
// its column on each side; typing a letter selects no row by its word.
TEST(TabAnagrammes, LEspacementDesCellulesEtPasDeSelectionParLaFrappe)
{
    TabAnagrammes tab;
    Lignes a;
    PrendsNicheEtChine(tab, a);
    EXPECT_EQ(tab.maListeView->intercellSpacing(), (plat::ui::Taille{6, 0}));
    plat::ui::ContexteDessin c;
    // Draws into a context that keeps its elements in a list, where the clipping paths give the
    // area left to the text of each cell.
    tab.maListeView->Dessine(c, tab.maListeView->Limites());
    const double debutCategorie = tab.maListeView->colonnes()[0].largeur;
    long vus = 0;
    for (const plat::ui::ElementAffichage& e : c.Liste()) {
        if (e.genre != plat::ui::ElementAffichage::Decoupe) continue;
        // The bounds start inside out so that the first point replaces both. Closing segments are
        // left out because they add no point of their own.
        double x0 = 1e9, x1 = -1e9;
        for (const plat::ui::SegmentChemin& seg : e.chemin.Segments())
            if (seg.genre != plat::ui::SegmentChemin::Ferme) {
                x0 = std::min(x0, seg.x);
                x1 = std::max(x1, seg.x);
            }
        const plat::ui::Rect r{x0, 0, x1 - x0, 0};
        // A path starting before the second column belongs to a word: from 3, as wide as the
        // column less 6. The others are categories and start 3 past that column's edge.
        if (r.x < debutCategorie) {
            EXPECT_DOUBLE_EQ(r.x, 3);
            EXPECT_DOUBLE_EQ(r.largeur, debutCategorie - 6);
        } else {
            EXPECT_DOUBLE_EQ(r.x, debutCategorie + 3);
        }
        ++vus;
    }
    // Guards against the loop finding no clipping path and passing without having checked
    // anything.
    EXPECT_EQ(vus, 4) << "two words and their categories";
    // «n» would reach «niche» by type-select: the selection stays on «chine».
    ASSERT_EQ(Mots(tab), (std::vector<std::string>{"chine", "niche"}));
    tab.selectionneIndex(0);
    tab.maListeView->ToucheEnfoncee(plat::ui::EvenementClavier{"n"});
    EXPECT_EQ(tab.indexSelection(), 0);
}

// With words the tab prints its list; with none it prints its title alone. The same tab prints
// both, so the second job must not bring back the first list's word.
TEST_F(TabAnagrammesOngletTest, ImprimerLaListeOuSonTitre)
{
    ImprimeurFactice imprimeur;
    TabAnagrammes tab;
    tab.ctrlFen = &fen;
    plat::ui::Fenetre fenetre(plat::ui::Rect{0, 0, 700, 520});
    fenetre.VueContenu().AjouteSousVue(tab.prendsVuePropre());
    CtrlListeEssai ctrl(TexoDefs::kAnagrammes);
    Lignes a, vide;
    a.Ajoute("chine", "n. pr.", 5);
    ctrl.liste = &a.liste;
    tab.afficheToi(&ctrl);
    EXPECT_TRUE(tab.validateToolbarItem("Impr"));
    EXPECT_FALSE(tab.validateToolbarItem("Autre"));
    tab.print();
    ASSERT_FALSE(imprimeur.pages.empty());
    EXPECT_NE(imprimeur.pages[0].find(">chine<"), std::string::npos) << imprimeur.pages[0];

    // The count is set to zero along with the empty list, because this work's count is a field
    // that doesn't follow its list.
    ctrl.monNbResultats = 0;
    ctrl.liste = &vide.liste;
    tab.afficheToi(&ctrl);
    tab.print();
    // One page after a second job: the test printer holds the last job's pages, not those of both
    // added up.
    ASSERT_EQ(imprimeur.pages.size(), 1U);
    EXPECT_EQ(imprimeur.pages[0].find(">chine<"), std::string::npos);
    // The text breaks off before «été» because the title printed is the form with the word in
    // bold, and a change of style starts a new piece of text.
    EXPECT_NE(imprimeur.pages[0].find(">Définitions de <"), std::string::npos) << imprimeur.pages[0];
}

TEST_F(TabAnagrammesOngletTest, LesPanneauxDesDefinitionsEtDesLocutions)
{
    TabAnagrammes tab;
    CtrlListeEssai analogies(TexoDefs::kAnalogies), anagrammes(TexoDefs::kAnagrammes);
    // The two works have the same type, so the tab can tell them apart only by which of the two
    // calls below it received them through.
    CtrlArticleEssai defs(TexoDefs::kDefinitionsSecondaires, 0), locs(TexoDefs::kDefinitionsSecondaires, 2);
    Lignes a;
    a.Ajoute("chine", "n. pr.", 5);
    analogies.liste = anagrammes.liste = &a.liste;
    tab.prendsCtrlDefSecondaire(&defs);
    tab.prendsCtrlLocSecondaire(&locs);
    // The list displayed first decides what the side panes may show: with the analogies the
    // locutions have a pane, with the anagrams, at the end, they have none.
    tab.afficheToi(&analogies);
    EXPECT_TRUE(tab.locsSplit->EstCachee());

    tab.afficheToi(&defs);  // no definitions, two locutions: the locutions alone
    EXPECT_TRUE(tab.defsSplit->EstCachee());
    EXPECT_FALSE(tab.locsSplit->EstCachee());
    EXPECT_TRUE(tab.dragLocsView->EstCachee());
    EXPECT_TRUE(tab.locsSplitDecale());
    // Alone, the locutions' title is moved up by one; it comes back to 0 when the definitions are
    // shown above it.
    EXPECT_DOUBLE_EQ(tab.titreLocView->Cadre().y, -1);
    // Counted just before the locutions' work is displayed by itself, which must load nothing in
    // this engine: its page went in along with the definitions.
    const int chargements = MoteurEssai::Dernier()->nbChargements;
    tab.afficheToi(&locs);
    EXPECT_EQ(MoteurEssai::Dernier()->nbChargements, chargements) << "the locutions work is shown with the definitions";

    defs.monNbResultats = 3;
    tab.afficheToi(&defs);  // both, the locutions on half of the room
    EXPECT_FALSE(tab.defsSplit->EstCachee());
    EXPECT_FALSE(tab.locsSplit->EstCachee());
    EXPECT_FALSE(tab.dragLocsView->EstCachee());
    EXPECT_FALSE(tab.locsSplitDecale());
    EXPECT_DOUBLE_EQ(tab.titreLocView->Cadre().y, 0);
    // The half is rounded down to a whole number: a room of 301 gives the locutions 150.
    EXPECT_DOUBLE_EQ(tab.locsSplit->Cadre().hauteur, std::floor(tab.defsLocsSplit->Limites().hauteur / 2));

    // A link goes to the work of the web view it was clicked in, and a word consulted by name goes
    // to the definitions.
    tab.webViewLienCliquay(*tab.monWVLoc, u"versvedette_1_1_chine");
    tab.webViewLienCliquay(*tab.monWVDef, u"versvedette_2_1_niche");
    EXPECT_EQ(locs.liens, (std::vector<std::string>{"versvedette_1_1_chine"}));
    EXPECT_EQ(defs.liens, (std::vector<std::string>{"versvedette_2_1_niche"}));
    tab.motCliquePourDef("chien");
    EXPECT_EQ(defs.liens.back(), "chien");

    // The definitions' work still has 3 results and the locutions' 2, so it is the change of list,
    // not an empty result, that hides the locutions.
    tab.afficheToi(&anagrammes);
    tab.afficheToi(&defs);  // the other lists: the definitions alone
    EXPECT_TRUE(tab.locsSplit->EstCachee());
    EXPECT_TRUE(tab.dragLocsView->EstCachee());
}

// The divider can be caught beyond its own thin line: on the handle, and on the edge of the pane
// beside it. The middle of the list must stay free for the rows.
TEST_F(TabAnagrammesOngletTest, LesSeparateursDesVuesScindees)
{
    TabAnagrammes tab;
    plat::ui::VueScindee& dehors = *tab.monSplit;
    const plat::ui::Rect liste = tab.vueListe->Cadre();
    const plat::ui::Rect poignee = tab.dragView->Cadre();
    using plat::ui::Point;
    EXPECT_EQ(dehors.SeparateurAuPoint(Point{poignee.x + 2, poignee.y + 5}), 0) << "the handle";
    EXPECT_EQ(dehors.SeparateurAuPoint(Point{liste.largeur - 0.5, liste.hauteur / 2}), 0) << "the last column";
    EXPECT_EQ(dehors.SeparateurAuPoint(Point{liste.largeur / 2, liste.hauteur / 2}),
              plat::ui::VueScindee::kAucunSeparateur);
    const auto rects = dehors.RectsCurseur(0);
    ASSERT_EQ(rects.size(), 2U);
    // The cursor's area begins one unit before the divider and ends where it ends: a divider at
    // 200 and 1 wide gives 199 and 2.
    EXPECT_DOUBLE_EQ(rects[0].x, dehors.RectSeparateur(0).x - 1);
    EXPECT_DOUBLE_EQ(rects[0].largeur, dehors.RectSeparateur(0).largeur + 1);

    plat::ui::VueScindee& panneaux = *tab.defsLocsSplit;
    // Half a unit above the bottom of the definitions' pane, the strip that catches the divider
    // once both panes are shown.
    const double bas = tab.defsSplit->Cadre().hauteur - 0.5;
    EXPECT_EQ(panneaux.SeparateurAuPoint(Point{10, bas}), plat::ui::VueScindee::kAucunSeparateur)
        << "no divider while the locutions are hidden";
    tab.ajusteVisibiliteDefs(true, true);
    // The pane's height is read again, since showing the locutions has resized it and `bas` no
    // longer marks its lower edge.
    EXPECT_EQ(panneaux.SeparateurAuPoint(Point{10, tab.defsSplit->Cadre().hauteur - 0.5}), 0);
    EXPECT_EQ(panneaux.RectsCurseur(0).size(), 2U);
    // These panes lie one above the other, so here it is the height that gains a unit, where the
    // outer split gained width.
    EXPECT_DOUBLE_EQ(panneaux.RectsCurseur(0)[0].hauteur, panneaux.RectSeparateur(0).hauteur + 1);
}

TEST_F(TabAnagrammesOngletTest, LesCasesPortentLeursTextesDAide)
{
    // Declared before the tab so that it is there when the boxes are built, and still there when
    // they are destroyed.
    ouvrages_essai::AppliEnregistreuse appli;
    TabAnagrammes tab;
    struct Cas {
        CaseBulle* c;
        const char* aide;
    };
    // Seven boxes with consecutive numbers: two boxes exchanged would each show the other's text,
    // and the message names the box at fault.
    for (const Cas& c : {Cas{tab.caseOnomastique, "commande 25"}, Cas{tab.caseAjouter, "commande 26"},
                         Cas{tab.caseEnlever, "commande 27"}, Cas{tab.casePonctAnagr, "commande 28"},
                         Cas{tab.caseAccents, "commande 29"}, Cas{tab.caseFlexions, "commande 30"},
                         Cas{tab.casePonctuation, "commande 31"}})
        EXPECT_EQ(c.c->Bulle(), c.aide) << c.c->Identifiant();
}

}  // namespace
