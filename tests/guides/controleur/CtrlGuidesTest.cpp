// The guides controller: article files of rule numbers, the favourites and
// their setting, the searches on the process's guides data.

#include <gtest/gtest.h>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/TableEntreesGuides.h"
#include "guides/compilateur/CompilateurGuides.h"
#include "guides/controleur/CtrlGuides.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/guides/ArticlesEssai.h"

namespace {

using guides_essai::Article;
using guides_essai::DossierEssai;

// A store that counts its writes.
class PrefsComptees : public PrefsEnMemoire {
public:
    bool EcrisPrefs() override
    {
        // Nothing is passed to the base class and the answer is success, so the counter rises by
        // one for each save the controller asks for.
        ++mesEcritures;
        return true;
    }
    int mesEcritures = 0;
};

TEST(CtrlGuides, ArticleFileOfARuleNumber)
{
    PrefsComptees prefs;
    CtrlGuides ctrl(nullptr, &prefs);
    EXPECT_EQ(ctrl.DonneNomFichierArticle(0), "");
    EXPECT_EQ(ctrl.DonneNomFichierArticle(935), "");
    EXPECT_EQ(ctrl.DonneNomFichierArticle(940), "");
    EXPECT_EQ(ctrl.DonneNomFichierArticle(117), "NUL_RegleDeDefaut.html");
    EXPECT_EQ(ctrl.monNoRegleCourante, 117);
    // Asking again for the current rule gives an empty name, which tells the caller that there is
    // nothing new to load.
    EXPECT_EQ(ctrl.DonneNomFichierArticle(117), "") << "already shown";
    EXPECT_EQ(ctrl.DonneNomFichierArticle(716), "Nombres_Heure.html");
    EXPECT_EQ(ctrl.monNomFichierAffichay, "Nombres_Heure.html");
    EXPECT_EQ(ctrl.DonneNomFichierArticle(123), "") << "a row without identifier opens no article";
    // The rule becomes the current one although no article opens, while the file name on show
    // stays that of rule 716.
    EXPECT_EQ(ctrl.monNoRegleCourante, 123);
    EXPECT_EQ(ctrl.monNomFichierAffichay, "Nombres_Heure.html");
    EXPECT_EQ(ctrl.DonneRegleDeFichier("Nombres_Heure.html"), 716);
    // The name also matches without its .html; of the four rules that share this file, listed
    // below, the first, 238, is given.
    EXPECT_EQ(ctrl.DonneRegleDeFichier("Proto_TotEtSitot"), 238);
    EXPECT_EQ(ctrl.DonneRegleDeFichier("Élan.html"), 0);
    EXPECT_EQ(ctrl.DonneReglesDeFichier("Proto_TotEtSitot.html", false), (std::vector<uint16_t>{238, 239, 246, 256}));
    EXPECT_EQ(ctrl.DonneTitreFenetre().size() >= 9, true);
    EXPECT_EQ(ctrl.DonneTitreFenetre().substr(ctrl.DonneTitreFenetre().size() - 9), " - Guides");
}

TEST(CtrlGuides, Favourites)
{
    PrefsComptees prefs;
    prefs.reglesFavorites = {436, 0x10000 + 512, 70000};  // above 65535: the low 16 bits
    CtrlGuides ctrl(nullptr, &prefs);
    // The third identifier is 70000 - 65536 = 4464; the second, 66048, becomes 512.
    EXPECT_EQ(ctrl.DonneFavoris(), (std::vector<sRegleFavori>{436, 512, 70000 & 0xFFFF}));
    EXPECT_EQ(ctrl.NombreArticles(115), 3);
    EXPECT_EQ(ctrl.NombreArticles(1), 132);
    EXPECT_EQ(ctrl.NombreArticles(2), 0);
    EXPECT_EQ(ctrl.IndexFavori(512), 1);
    EXPECT_EQ(ctrl.IndexFavori(9), -1);
    // This lookup takes a rule number and goes through the rule's identifier, where IndexFavori
    // takes the identifier itself.
    EXPECT_EQ(ctrl.IndexFavoriPourRegle(136), 0);  // identifier 436
    EXPECT_EQ(ctrl.IndexFavoriPourRegle(137), 1);  // 512

    EXPECT_FALSE(ctrl.AjouteFavori(436, 0));
    EXPECT_EQ(prefs.mesEcritures, 0) << "nothing saved";
    // Both -1 and an index past the end append, so 7 then 8 go after 4464; index 0 puts 9 in front
    // of 436.
    EXPECT_TRUE(ctrl.AjouteFavori(7, -1));
    EXPECT_TRUE(ctrl.AjouteFavori(8, 99));
    EXPECT_TRUE(ctrl.AjouteFavori(9, 0));
    EXPECT_EQ(ctrl.DonneFavoris(), (std::vector<sRegleFavori>{9, 436, 512, 70000 & 0xFFFF, 7, 8}));
    EXPECT_EQ(prefs.mesEcritures, 3);
    // A save rewrites the whole setting from the 16-bit list, so the 66048 read at the start is
    // now stored as 512.
    EXPECT_EQ(prefs.reglesFavorites, (std::vector<std::uint32_t>{9, 436, 512, 70000 & 0xFFFF, 7, 8}));
    EXPECT_EQ(ctrl.NombreArticles(115), 6);
    EXPECT_TRUE(ctrl.EnleveFavori(436));
    EXPECT_FALSE(ctrl.EnleveFavori(436));
    // Three adds and one removal were saved; the second removal found nothing and wrote nothing.
    EXPECT_EQ(prefs.mesEcritures, 4);
    EXPECT_EQ(ctrl.DonneFavoris(), (std::vector<sRegleFavori>{9, 512, 70000 & 0xFFFF, 7, 8}));
}

TEST(CtrlGuides, MovingAFavourite)
{
    struct Cas {
        int de, vers;
        std::vector<sRegleFavori> attendu;
    } cas[] = {
        {0, 2, {2, 1, 3}},                     // down: just before the one that was at 2
        {2, 0, {3, 1, 2}}, {0, 3, {2, 3, 1}},  // to the end
        {1, 1, {1, 2, 3}}, {5, 0, {1, 2, 3}},  // out of range: unchanged
        {0, 9, {1, 2, 3}},
    };
    for (const Cas& c : cas) {
        // Each case gets its own store and controller, so a move cannot change the list the next
        // case starts from.
        PrefsComptees prefs;
        prefs.reglesFavorites = {1, 2, 3};
        CtrlGuides ctrl(nullptr, &prefs);
        // The answer is true even when nothing moves, as for 5 → 0 and 0 → 9, so only the
        // resulting order tells the cases apart.
        EXPECT_TRUE(ctrl.DeplaceFavori(c.de, c.vers));
        EXPECT_EQ(ctrl.DonneFavoris(), c.attendu) << c.de << " → " << c.vers;
        EXPECT_EQ(prefs.reglesFavorites, std::vector<std::uint32_t>(c.attendu.begin(), c.attendu.end()));
    }
}

// The searches and the titles read the process's guides data: a folder of
// ours installed as the lexicon's data folder.
TEST(CtrlGuides, SearchAndTitlesOnTheProcessData)
{
    DossierEssai dossier("ctrl");
    dossier.Ecris("Nombres_Heure.html", Article("L’heure", "Écrire l’heure.", "<p>On écrit 22 h et non 10 pm.</p>"));
    CompileGuides(dossier.Sources().string(), dossier.Sortie().string());
    MetsDossierLexique(dossier.Sortie().string());
    // Guides data loaded earlier in the process is released once the folder has changed, so that
    // the titles and searches below read the pages just compiled.
    LibereGuides();
    PrefsComptees prefs;
    CtrlGuides ctrl(nullptr, &prefs);
    EXPECT_EQ(ctrl.DonneTitreArticle(716), "L’heure");
    EXPECT_EQ(ctrl.DonneTitreArticle(137), "Pluriel des noms");  // the compiler's page
    EXPECT_EQ(ctrl.DonneTitreArticle(116), "");
    ctrl.LanceRecherche("heure");
    ASSERT_EQ(ctrl.DonneResultats().size(), 1u);
    // The reference points into the controller's results, so it is used only before the next
    // search replaces them.
    const CtrlGuides::Resultat& r = *ctrl.DonneResultats().front();
    EXPECT_FALSE(r.aucunResultatTrouvay);
    EXPECT_EQ(r.monTitreArticle, "L’heure");
    EXPECT_EQ(r.monTitreGuide, "Rédaction");
    const std::string html = ctrl.DonneArticleSurligne(r);
    EXPECT_NE(html.find("PremierSurlignement"), std::string::npos);
    EXPECT_NE(html.find(">heure</span>"), std::string::npos);
    EXPECT_NE(ctrl.DonneArticleSurlignePourTexte("pm", r.monNoArticle).find(">pm</span>"), std::string::npos);
    ctrl.LanceRecherche("introuvable");
    // A search without a match gives one entry marked as such, not an empty list; callers must
    // test the mark before they use an entry.
    ASSERT_EQ(ctrl.DonneResultats().size(), 1u);
    EXPECT_TRUE(ctrl.DonneResultats().front()->aucunResultatTrouvay);
    LibereGuides();
}

}  // namespace
