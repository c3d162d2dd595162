// The outline printed as paginated lists: page range and rectangles, rows
// to a page, what is printed of truncated and closed rows, column widths,
// the footer band and the drawn pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "app/shell/ContratImpression.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "tests/dictionaries/window/outline/ArbreEssai.h"

using namespace essai_dov;
using plat::ui::InfoImpression;

namespace {

// The shared print information for one test, put back after it.
struct PapierEssai {
    // Copied before the constructor body runs, so it holds the print information as it was before
    // the test paper overwrites it.
    InfoImpression avant = InfoImpression::Partagee();
    // A printable height of `rangees` rows of 17 points (the rows' default
    // height).
    explicit PapierEssai(int rangees, double largeurImprimable = 600)
    {
        InfoImpression& i = InfoImpression::Partagee();
        i = InfoImpression::PapierDeTest();
        i.margeHaut = 40;
        i.margeBas = 20;
        i.margeGauche = 20;
        // The height is the two margins (40 + 20) plus the rows plus 5 spare points, less than a
        // row, so a page size that is no exact multiple of 17 is covered too. For 22 rows it is 60
        // + 374 + 5 = 439; the printable 379 points hold 22 whole rows. The width adds the side
        // margins, 20 + 20, so that `largeurImprimable` is what remains between them.
        i.papier = plat::ui::Taille{largeurImprimable + 40, 60.0 + 17 * rangees + 5};
        i.margeDroite = 20;
    }
    // Restoring in the destructor also covers a test that an ASSERT leaves early.
    ~PapierEssai() { InfoImpression::Partagee() = avant; }
};

// A root whose n leaves "r1" to "rn" are its direct children, with no titles between, so row index
// i carries the text "r" + (i + 1).
std::unique_ptr<LigneDOV> Liste(int n)
{
    LigneDOV::Enfants e;
    for (int i = 1; i <= n; ++i) e.push_back(Feuille("r" + std::to_string(i), 0.5));
    return Racine(std::move(e));
}

// The texts drawn on a page.
std::vector<std::string> Textes(const plat::ui::ContexteDessin& c)
{
    std::vector<std::string> t;
    for (const auto& e : c.Liste())
        if (e.genre == plat::ui::ElementAffichage::Texte) t.push_back(e.texte);
    return t;
}

bool Contient(const std::vector<std::string>& v, const std::string& s)
{
    // Compares whole texts: "b" is not found because "b1" was drawn, nor a column title because a
    // longer title contains it.
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST(ImpressionDOV, SansRangeeLaPlageEstVide)
{
    PapierEssai papier(22);
    Vue v;
    // Starting values that no answer would give, so the checks fail if either argument is left
    // unwritten.
    int premiere = -5, derniere = -5;
    EXPECT_TRUE(v.vue->ConnaitPages(premiere, derniere));
    EXPECT_EQ(premiere, 1);
    // An empty range is told by a last page of 0 after a first page of 1: 0 - 1 + 1 = 0 pages.
    EXPECT_EQ(derniere - premiere + 1, 0);
    const plat::ui::Taille p = InfoImpression::Partagee().papier;
    // With no row the frame begins one paper height above zero and is two papers high, unlike the
    // frame at 0 that a job with rows leaves behind.
    EXPECT_EQ(v.vue->Cadre().y, -p.hauteur);
    EXPECT_EQ(v.vue->Cadre().hauteur, 2 * p.hauteur);
}

TEST(ImpressionDOV, CinquanteRangeesAVingtDeuxParPage)
{
    PapierEssai papier(22);
    Vue v;
    v.Prends(Liste(50));
    EXPECT_EQ(v.vue->rangeesParPage(), 22);
    int premiere = 0, derniere = 0;
    v.vue->ConnaitPages(premiere, derniere);
    EXPECT_EQ(premiere, 1);
    // 50 rows at 22 a page make 22 + 22 + 6, so three pages.
    EXPECT_EQ(derniere, 3);
    const double hp = InfoImpression::Partagee().papier.hauteur;
    EXPECT_EQ(v.vue->RectPourPage(2).y, hp);
    EXPECT_EQ(v.vue->rectPourUneRangee(0).y, 0);
    EXPECT_EQ(v.vue->rectPourUneRangee(21).y, 21 * 17);
    // Row indexes start at 0, so row 22 opens the second page. It jumps to the paper height, 439,
    // and does not follow row 21 at 22 * 17 = 374: pages are laid out a whole paper apart, not a
    // printable height apart.
    EXPECT_EQ(v.vue->rectPourUneRangee(22).y, hp);
    // Row 49 is on the third page, after 44 rows, hence five rows down: 2 * 439 + 85 = 963.
    EXPECT_EQ(v.vue->rectPourUneRangee(49).y, 2 * hp + 5 * 17);
    EXPECT_EQ(v.vue->rectPourUneRangee(49).largeur, 600);

    plat::ui::OperationImpression op(*v.vue, InfoImpression::Partagee());
    // The job is bracketed: `initImpression` before `Execute`, `finImpression` after it. The frame
    // checked at the end of the test is read after the closing call.
    v.vue->initImpression();
    ASSERT_TRUE(op.Execute());
    v.vue->finImpression();
    // Fatal, since the loop below indexes three pages.
    ASSERT_EQ(op.Pages().size(), 3u);
    const std::vector<size_t> attendues{22, 22, 6};
    for (size_t p = 0; p < 3; ++p) {
        const auto t = Textes(op.Pages()[p]);
        // Counts the texts made of an "r" and a digit, which leaves out titles and footer texts.
        // The cast is needed because `isdigit` is undefined for negative values, which the bytes
        // of an accented UTF-8 text can give.
        const size_t n = static_cast<size_t>(std::count_if(t.begin(), t.end(), [](const std::string& s) {
            return s.size() > 1 && s[0] == 'r' && std::isdigit(static_cast<unsigned char>(s[1]));
        }));
        EXPECT_EQ(n, attendues[p]) << "page " << p + 1;
    }
    // Two full pages take r1 to r44, so the third begins at r45.
    const auto t3 = Textes(op.Pages()[2]);
    EXPECT_TRUE(Contient(t3, "r45"));
    EXPECT_TRUE(Contient(t3, "r50"));
    EXPECT_FALSE(Contient(t3, "r44"));
    // The frame is back as it was before the job.
    EXPECT_EQ(v.vue->Cadre().y, 0);
}

TEST(ImpressionDOV, UneHauteurImprimableTropPetiteCompteUneRangeeParPage)
{
    PapierEssai papier(0);
    // Leaves one printable point between the margins of 60, too little for a row of 17. The count
    // is then raised from 0 to 1, without which no page could take a row.
    InfoImpression::Partagee().papier.hauteur = 61;
    Vue v;
    v.Prends(Liste(3));
    EXPECT_EQ(v.vue->rangeesParPage(), 1);
    int premiere = 0, derniere = 0;
    v.vue->ConnaitPages(premiere, derniere);
    EXPECT_EQ(derniere, 3);
    // A row height of 0 gives nothing to divide the page by; the count must still be 1.
    v.vue->setRowHeight(0);
    EXPECT_EQ(v.vue->rangeesParPage(), 1);
}

TEST(ImpressionDOV, ListeTronqueeImprimeeEntiereEtLigneFermeeSansEnfants)
{
    PapierEssai papier(40);
    Vue v;
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", Noms("a", 8)));
    titres.push_back(Titre("b", {"b1", "b2"}));
    v.Prends(Racine(std::move(titres)));
    // Opens "a" and leaves "b" closed. On screen "a" stays truncated to five children and the
    // truncation row, while the print takes "a", its eight children and "b": ten rows.
    v.vue->expandItem(v.Racine()->enfantALIndex(0));
    const std::vector<RangeeImprimee> r = v.vue->rangees();
    EXPECT_EQ(v.vue->nombreDeRangees(), 10);
    EXPECT_EQ(r[0].niveau, 1);
    EXPECT_EQ(r[1].niveau, 2);
    plat::ui::OperationImpression op(*v.vue, InfoImpression::Partagee());
    v.vue->initImpression();
    ASSERT_TRUE(op.Execute());
    v.vue->finImpression();
    ASSERT_EQ(op.Pages().size(), 1u);
    const auto t = Textes(op.Pages()[0]);
    EXPECT_TRUE(Contient(t, "a8"));
    EXPECT_TRUE(Contient(t, "b"));
    EXPECT_FALSE(Contient(t, "b1"));
    // The truncation row's text contains "autres"; it must not be printed, since all the children
    // are.
    for (const std::string& s : t) EXPECT_EQ(s.find("autres"), std::string::npos) << s;
    // The printed rows are in the small face; the first column indented by
    // its level.
    for (const auto& e : op.Pages()[0].Liste()) {
        // This block checks nothing unless the text is met, which the search for "a8" above has
        // already established.
        if (e.genre == plat::ui::ElementAffichage::Texte && e.texte == "a8") {
            EXPECT_EQ(e.police.taille, 10);
            // Level 2: two steps of indentation (the content is translated to the
            // margin).
            EXPECT_EQ(e.rect.x, 2 * plat::ui::VueArborescente::kIndentation);
        }
    }
}

TEST(ImpressionDOV, LargeursDesColonnesImprimees)
{
    PapierEssai papier(22, 600);
    DOutlineViewDataSource source;
    DOutlineView vue;
    vue.setDataSource(&source);
    vue.ajouteColonne(ColonneDOV{ColonneTable{"f", "F", 100, 100, 100}});
    vue.ajouteColonne(ColonneDOV{ColonneTable{"v1", "V1", 100, 10, 1000}});
    vue.ajouteColonne(ColonneDOV{ColonneTable{"v2", "V2", 300, 10, 1000}});
    // The fixed column, whose minimum equals its maximum, keeps its 100 points. The remaining 500
    // are shared in proportion to the widths 100 and 300: 500 * 100 / 400 = 125 and 500 * 300 /
    // 400 = 375.
    EXPECT_EQ(vue.largeursDesColonnesPourImpression(), (std::vector<double>{100, 125, 375}));
    // Kept until the next job.
    vue.tableColumns()[1].table.largeur = 200;
    // The column was just widened to 200, yet the width computed earlier is still returned.
    EXPECT_EQ(vue.largeursDesColonnesPourImpression()[1], 125);
    // Starting a job drops the kept widths. The new ones, 200 + 300, fill the 500 points exactly
    // and come out unscaled.
    vue.initImpression();
    EXPECT_EQ(vue.largeursDesColonnesPourImpression(), (std::vector<double>{100, 200, 300}));
    // Only fixed columns: kept as they are.
    DOutlineView fixes;
    // With no variable column there is nothing to stretch, so the total may stay below the 600
    // printable points.
    fixes.ajouteColonne(ColonneDOV{ColonneTable{"f", "F", 100, 100, 100}});
    EXPECT_EQ(fixes.largeursDesColonnesPourImpression(), (std::vector<double>{100}));
}

TEST(ImpressionDOV, BandeDuPiedSansNote)
{
    // Nothing attaches this view to a window, so there is no delegate to ask for a note and the
    // band keeps its 20 points.
    Vue v;
    EXPECT_EQ(v.vue->hauteurNote(), 20);
    EXPECT_FALSE(v.vue->noteAImprimer().has_value());
}

// The window's delegate: a note shown or not, and its text.
class DelegueNote : public plat::ui::DelegueFenetre, public RepondUneNoteEstAffichee, public RepondNotePourImpression {
public:
    // Answers from the field, so that a test can switch the note between two print jobs on the
    // same window.
    bool uneNoteEstAffichee() override { return note; }
    plat::ui::TexteAttribue notePourImpression() override { return plat::ui::TexteAttribue("Note du lecteur"); }
    bool note = false;
};

// In a window, the outline's footer band follows the window's note: 20
// points without one, 44 with one, whose text then prints above the
// footer's mention and under the last row.
TEST(ImpressionDOV, BandeDuPiedSelonLaNoteDeLaFenetre)
{
    PapierEssai papier(22);
    plat::ui::Fenetre fenetre;
    DelegueNote delegue;
    fenetre.MetsDelegue(&delegue);
    Vue v;
    v.defilement.AttacheAFenetre(&fenetre);
    // The scroll view is what was attached; the outline inside must find the window through it, or
    // it could not reach the delegate.
    ASSERT_EQ(v.vue->FenetreDeVue(), &fenetre);
    v.Prends(Liste(3));
    // Both passes use the same view, so the band must follow the delegate's current answer and not
    // keep the first one.
    for (bool note : {false, true}) {
        SCOPED_TRACE(note ? "with a note" : "without a note");
        delegue.note = note;
        EXPECT_EQ(v.vue->hauteurNote(), note ? 44 : 20);
        plat::ui::OperationImpression op(*v.vue, InfoImpression::Partagee());
        v.vue->initImpression();
        EXPECT_EQ(v.vue->noteAImprimer().has_value(), note);
        ASSERT_TRUE(op.Execute());
        v.vue->finImpression();
        ASSERT_EQ(op.Pages().size(), 1u);
        // -1 means the text was not met on the page.
        double yNote = -1, yDerniere = -1;
        for (const auto& e : op.Pages()[0].Liste()) {
            if (e.genre != plat::ui::ElementAffichage::Texte) continue;
            if (e.texte.find("Note du lecteur") != std::string::npos) yNote = e.rect.y;
            if (e.texte == "r3") yDerniere = e.rect.y;
        }
        // Fatal: were the last row missing, any position of the note would count as below it.
        ASSERT_GE(yDerniere, 0);
        if (note)
            EXPECT_GT(yNote, yDerniere);
        else
            EXPECT_LT(yNote, 0) << "no note printed";
    }
    // The window belongs to the test, so the view is taken off it before the locals are destroyed.
    v.defilement.AttacheAFenetre(nullptr);
}

TEST(ImpressionDOV, BordureDePageAvecTitresDeColonnes)
{
    PapierEssai papier(22);
    Vue v;
    v.Prends(Liste(3));
    v.vue->MetsTitreTravail("Cooccurrences de maison");
    plat::ui::OperationImpression op(*v.vue, InfoImpression::Partagee());
    v.vue->initImpression();
    ASSERT_TRUE(op.Execute());
    v.vue->finImpression();
    ASSERT_EQ(op.Pages().size(), 1u);
    const auto t = Textes(op.Pages()[0]);
    EXPECT_TRUE(Contient(t, "Cooccurrences de maison"));
    EXPECT_TRUE(Contient(t, "Cooccurrence"));
    EXPECT_TRUE(Contient(t, "Force"));
    bool titreGras = false, barre = false;
    for (const auto& e : op.Pages()[0].Liste()) {
        if (e.genre == plat::ui::ElementAffichage::Texte && e.texte == "Force") {
            titreGras = e.police.gras && e.police.taille == 10;
            // The column titles sit in the top margin of 40, 14 points above the first row, so
            // they take no height from the rows.
            EXPECT_EQ(e.rect.y, 40 - 14);
        }
        // The strength bars of the level column.
        if (e.genre == plat::ui::ElementAffichage::Remplis && e.couleur == plat::ui::Couleur{0.812, 0.875, 0.937, 1.0})
            barre = true;
    }
    EXPECT_TRUE(titreGras);
    EXPECT_TRUE(barre);
    // The SVG text of a page is numbered from 0 and must carry the rows too.
    EXPECT_NE(op.PageSVG(0).find("r3"), std::string::npos);
}

TEST(ImpressionDOV, AjusteLeBasDePageAuHautDUneRangee)
{
    Vue v;
    v.Prends(Liste(10));
    // The proposed bottom, 56, would cut the fourth row, so it moves up to 51, the top of that
    // row. A bottom already on a row's edge stays, as does one at 510, beyond the ten rows that
    // end at 170.
    EXPECT_EQ(v.vue->AjusteHauteurPage(0, 17 * 3 + 5, 0), 17 * 3);
    EXPECT_EQ(v.vue->AjusteHauteurPage(0, 17 * 3, 0), 17 * 3);
    EXPECT_EQ(v.vue->AjusteHauteurPage(0, 17 * 30, 0), 17 * 30);
}
