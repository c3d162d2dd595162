// Light mark-up to styled text, whole-text attribute changes and the
// cleaning of a web page's copy on the pasteboard.

#include <gtest/gtest.h>

#include <string>

#include "controls/ChangementsAttributs.h"
#include "controls/FonctionsExportees.h"
#include "platform/ui/ConversionRTF.h"
#include "platform/ui/PressePapiers.h"

namespace {

using namespace plat::ui;

// The bold ranges of a text as "debut+longueur" separated by spaces.
std::string Gras(const TexteAttribue& t)
{
    std::string s;
    for (const auto& p : t.Plages()) {
        if (p.Attributs().police && p.Attributs().police->gras) {
            if (!s.empty()) s += ' ';
            s += std::to_string(p.debut) + "+" + std::to_string(p.longueur);
        }
    }
    return s;
}

TEST(AttrStringPourHTML, BaliseLegere)
{
    const Police police{"Lucida", 12};
    struct Cas {
        const char* entree;
        const char* texte;
        const char* gras;
    } cas[] = {
        {"Le <b>mot</b> juste", "Le mot juste", "3+3"},
        {"a<b>b</i>c", "abc", "1+1"},
        {"<br>texte", "texte", ""},
        {"x < y et y > z", "x  z", ""},
        {"a < b < c > d", "a < b  d", ""},
        {"&amp;", "&amp;", ""},
        {"<b>un <b>deux</b> trois</b>", "un deux trois", "0+7"},
        {"", "", ""},
        {"<B>Gras</B> et <b>encore", "Gras et encore", "0+4"},
        {"<<<<b>x</b>", "<<<x", "3+1"},
        {"fin <", "fin <", ""},
        {"\xc3\xa9t\xc3\xa9 <b>d\xc3\xa9j\xc3\xa0</b>", "\xc3\xa9t\xc3\xa9 d\xc3\xa9j\xc3\xa0", "6+6"},
    };
    for (const auto& c : cas) {
        auto t = AttrStringPourHTMLRapideAvecFonte(c.entree, 2, 5, police);
        EXPECT_EQ(t.Texte(), c.texte) << c.entree;
        EXPECT_EQ(Gras(t), c.gras) << c.entree;
    }
    auto t = AttrStringPourHTMLRapideAvecFonte("Le <b>mot</b> juste", 2, 5, police);
    const auto& a = t.AttributsA(0).Attributs();
    EXPECT_EQ(a.police, police);
    EXPECT_EQ(a.alignement, AlignementParagraphe::Centre);
    EXPECT_EQ(a.coupure, ModeCoupure::TronqueMilieu);
    EXPECT_EQ(t.AttributsA(4).Attributs().police, (Police{"Lucida", 12, true, false}));
    EXPECT_EQ(t.AttributsA(4).Attributs().alignement, AlignementParagraphe::Centre);
}

TEST(AttrStringPourHTML, PolicesDesEtiquettesEtDesMenus)
{
    auto etiquette = AttrStringPourHTMLRapide("<b>a</b>b", 2, 5);
    EXPECT_EQ(etiquette.AttributsA(1).Attributs().police, (Police{kNomPoliceSysteme, kTaillePetitePoliceSysteme}));
    auto menu = AttrStringPourHTMLMenuItemRapide("a", 0, 4);
    EXPECT_EQ(menu.AttributsA(0).Attributs().police->taille, 14);
    EXPECT_EQ(menu.AttributsA(0).Attributs().coupure, ModeCoupure::TronqueFin);
    // Unknown codes: the defaults.
    auto inconnu = AttrStringPourHTMLRapide("a", 99, 99);
    EXPECT_EQ(inconnu.AttributsA(0).Attributs().alignement, AlignementParagraphe::Naturel);
}

TexteAttribue Texte(std::initializer_list<std::pair<const char*, AttributsTexte>> morceaux)
{
    TexteAttribue t;
    for (const auto& [texte, attributs] : morceaux) t.Ajoute(TexteAttribue(texte, attributs));
    return t;
}

AttributsTexte AvecPolice(Police p, int exposant = 0)
{
    AttributsTexte a;
    a.police = p;
    a.exposant = exposant;
    return a;
}

AttributsTexte AvecCouleur(std::optional<Couleur> c)
{
    AttributsTexte a;
    a.premierPlan = c;
    return a;
}

TEST(ChangementsAttributs, ChangeFontFace)
{
    auto t = Texte({{"gras ", AvecPolice({"Times", 12, true, true})},
                    {"simple ", AvecPolice({"Times", 12})},
                    {"sans", AttributsTexte{}}});
    changeFontFace(t, "Helvetica");
    EXPECT_EQ(t.AttributsA(0).Attributs().police, (Police{"Helvetica", 12, true, true}));
    EXPECT_EQ(t.AttributsA(5).Attributs().police, (Police{"Helvetica", 12}));
    EXPECT_EQ(t.AttributsA(12).Attributs().police, (Police{"Helvetica", kTaillePoliceSysteme}));

    auto u = Texte({{"x", AvecPolice({"Times", 12}, 1)}, {"y", AvecPolice({"Times", 10})}});
    changeFontFace(u, "Helvetica", 18);
    EXPECT_EQ(u.AttributsA(0).Attributs().police->taille, 15);
    EXPECT_EQ(u.AttributsA(1).Attributs().police->taille, 18);
    // Two runs that become alike merge, and are changed once.
    auto v = Texte({{"a", AvecPolice({"Times", 10})}, {"b", AvecPolice({"Courier", 10})}});
    changeFontFace(v, "Helvetica", true, -1);
    ASSERT_EQ(v.Plages().size(), 1u);
    EXPECT_EQ(v.AttributsA(1).Attributs().police, (Police{"Helvetica", 10}));
    TexteAttribue vide;
    changeFontFace(vide, "Helvetica");
    EXPECT_EQ(vide.Longueur(), 0);
}

TEST(ChangementsAttributs, MultiplyFontSize)
{
    auto t = Texte({{"dix", AvecPolice({"Times", 10})}, {"sans", AttributsTexte{}}});
    multiplyFontSize(t, 1.5);
    EXPECT_EQ(t.AttributsA(0).Attributs().police->taille, 15);
    EXPECT_FALSE(t.AttributsA(3).Attributs().police);
    // Runs that become alike after scaling are scaled once.
    auto u = Texte({{"a", AvecPolice({"Times", 10})}, {"b", AvecPolice({"Times", 15})}});
    multiplyFontSize(u, 1.5);
    EXPECT_EQ(u.AttributsA(0).Attributs().police->taille, 15);
    EXPECT_EQ(u.AttributsA(1).Attributs().police->taille, 22.5);
}

TEST(ChangementsAttributs, Couleurs)
{
    auto t = Texte({{"gris", AvecCouleur(Couleur{0.5, 0.5, 0.5, 1})}, {"sans", AttributsTexte{}}});
    auto u = t;
    changeColor(t, Couleur{1, 0, 0, 1}, true);
    EXPECT_EQ(t.AttributsA(0).Attributs().premierPlan, (Couleur{0.5, 0, 0, 1}));
    EXPECT_EQ(t.AttributsA(4).Attributs().premierPlan, (Couleur{1, 0, 0, 1}));
    changeColor(u, Couleur{1, 0, 0, 1});
    EXPECT_EQ(u.AttributsA(0).Attributs().premierPlan, (Couleur{1, 0, 0, 1}));
    changeColor(u, std::nullopt);
    EXPECT_FALSE(u.AttributsA(0).Attributs().premierPlan);

    auto v = Texte({{"c", AvecCouleur(Couleur{0.2, 0.4, 0.6, 0.8})}, {"sans", AttributsTexte{}}});
    invertColor(v);
    const auto inverse = *v.AttributsA(0).Attributs().premierPlan;
    EXPECT_DOUBLE_EQ(inverse.rouge, 0.8);
    EXPECT_DOUBLE_EQ(inverse.vert, 0.6);
    EXPECT_DOUBLE_EQ(inverse.bleu, 0.4);
    EXPECT_DOUBLE_EQ(inverse.alpha, 0.8);
    EXPECT_EQ(v.AttributsA(2).Attributs().premierPlan, Couleur::Blanc());
}

TEST(NettoiePressePapier, CopieDePageWeb)
{
    AttributsTexte lien;
    lien.lien = "http://exemple.org";
    lien.arrierePlan = Couleur{1, 1, 0, 1};
    lien.alignement = AlignementParagraphe::Centre;
    AttributsTexte gras = AvecPolice({"Times", 12, true});
    auto t = Texte({{"Voir ", gras}, {"ici", lien}});
    auto& pp = PressePapiers::DeNom("essai-copie-web");
    pp.DeclareTypes({PressePapiers::kTypeRTF, PressePapiers::kTypeTexte});
    pp.MetsDonnees(PressePapiers::kTypeRTF, ConversionRTF::Ecris(t));
    pp.MetsDonnees(PressePapiers::kTypeTexte, "Voir ici");
    NettoiePressePapierVenantDeWebView(pp);
    auto nettoye = ConversionRTF::Lis(*pp.Donnees(PressePapiers::kTypeRTF));
    ASSERT_TRUE(nettoye);
    EXPECT_EQ(nettoye->Texte(), "Voir ici");
    EXPECT_EQ(nettoye->AttributsA(0).Attributs().police, (Police{"Times", 12, true}));
    const auto& ici = nettoye->AttributsA(6).Attributs();
    EXPECT_EQ(ici.lien, "");
    EXPECT_FALSE(ici.arrierePlan);
    EXPECT_EQ(ici.alignement, AlignementParagraphe::Gauche);
    EXPECT_EQ(pp.Donnees(PressePapiers::kTypeTexte), "Voir ici");
}

TEST(NettoiePressePapier, SansRTFOuIlliblePasDeChangement)
{
    auto& pp = PressePapiers::DeNom("essai-copie-web-2");
    pp.DeclareTypes({PressePapiers::kTypeTexte});
    pp.MetsDonnees(PressePapiers::kTypeTexte, "texte");
    const long avant = pp.CompteChangements();
    NettoiePressePapierVenantDeWebView(pp);
    EXPECT_EQ(pp.Types(), std::vector<std::string>{PressePapiers::kTypeTexte});
    EXPECT_FALSE(pp.Donnees(PressePapiers::kTypeRTF));
    pp.MetsDonnees(PressePapiers::kTypeRTF, "pas du RTF");
    NettoiePressePapierVenantDeWebView(pp);
    EXPECT_EQ(pp.Donnees(PressePapiers::kTypeRTF), "pas du RTF");
    EXPECT_EQ(pp.CompteChangements(), avant);
}

}  // namespace
