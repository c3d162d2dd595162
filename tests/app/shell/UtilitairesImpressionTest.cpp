// The printing services: margins of the shared print information, the end
// of a print reaching the printed view then the caller, the snapshot pages,
// the header, note and footer, and the table that never cuts a row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/shell/ImpressionView.h"
#include "app/shell/PrintPaperView.h"
#include "app/shell/TableViewImpression.h"
#include "app/shell/UtilitairesImpression.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/OperationImpression.h"
#include "platform/web/VueWeb.h"
#include "tests/app/shell/ImprimeurFactice.h"
#include "tests/app/shell/PaquetTemporaire.h"

using namespace plat::ui;

namespace {

// The note's text is returned whatever the flag says, so a note missing from the page can only
// come from the answer of uneNoteEstAffichee.
class Delegue : public DelegueFenetre, public RepondUneNoteEstAffichee, public RepondNotePourImpression {
public:
    bool uneNoteEstAffichee() override { return note; }
    TexteAttribue notePourImpression() override { return TexteAttribue("La note du panneau"); }
    bool note = false;
};

// A view that records the brackets of its print.
class VueSuivie : public Vue, public RecoitInitImpression, public RecoitFinImpression {
public:
    // The journal belongs to the test and is shared with Rappel, so one list shows the order of
    // calls across both objects. It must outlive the view.
    explicit VueSuivie(std::vector<std::string>& journal) : Vue(Rect{0, 0, 200, 100}), journal_(journal) {}
    void initImpression() override { journal_.push_back("init"); }
    void finImpression() override { journal_.push_back("fin"); }

private:
    std::vector<std::string>& journal_;
};

class Rappel : public RappelImpression {
public:
    explicit Rappel(std::vector<std::string>& journal) : journal_(journal) {}
    void printOperationDidRun(OperationImpression&, bool succes, void* contexte) override
    {
        // The context is read as a C string, so each test using this class must pass a
        // null-terminated char array. A successful print with "ctx" records "rappel oui ctx".
        journal_.push_back(std::string("rappel ") + (succes ? "oui " : "non ") + static_cast<const char*>(contexte));
    }

private:
    std::vector<std::string>& journal_;
};

// Replaces the print panel with a fixed answer for the length of a scope. InstallePanneau returns
// the panel it replaces, and the destructor puts that one back, so the answer doesn't leak into
// later tests.
class Panneau {
public:
    explicit Panneau(bool imprime)
        : precedent_(OperationImpression::InstallePanneau([imprime](const OperationImpression&) { return imprime; }))
    {}
    ~Panneau() { OperationImpression::InstallePanneau(precedent_); }

private:
    OperationImpression::Panneau precedent_;
};

// Returns the number in the first such attribute at or after a position, or -1 if there is none.
// The 2 skips the equals sign and the opening quote, and stod stops at the closing one: from
// y="12.5" it reads 12.5.
double ValeurAttribut(const std::string& svg, size_t depuis, const char* attribut)
{
    size_t p = svg.find(std::string(attribut) + "=\"", depuis);
    return p == std::string::npos ? -1 : std::stod(svg.substr(p + std::strlen(attribut) + 2));
}

// The y of the text element holding a text (its opening tag precedes it).
double YDuTexte(const std::string& svg, const std::string& texte)
{
    // The angle brackets require the text to be the whole content of its element; a text that is
    // only part of a longer one gives -1.
    size_t p = svg.find(">" + texte + "<");
    if (p == std::string::npos) return -1;
    size_t debut = svg.rfind("<text", p);
    return ValeurAttribut(svg, debut, "y");
}

}  // namespace

// The test paper is 595 by 842 with a printable area of 559 by 806 placed at 18, 18, which leaves
// 18 on each side. With the additions, the margins are 38 at the bottom, 43 at the top, 58 on the
// left and 28 on the right.
TEST(UtilitairesImpression, LesMargesAjoutentQuaranteAGaucheEtDixADroite)
{
    ImprimeurFactice imprimeur;
    InfoImpression& info = UtilitairesImpression::printInfoAvecMargeSup(25, 20);
    EXPECT_EQ(info.margeBas, 18 + 20);
    EXPECT_EQ(info.margeHaut, (842 - 18 - 806) + 25);
    EXPECT_EQ(info.margeGauche, 18 + 40);
    EXPECT_EQ(info.margeDroite, (595 - 18 - 559) + 10);
    EXPECT_EQ(info.paginationHorizontale, Pagination::Ajustee);
    EXPECT_FALSE(info.centreeHorizontalement || info.centreeVerticalement);
    // A printer that reports an area wider than the paper: from x 0 at the
    // paper's width.
    info.zoneImprimable = Rect{10, 18, 700, 900};
    // The returned reference isn't needed: the call changes the same shared object that info
    // already refers to. The area's height of 900 also exceeds the paper's 842, so the top and
    // bottom margins come out as 0 rather than negative.
    UtilitairesImpression::printInfoAvecMargeSup(0, 0);
    EXPECT_EQ(info.margeGauche, 40);
    EXPECT_EQ(info.margeDroite, 10);
    EXPECT_EQ(info.margeBas, 0);
    EXPECT_EQ(info.margeHaut, 0);
}

// Runs the four combinations of printed or cancelled, with or without a callback. The view's init
// and fin must be balanced in each one, and the callback, when given, comes last.
TEST(UtilitairesImpression, LaFinDImpressionAtteintLaVueAvantLeRappelMemeAnnulee)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    struct Cas {
        bool imprime;
        bool avecRappel;
        std::vector<std::string> attendu;
    };
    char contexte[] = "ctx";
    for (const Cas& cas :
         {Cas{true, true, {"init", "fin", "rappel oui ctx"}}, Cas{false, true, {"init", "fin", "rappel non ctx"}},
          Cas{true, false, {"init", "fin"}}, Cas{false, false, {"init", "fin"}}}) {
        std::vector<std::string> journal;
        VueSuivie vue(journal);
        Rappel rappel(journal);
        // Declared inside the loop so that each case installs its own answer and removes it before
        // the next.
        Panneau panneau(cas.imprime);
        UtilitairesImpression::imprimeUneVue(vue, fenetre, cas.avecRappel ? &rappel : nullptr, contexte, 0, 0);
        EXPECT_EQ(journal, cas.attendu);
        // Whether printed or cancelled, no sheet may stay attached to the window.
        EXPECT_EQ(fenetre.FeuilleAttachee(), nullptr);
    }
}

// A plain Vue implements neither of the print brackets. The caller must still be told the outcome,
// here a cancelled print.
TEST(UtilitairesImpression, UneVueSansFinImpressionRappelleLAppelant)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    std::vector<std::string> journal;
    Vue vue(Rect{0, 0, 100, 100});
    Rappel rappel(journal);
    char contexte[] = "web";
    Panneau panneau(false);
    UtilitairesImpression::imprimeUneVue(vue, fenetre, &rappel, contexte, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"rappel non web"}));
}

TEST(ImpressionView, CinqInstantanesSurTroisPagesDontLaDerniereEnHaut)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    fenetre.MetsTitre("Synonymes");
    std::vector<std::unique_ptr<Vue>> vues;
    std::vector<Vue*> pointeurs;
    for (int i = 0; i < 5; ++i) {
        // The unique_ptrs own the views and ImpressionView receives bare pointers, so this vector
        // is declared first and outlives it.
        vues.push_back(std::make_unique<Vue>(Rect{0, 0, 300, 200}));
        pointeurs.push_back(vues.back().get());
    }
    ImpressionView vue(pointeurs, std::nullopt);
    vue.setFenetre(&fenetre);
    vue.print();
    ASSERT_EQ(imprimeur.pages.size(), 3u);
    EXPECT_EQ(vue.printJobTitle(), "Synonymes");
    EXPECT_NE(imprimeur.pages[0].find(">Synonymes<"), std::string::npos);
    // Page 3 holds the fifth snapshot alone, in its upper half.
    const Rect r = vue.rectPourUneSousVue(4);
    // Two snapshots go on a page, so index 4 falls on the third page. Pages are stacked at the
    // full paper height of 842, which puts its top at 2 × 842 = 1684.
    EXPECT_EQ(r.y, 2 * 842);
    EXPECT_EQ(r.hauteur, vue.hauteurDeLaZoneImprimable() / 2);
    // Printing leaves the views as the last page needed them: the fifth is shown, while the
    // fourth, from page 2, is hidden.
    EXPECT_FALSE(vue.sousVues()[4]->EstCachee());
    EXPECT_TRUE(vue.sousVues()[3]->EstCachee());
    // Without a translation of "Page", the label is the key and the number.
    EXPECT_NE(imprimeur.pages[0].find(">Page 1<"), std::string::npos);
    EXPECT_NE(imprimeur.pages[2].find(">Page 3<"), std::string::npos);
}

TEST(ImpressionView, LesSousTitresPrennentVingtPointsEtUnManquantNeSImprimePas)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    Vue a(Rect{0, 0, 100, 50}), b(Rect{0, 0, 100, 50}), c(Rect{0, 0, 100, 50});
    ImpressionView vue({&a, &b, &c}, std::vector<std::string>{"Premier", "Second"});
    vue.setFenetre(&fenetre);
    vue.print();
    ASSERT_EQ(imprimeur.pages.size(), 2u);
    // Sets the shared margins again, with 20 at the top and 20 at the bottom, before the printable
    // height is read for the expected values.
    UtilitairesImpression::printInfoAvecMargeSup(20, 20);
    const double demi = vue.hauteurDeLaZoneImprimable() / 2;
    for (long k = 0; k < 3; ++k) {
        // The third snapshot has no subtitle but still gives up the 20 points, so all three keep
        // the same height.
        EXPECT_EQ(vue.rectPourUneSousVue(k).hauteur, demi - 20);
        EXPECT_EQ(vue.rectPourUneSousVue(k).y, vue.rectPourUnSousTitre(k).y + 20);
    }
    EXPECT_NE(imprimeur.pages[0].find(">Second<"), std::string::npos);
    // The third snapshot has no subtitle entry: none prints.
    EXPECT_EQ(imprimeur.pages[1].find(">Premier<"), std::string::npos);
    EXPECT_EQ(imprimeur.pages[1].find(">Second<"), std::string::npos);
}

TEST(ImpressionView, LaNoteSImprimeAuDessusDuPiedDePage)
{
    ImprimeurFactice imprimeur;
    PaquetTemporaire paquet;
    // The comma matters: the footer shows the part before it and the part after it as two separate
    // texts, and each is looked up on its own below.
    paquet.Info({{"NSHumanReadableCopyright", "© 2026 Elvorin, Les Éditions du Texte"}});
    Fenetre fenetre;
    Delegue delegue;
    fenetre.MetsDelegue(&delegue);
    Vue a(Rect{0, 0, 100, 50});
    for (bool note : {false, true}) {
        delegue.note = note;
        // A shown note adds 24 points to the footer's band of 20. The bottom margin checked below
        // follows it, going from 38 to 62.
        EXPECT_EQ(UtilitairesImpression::bandePiedDePage(&fenetre), note ? 44 : 20);
        ImpressionView vue({&a}, std::nullopt);
        vue.setFenetre(&fenetre);
        vue.print();
        ASSERT_EQ(imprimeur.pages.size(), 1u);
        const std::string& svg = imprimeur.pages[0];
        EXPECT_EQ(vue.noteAImprimer().has_value(), note);
        EXPECT_EQ(InfoImpression::Partagee().margeBas, 18 + (note ? 44 : 20));
        const double yMention = YDuTexte(svg, "© 2026 Elvorin");
        EXPECT_GT(yMention, 0) << svg;
        EXPECT_GT(YDuTexte(svg, "Les Éditions du Texte"), 0);
        EXPECT_GT(YDuTexte(svg, "Imprimé le 15 décembre 2026"), 0) << svg;
        if (note) {
            const double yNote = YDuTexte(svg, "La note du panneau");
            // YDuTexte gives -1 for a missing text, which would satisfy the comparison below, so
            // the note's presence has to be checked first. In SVG y grows downwards, so a smaller
            // y is higher on the page.
            EXPECT_GT(yNote, 0);
            EXPECT_LT(yNote, yMention);
        } else {
            EXPECT_EQ(svg.find("La note du panneau"), std::string::npos);
        }
    }
}

TEST(UtilitairesImpression, EnCachantLeCopyrightSeulsLaMentionEtLaDateRestent)
{
    ImprimeurFactice imprimeur;
    PaquetTemporaire paquet;
    paquet.Info({{"NSHumanReadableCopyright", "© 2026 Elvorin, Les Éditions du Texte"}});
    for (bool cache : {false, true}) {
        ContexteDessin c;
        // Draws the footer straight into a context, without a print, so that only the last
        // argument changes between the two passes.
        UtilitairesImpression::dessinePiedDePageDansLeRect(c, Rect{0, 0, 500, 20}, true, cache);
        const std::string svg = c.EcrisSVG(Taille{500, 20});
        EXPECT_NE(svg.find("© 2026 Elvorin"), std::string::npos);
        EXPECT_NE(svg.find("15 décembre 2026"), std::string::npos);
        // The publisher's text must be absent exactly when it is hidden; comparing two booleans
        // covers both passes.
        EXPECT_EQ(svg.find("Les Éditions du Texte") == std::string::npos, cache);
    }
    EXPECT_EQ(UtilitairesImpression::dateDImpression(), "15 décembre 2026");
}

TEST(UtilitairesImpression, LesAttributsParDefautEtLImageDUneChaine)
{
    AttributsTexte a = UtilitairesImpression::donneAttributsDuTexteParDefaut();
    EXPECT_EQ(a.police, (Police{"Helvetica", 10, false, false}));
    EXPECT_EQ(a.premierPlan, Couleur::Noir());
    TexteAttribue chaine("abcd", a);
    auto image = UtilitairesImpression::donneImgDeLaChaine(chaine, 30, 144);
    // 4 characters of 5 points, 30 high: their pixels at 144 dpi.
    EXPECT_EQ(image->Taille(), (Taille{10, 15}));
}

TEST(UtilitairesImpression, UneFenetreSansContenuImprimeSonTexteEtLeRenvoiALaNote)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    // With the last argument true, the reference to the note is joined to the given text, and both
    // print as a single text element.
    UtilitairesImpression::imprimeFenetreSansContenu(fenetre, TexteAttribue("Aucun article"), true);
    ASSERT_EQ(imprimeur.pages.size(), 1u);
    EXPECT_NE(imprimeur.pages[0].find(">Aucun article. Voir la note ci-dessous.<"), std::string::npos)
        << imprimeur.pages[0];
}

TEST(TableViewImpression, AucuneRangeeNEstCoupeeSaufPlusHauteQuUnePage)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    // Rows of 30 fit a page: 26 of them take 780 of the 806 points, and a 27th would reach 810.
    // Rows of 1000 can't fit, so they have to be cut.
    for (double hauteur : {30.0, 1000.0}) {
        TableViewImpression table(Rect{0, 0, 300, 0});
        table.MetsHauteurLigne(hauteur);
        table.MetsSource([] { return 100L; }, [](long l, int) { return "rangée " + std::to_string(l); });
        table.Recharge();
        table.MetsCadre(Rect{0, 0, 300, 100 * hauteur});
        UtilitairesImpression::imprimeUneVue(table, fenetre, 0, 0);
        // With a single page the loop below would check nothing, so at least two are required.
        ASSERT_GT(imprimeur.rects.size(), 1u);
        const double proposee = 842 - 36;  // the printable height with no additions
        // The last page is left out, as it ends with the table and not at a chosen break. Adding 1
        // to i avoids subtracting from an unsigned size.
        for (size_t i = 0; i + 1 < imprimeur.rects.size(); ++i) {
            const Rect& r = imprimeur.rects[i];
            // A page ends at a row's top, or, when a row taller than a page
            // starts it, where the system proposed.
            const bool aUneRangee = std::fmod(r.y + r.hauteur, hauteur) == 0;
            if (hauteur < proposee) {
                EXPECT_TRUE(aUneRangee) << i;
            } else {
                // For rows of 1000, a page from 0 to 806 passes by its height, and one that ends
                // at 1000 passes as a row's edge.
                EXPECT_TRUE(aUneRangee || r.hauteur == proposee) << i;
            }
        }
    }
}

TEST(PrintPaperView, PrendLaLargeurImprimableDuPapier)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    PrintPaperView vue(Rect{0, 0, 1000, 300});
    UtilitairesImpression::imprimeUneVue(vue, fenetre, 0, 0);
    // The width becomes 595 less the margins of 58 and 28, that is 509, and the height is
    // untouched. The frame is read after the print, so the view keeps its new width.
    EXPECT_EQ(vue.Cadre(), (Rect{0, 0, 595 - 58 - 28, 300}));
    ASSERT_EQ(imprimeur.rects.size(), 1u);
    EXPECT_EQ(imprimeur.rects[0].largeur, 595 - 58 - 28);
}

TEST(UtilitairesImpression, UnePageWebEtUnTexteSImpriment)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    plat::web::VueWeb web(Rect{0, 0, 400, 300});
    web.ChargeHTML("<html><head><title>Article</title></head><body>Le corps.</body></html>", "file:///");
    std::vector<std::string> journal;
    Rappel rappel(journal);
    char contexte[] = "page";
    UtilitairesImpression::imprimeLeWebView(web, fenetre, &rappel, contexte);
    EXPECT_EQ(journal, (std::vector<std::string>{"rappel oui page"}));
    ASSERT_EQ(imprimeur.pages.size(), 1u);
    EXPECT_NE(imprimeur.pages[0].find(">Article<"), std::string::npos) << imprimeur.pages[0];
    // A web page gets no added top margin, whereas the text view below gets 25 at the top and 20
    // at the bottom.
    EXPECT_EQ(InfoImpression::Partagee().margeHaut, 18);
    Vue texte(Rect{0, 0, 300, 2000});
    UtilitairesImpression::imprimeLeTextView(texte, fenetre);
    EXPECT_EQ(InfoImpression::Partagee().margeHaut, 18 + 25);
    EXPECT_EQ(InfoImpression::Partagee().margeBas, 18 + 20);
    // The list holds the pages of the latest print only. The text has 842 - 43 - 38 = 761 points
    // per page, so its 2000 points need three.
    EXPECT_EQ(imprimeur.pages.size(), 3u);
}

TEST(ImpressionView, UneVueAbsenteLaisseUnePlaceVide)
{
    ImprimeurFactice imprimeur;
    Fenetre fenetre;
    Vue a(Rect{0, 0, 100, 50});
    ImpressionView vue({nullptr, &a, nullptr}, std::vector<std::string>{"Vide"});
    vue.setFenetre(&fenetre);
    vue.print();
    // Absent views keep their places: three places at two per page make two pages, where the one
    // real view alone would need a single page.
    EXPECT_EQ(imprimeur.pages.size(), 2u);
    // Printing without a window prints nothing and throws nothing.
    ImpressionView sansFenetre({&a}, std::nullopt);
    // The pages of the previous print would otherwise still be in the list and hide the fact that
    // this one adds none.
    imprimeur.pages.clear();
    sansFenetre.print();
    EXPECT_TRUE(imprimeur.pages.empty());
}
