// Tests of the guides search-result rows over a small guides data file of
// our own: the article's rule number, file and guide, the trimmed title,
// the fonts and colours of a consulted row.

#include "guides/window/ItemResultatRechercheGuide.h"

#include <gtest/gtest.h>

#include "controls/ChangementsAttributs.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/compilateur/CompilateurGuides.h"
#include "guides/window/IFenResultatsGuides.h"
#include "guides/window/PlanGuides.h"
#include "tests/guides/ArticlesEssai.h"

namespace {

using guides_essai::Article;
using guides_essai::DossierEssai;

// The rows see their window only through this interface. Each test passes it as a plain pointer,
// so it must be declared before the row and outlive it.
struct FenEssai : IFenResultatsGuides {
    double GrandeurPoliceRecherche() const override { return taille; }
    double taille = 15;
};

// The row takes ownership of the result, so a new one is built for each row. The last argument
// marks a search that found nothing, which makes the row invalid.
std::unique_ptr<ItemResultatRechercheGuide::Resultat> ResultatArticle(uint32_t article, int pertinence, bool aucun)
{
    auto r = std::make_unique<ItemResultatRechercheGuide::Resultat>();
    r->monNoArticle = article;
    r->maPertinence = pertinence;
    r->aucunResultatTrouvay = aucun;
    return r;
}

TEST(ItemResultatRechercheGuide, RegleFichierEtGuideDeLArticle)
{
    DossierEssai dossier("resultats");
    dossier.Ecris("Nombres_Heure.html", Article("L’heure", "Écrire l’heure.", "<p>On écrit 22 h et non 10 pm.</p>"));
    // The order matters: the data file is compiled first, then the folder is set to the output,
    // then data loaded earlier is released so that DonneGuides reads the new file. The outline is
    // needed too, since the guide number is an index among its roots.
    CompileGuides(dossier.Sources().string(), dossier.Sortie().string());
    MetsDossierLexique(dossier.Sortie().string());
    LibereGuides();
    ConstruisPlanGuides();
    ASSERT_NE(DonneGuides(), nullptr);
    uint32_t article = 0;
    bool trouve = false;
    // The article's number is not assumed but found by the start of its file name.
    for (uint32_t i = 0; i < DonneGuides()->DonneArticles().size(); ++i)
        if (DonneGuides()->DonneArticles()[i].monNomFichier.rfind("Nombres_Heure", 0) == 0) {
            article = i;
            trouve = true;
        }
    // Index 0 is a valid article, so a separate flag tells "found at 0" from "not found".
    ASSERT_TRUE(trouve);
    FenEssai fen;
    auto item = ItemResultatRechercheGuide::itemAvecRegle("« L’heure »\n(écriture)", "Rédaction",
                                                          plat::ui::TexteAttribue("22 h et non 10 pm"), "heure",
                                                          ResultatArticle(article, 7, false), &fen);
    // The row was given only an article number; the rule, guide and file are derived from it
    // through the loaded data.
    EXPECT_EQ(item->noRegle(), 716);
    EXPECT_EQ(item->noGuide(), 6);  // Rédaction among the roots
    EXPECT_EQ(item->fichier().rfind("Nombres_Heure", 0), 0u);
    // The line break in the title becomes a space. The trimmed form then loses only the opening
    // quote with its space and the final parenthesis; the quote and parenthesis in the middle
    // stay.
    EXPECT_EQ(item->regle(), "« L’heure » (écriture)");
    EXPECT_EQ(item->regleTrimmay(), "L’heure » (écriture");
    EXPECT_EQ(item->vedetteTapay(), "heure");
    EXPECT_FLOAT_EQ(item->pertinence(), 7.0f);
    EXPECT_FALSE(item->estInvalide());
    EXPECT_EQ(item->contexteTrie(), "22 h et non 10 pm");
    // The window's size; dark grey once consulted.
    ASSERT_TRUE(item->guide().AttributsA(0).Attributs().police.has_value());
    EXPECT_EQ(item->guide().AttributsA(0).Attributs().police->taille, 15);
    EXPECT_EQ(item->guide().AttributsA(0).Attributs().coupure, plat::ui::ModeCoupure::TronqueFin);
    EXPECT_FALSE(item->contexte().AttributsA(0).Attributs().premierPlan.has_value());
    EXPECT_EQ(item->couleur(), plat::ui::Couleur::Noir());
    // The texts were already read once above, so marking the row consulted must show in texts
    // asked for afterwards. The context and the row take two different greys.
    item->metsEstConsultay(true);
    EXPECT_EQ(item->contexte().AttributsA(0).Attributs().premierPlan, ItemResultatRechercheGuide::GrisFonce());
    EXPECT_EQ(item->couleur(), ItemResultatRechercheGuide::Gris());
    // An article number past the data: no rule, no file, no guide.
    auto hors = ItemResultatRechercheGuide::itemAvecRegle("x", "y", {}, "v", ResultatArticle(100000, 0, true), nullptr);
    EXPECT_EQ(hors->noRegle(), 0);
    EXPECT_EQ(hors->noGuide(), -1);
    EXPECT_EQ(hors->fichier(), "");
    EXPECT_TRUE(hors->estInvalide());
    EXPECT_EQ(hors->guide().AttributsA(0).Attributs().police->taille, kTaillePetitePoliceSysteme);
    // Releases the data read from this test's folder so that later tests do not find it still
    // loaded.
    LibereGuides();
}

TEST(ItemResultatRechercheGuide, TitreRogneAuxCaracteresDeMot)
{
    struct Cas {
        const char* titre;
        const char* rogne;
    };
    // Trimming works on the two ends only: the hyphen in "Après-midi" and the space in "22 h"
    // stay. A title without any word character becomes empty. The last case holds invalid UTF-8, a
    // byte that can never occur and a lead byte with nothing after it, and both are trimmed away.
    // Its literal is split because the letters "abc" would otherwise be read as more hexadecimal
    // digits.
    for (const Cas& c : {Cas{"  L’heure. ", "L’heure"}, Cas{"« Après-midi »", "Après-midi"}, Cas{"...", ""},
                         Cas{"", ""}, Cas{"22 h", "22 h"},
                         Cas{"\xff"
                             "abc\xc3",
                             "abc"}}) {
        ItemResultatRechercheGuide item(c.titre, "", {}, "", nullptr, nullptr);
        EXPECT_EQ(item.regleTrimmay(), c.rogne) << c.titre;
    }
    // A row without a result counts as invalid, with a relevance of zero.
    ItemResultatRechercheGuide plain;
    EXPECT_TRUE(plain.estInvalide());
    EXPECT_EQ(plain.pertinence(), 0.0f);
}

}  // namespace
