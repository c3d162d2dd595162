// Tests of the guides window's search over the guides the build compiles:
// a search at each keystroke that takes the place of the previous one in
// the history, the styled contexts, the order of the rows, the headers, a
// result opened (in another guide too), the placeholder of a search that
// finds nothing, the sheet, the pasteboard and the field's bound, and the
// real search «participe passé».

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "controls/FonctionsExportees.h"
#include "guides/window/RegleRechercheWebHistoryItem.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/web/MoteurWebSansTete.h"
#include "tests/guides/window/EssaiFenGuides.h"

namespace {

using Resultat = RechercheGuidesPropositions::Resultat;

const plat::ui::Couleur kSurlignage{246.0 / 255, 246.0 / 255, 136.0 / 255, 1};

std::string Onglet(FenGuides& fen)
{
    return fen.onglets().IdentifiantOnglet(fen.onglets().IndexChoisi());
}

// The texts of a context's runs on the highlight colour.
std::vector<std::string> Surlignes(const plat::ui::TexteAttribue& t)
{
    std::vector<std::string> mots;
    for (const auto& plage : t.Plages())
        if (plage.Attributs().arrierePlan == kSurlignage)
            mots.push_back(t.Texte().substr(static_cast<size_t>(plage.debut), static_cast<size_t>(plage.longueur)));
    return mots;
}

// The box of a path of straight segments (a filled rectangle).
plat::ui::Rect Boite(const plat::ui::Chemin& chemin)
{
    if (chemin.EstVide()) return {};
    double x0 = chemin.Segments().front().x, x1 = x0, y0 = chemin.Segments().front().y, y1 = y0;
    for (const auto& s : chemin.Segments()) {
        if (s.genre == plat::ui::SegmentChemin::Ferme) continue;
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Resultat ResultatDe(std::vector<RechercheGuidesPropositions::MorceauContexte> morceaux, bool dansTitre = false)
{
    Resultat r;
    r.monTitreArticle = "L’heure";
    r.monTitreGuide = "Rédaction";
    r.estDansTitre = dansTitre;
    r.mesMorceauxContexte.assign(morceaux.begin(), morceaux.end());
    return r;
}

TEST(ContexteStyle, PointsDeSuspensionEntreLesMorceauxEtBlancsReduits)
{
    struct Cas {
        std::vector<RechercheGuidesPropositions::MorceauContexte> morceaux;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        // The first piece never gets «...», even with a text before.
        {{{"Il est ", "midi", " pile", false}}, "L’heure\nIl est midi pile"},
        // A later piece gets «...» only when its text before is not empty.
        {{{"", "midi", " et ", true}, {"", "demie", "", false}}, "L’heure\nmidi et demie"},
        {{{"A ", "midi", " b", false}, {"puis ", "minuit", "", false}}, "L’heure\nA midi b...puis minuit"},
        // Line feeds and runs of blanks become single spaces, leading ones
        // too.
        {{{"\n  Il\t\test\n\n", "midi", "  \r\n pile  ", false}}, "L’heure\n Il est midi pile "},
    };
    for (const Cas& c : cas) {
        const plat::ui::TexteAttribue t = FenGuides::ContexteStyle(ResultatDe(c.morceaux));
        EXPECT_EQ(t.Texte(), c.attendu);
    }
    const plat::ui::TexteAttribue t =
        FenGuides::ContexteStyle(ResultatDe({{"Il est ", "midi", " ", false}, {"et ", "demie", "", false}}));
    EXPECT_EQ(Surlignes(t), (std::vector<std::string>{"midi", "demie"}));
    // The title line in bold, black; red for a match in the title.
    const auto& titre = t.AttributsA(0).Attributs();
    ASSERT_TRUE(titre.police.has_value());
    EXPECT_TRUE(titre.police->gras);
    EXPECT_EQ(titre.premierPlan, plat::ui::Couleur::Noir());
    const auto& corps = t.AttributsA(static_cast<long>(std::string("L’heure\n").size())).Attributs();
    ASSERT_TRUE(corps.police.has_value());
    EXPECT_FALSE(corps.police->gras);
    const plat::ui::TexteAttribue rouge = FenGuides::ContexteStyle(ResultatDe({{"", "heure", "", false}}, true));
    EXPECT_EQ(rouge.AttributsA(0).Attributs().premierPlan, (plat::ui::Couleur{152.0 / 255, 10.0 / 255, 26.0 / 255, 1}));
    EXPECT_EQ(rouge.AttributsA(rouge.Longueur() - 1).Attributs().coupure, plat::ui::ModeCoupure::TronqueFin);
}

TEST(TrieResultats, PertinenceDecroissantepuisGuidePuisTitre)
{
    const auto ligne = [](const std::string& titre, int pertinence) {
        auto r = std::make_unique<Resultat>();
        r->monTitreArticle = titre;
        r->maPertinence = pertinence;
        return ItemResultatRechercheGuide::itemAvecRegle(titre, "G", plat::ui::TexteAttribue(titre), "x", std::move(r),
                                                         nullptr);
    };
    FenGuides::Resultats lignes = {ligne("Cécité", 5), ligne("Accord", 9), ligne("Bémol", 5), ligne("Alpha", 5)};
    FenGuides::TrieResultats(lignes, {{"pertinence", false}, {"noGuide", true}, {"regle", true}});
    std::vector<std::string> titres;
    for (const auto& l : lignes) titres.push_back(l->regle());
    EXPECT_EQ(titres, (std::vector<std::string>{"Accord", "Alpha", "Bémol", "Cécité"}));
}

// Titles and contexts sort as a reader orders words: case and accents
// apart («être» among the e, «Règle» before «Relative», a small letter
// beside its capital); texts equal so keep a fixed order.
TEST(TrieResultats, LesTitresSeTrientCommeDesMotsFrancais)
{
    const auto ligne = [](const std::string& titre) {
        auto r = std::make_unique<Resultat>();
        r->monTitreArticle = titre;
        return ItemResultatRechercheGuide::itemAvecRegle(titre, "G", plat::ui::TexteAttribue(titre), titre,
                                                         std::move(r), nullptr);
    };
    FenGuides::Resultats lignes = {ligne("Zéro"),     ligne("être"),    ligne("Règle de base"), ligne("accord"),
                                   ligne("Relative"), ligne("Élision"), ligne("Accord")};
    FenGuides::TrieResultats(lignes, {{"regle", true}});
    std::vector<std::string> titres;
    for (const auto& l : lignes) titres.push_back(l->regle());
    EXPECT_EQ(titres,
              (std::vector<std::string>{"Accord", "accord", "Élision", "être", "Règle de base", "Relative", "Zéro"}));
    FenGuides::TrieResultats(lignes, {{"contexte", false}});
    EXPECT_EQ(lignes.front()->regle(), "Zéro");
    EXPECT_EQ(lignes.back()->regle(), "Accord");
}

class Recherche : public FenGuidesEssai {
protected:
    plat::web::MoteurWebSansTete& Moteur()
    {
        return static_cast<plat::web::MoteurWebSansTete&>(fen->webView().Moteur());
    }
};

TEST_F(Recherche, DeuxLettresTapeesLaissentUneSeulePageDeResultatsDansLHistorique)
{
    fen->AfficheArticle(716, {});
    const std::string page = fen->webView().URLCourante();
    fen->controlTextDidChange("a");
    ASSERT_FALSE(fen->resultatsRecherche().empty());
    EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), "a");
    fen->controlTextDidChange("ac");
    EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), "ac");
    auto& liste = fen->webView().ListeElements();
    EXPECT_EQ(liste.Taille(), 2u);
    auto* resultats = dynamic_cast<ResultatsRechercheWebHistoryItem*>(liste.Courant().get());
    ASSERT_NE(resultats, nullptr);
    EXPECT_EQ(resultats->vedette(), "ac");
    EXPECT_EQ(Onglet(*fen), "Recherche");
    EXPECT_EQ(fen->articleOutlineView().LigneChoisie(), -1);
    EXPECT_EQ(prefs.estSurRecherche, 1);
    EXPECT_EQ(fen->ctrl().monNoRegleCourante, 0);
    // Back: the article shown before the first search.
    fen->cmdNaviguer(FenGuides::SensNavigation::Reculer);
    EXPECT_EQ(fen->webView().URLCourante(), page);
    EXPECT_EQ(RegleCourante(), 716);
    EXPECT_EQ(Onglet(*fen), "Afficheur");
    // An empty field searches nothing.
    const size_t taille = liste.Taille();
    fen->controlTextDidChange("");
    EXPECT_EQ(liste.Taille(), taille);
}

// The rows of a search are those of its text alone: «accord» typed letter
// by letter gives the rows of «accord» searched at once, in the same order.
TEST_F(Recherche, LesLignesNeDependentPasDesRecherchesDAvant)
{
    auto titres = [&] {
        std::string t;
        for (const auto& r : fen->resultatsRecherche()) t += r->regle() + " | ";
        return t;
    };
    fen->controlTextDidChange("accord");
    const std::string dUnCoup = titres();
    ASSERT_GE(fen->resultatsRecherche().size(), 2u);
    for (const char* t : {"a", "ac", "acc", "acco", "accor", "accord"}) fen->controlTextDidChange(t);
    EXPECT_EQ(titres(), dUnCoup);
    fen->controlTextDidChange("heure");
    fen->controlTextDidChange("accord");
    EXPECT_EQ(titres(), dUnCoup);
}

TEST_F(Recherche, LignesTrieesEnTetesEtTriDeLUtilisateur)
{
    fen->controlTextDidChange("accord");
    const auto& lignes = fen->resultatsRecherche();
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_LE(lignes.size(), 15u);
    float max = 0;
    for (size_t i = 0; i < lignes.size(); ++i) {
        max = std::max(max, lignes[i]->pertinence());
        if (i == 0) continue;
        const auto& a = *lignes[i - 1];
        const auto& b = *lignes[i];
        EXPECT_GE(a.pertinence(), b.pertinence());
        if (a.pertinence() == b.pertinence()) {
            EXPECT_LE(a.noGuide(), b.noGuide());
            if (a.noGuide() == b.noGuide()) {
                EXPECT_LE(FenGuides::CompareTextesResultats(a.regle(), b.regle()), 0)
                    << a.regle() << " / " << b.regle();
            }
        }
    }
    EXPECT_EQ(fen->pertinenceMaxRecherche(), max);
    EXPECT_EQ(fen->titreColonneGuide(), "Guides");
    EXPECT_EQ(fen->titreColonneArticle(), "Articles (" + std::to_string(lignes.size()) + ")");
    // The table's values; nothing past the rows or for another column.
    EXPECT_EQ(fen->listeRecherche().NombreLignes(), static_cast<long>(lignes.size()));
    EXPECT_EQ(fen->valeurRecherche(0, "Guide"), lignes[0]->guide().Texte());
    EXPECT_EQ(fen->valeurRecherche(0, "Article"), lignes[0]->contexte().Texte());
    EXPECT_EQ(fen->valeurRecherche(0, "Pertinence"),
              std::to_string(static_cast<long>(std::lround(lignes[0]->pertinence()))));
    EXPECT_EQ(fen->valeurRecherche(0, "Autre"), "");
    EXPECT_EQ(fen->valeurRecherche(static_cast<long>(lignes.size()), "Guide"), "");
    EXPECT_EQ(fen->listeRecherche().TexteCellule(0, 0), lignes[0]->guide().Texte());
    // The user's sort is kept by the current results item.
    fen->tableViewSortDescriptorsDidChange({{"regle", true}});
    for (size_t i = 1; i < lignes.size(); ++i)
        EXPECT_LE(FenGuides::CompareTextesResultats(lignes[i - 1]->regle(), lignes[i]->regle()), 0);
    auto* item = dynamic_cast<ResultatsRechercheWebHistoryItem*>(fen->webView().ListeElements().Courant().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->tris(), (std::vector<TriResultats>{{"regle", true}}));
}

// The results in three columns under their header band: the guide, the
// context (its highlighted words drawn within the column) and the gauge of
// the relevance, as wide as the row's share of the largest; a click on a
// header column sorts by it, a second one turns the order round.
TEST_F(Recherche, TroisColonnesSousLeurEnTeteEtTriParLEnTete)
{
    fen->controlTextDidChange("accord");
    const auto& lignes = fen->resultatsRecherche();
    ASSERT_GE(lignes.size(), 3u);
    RechercheTableView& table = fen->listeRecherche();
    const std::vector<double> largeurs = table.LargeursColonnes();
    ASSERT_EQ(largeurs.size(), 3u);
    EXPECT_DOUBLE_EQ(largeurs[0] + largeurs[1] + largeurs[2], table.Limites().largeur);
    EXPECT_GT(largeurs[1], largeurs[0]);

    // The header band above the table, at the same widths.
    plat::ui::VueEnTeteTable* enTete = nullptr;
    for (const auto& v : table.SuperVue()->SousVues())
        if (v->Identifiant() == "enTeteRecherche") enTete = dynamic_cast<plat::ui::VueEnTeteTable*>(v.get());
    ASSERT_NE(enTete, nullptr);
    EXPECT_LE(enTete->Cadre().y + enTete->Cadre().hauteur, table.Cadre().y);
    std::vector<plat::ui::ColonneEnTete> colonnes = enTete->Colonnes();
    ASSERT_EQ(colonnes.size(), 3u);
    EXPECT_EQ(colonnes[0].titre, "Guides");
    EXPECT_EQ(colonnes[1].titre, "Articles (" + std::to_string(lignes.size()) + ")");
    EXPECT_EQ(colonnes[2].titre, "Pertinence");
    for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(colonnes[i].largeur, largeurs[i]);
    EXPECT_EQ(colonnes[2].tri, -1);
    EXPECT_EQ(colonnes[1].tri, 0);

    // Each cell in its column: the guide at the left, the context in the
    // middle with its searched words on the highlight colour, the gauges at
    // the right, the largest relevance's the widest.
    plat::ui::ContexteDessin c;
    table.Dessine(c, table.Limites());
    const double debutContexte = table.Limites().x + largeurs[0];
    const double debutJauge = debutContexte + largeurs[1];
    std::vector<std::string> guides, contextes;
    std::vector<double> jauges;
    size_t surlignes = 0;
    for (const auto& e : c.Liste()) {
        const plat::ui::Rect b = e.genre == plat::ui::ElementAffichage::Texte ? e.rect : Boite(e.chemin);
        if (e.genre == plat::ui::ElementAffichage::Texte && b.x < debutContexte) guides.push_back(e.texte);
        if (e.genre == plat::ui::ElementAffichage::Texte && b.x >= debutContexte && b.x < debutJauge)
            contextes.push_back(e.texte);
        if (e.genre == plat::ui::ElementAffichage::Remplis && e.couleur == kSurlignage) {
            EXPECT_GE(b.x, debutContexte);
            EXPECT_LE(b.x + b.largeur, debutJauge + 0.01);
            ++surlignes;
        }
        if (e.genre == plat::ui::ElementAffichage::Remplis && b.x >= debutJauge) {
            EXPECT_LE(b.x + b.largeur, debutJauge + largeurs[2]);
            jauges.push_back(b.largeur);
        }
    }
    ASSERT_FALSE(guides.empty());
    EXPECT_NE(std::find(guides.begin(), guides.end(), lignes[0]->guide().Texte()), guides.end());
    std::string tout;
    for (const auto& t : contextes) tout += t;
    EXPECT_NE(tout.find("ccord"), std::string::npos) << tout;
    // The searched word on the highlight colour, at least once a row.
    EXPECT_GE(surlignes, lignes.size());
    ASSERT_EQ(jauges.size(), lignes.size());
    EXPECT_EQ(*std::max_element(jauges.begin(), jauges.end()), jauges.front());

    // The header's clicks: by article title, ascending, then descending.
    enTete->Source()->CliqueColonneEnTete(1);
    EXPECT_EQ(fen->trisRecherche().front(), (TriResultats{"regle", true}));
    for (size_t i = 1; i < lignes.size(); ++i)
        EXPECT_LE(FenGuides::CompareTextesResultats(lignes[i - 1]->regle(), lignes[i]->regle()), 0);
    EXPECT_EQ(enTete->Colonnes()[1].tri, 1);
    EXPECT_EQ(enTete->Colonnes()[2].tri, 0);
    enTete->Source()->CliqueColonneEnTete(1);
    EXPECT_EQ(fen->trisRecherche().front(), (TriResultats{"regle", false}));
    for (size_t i = 1; i < lignes.size(); ++i)
        EXPECT_GE(FenGuides::CompareTextesResultats(lignes[i - 1]->regle(), lignes[i]->regle()), 0);
    // The relevance again: descending first, the title's key kept behind.
    enTete->Source()->CliqueColonneEnTete(2);
    EXPECT_EQ(fen->trisRecherche().front(), (TriResultats{"pertinence", false}));
    EXPECT_EQ(fen->trisRecherche().size(), 3u);
    for (size_t i = 1; i < lignes.size(); ++i) EXPECT_GE(lignes[i - 1]->pertinence(), lignes[i]->pertinence());
    auto* item = dynamic_cast<ResultatsRechercheWebHistoryItem*>(fen->webView().ListeElements().Courant().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->tris(), fen->trisRecherche());
    // Past the columns: nothing.
    enTete->Source()->CliqueColonneEnTete(3);
    enTete->Source()->CliqueColonneEnTete(-1);
    EXPECT_EQ(fen->trisRecherche().front(), (TriResultats{"pertinence", false}));
}

TEST_F(Recherche, RienTrouveUneLigneSansEnTetesQuiNOuvreRien)
{
    fen->controlTextDidChange("wxqzjk");
    ASSERT_EQ(fen->resultatsRecherche().size(), 1u);
    EXPECT_TRUE(fen->resultatsRecherche().front()->estInvalide());
    EXPECT_NE(fen->valeurRecherche(0, "Article").find("Aucun résultat trouvé"), std::string::npos);
    EXPECT_EQ(fen->titreColonneGuide(), "Guide");
    EXPECT_EQ(fen->titreColonneArticle(), "Article");
    const int chargements = fen->NbChargements();
    const size_t taille = fen->webView().ListeElements().Taille();
    fen->listeRecherche().CliqueLigne(0, 1);
    fen->doubleCliqueRecherche(5);
    fen->doubleCliqueRecherche(-1);
    EXPECT_EQ(fen->NbChargements(), chargements);
    EXPECT_EQ(fen->webView().ListeElements().Taille(), taille);
    EXPECT_EQ(Onglet(*fen), "Recherche");
}

TEST_F(Recherche, UnResultatDUnAutreGuideChangeLeGuideSansChargerSaPremiereLigne)
{
    fen->AfficheArticle(716, {});
    const int redaction = fen->guideActif();
    fen->controlTextDidChange("accord");
    const auto& lignes = fen->resultatsRecherche();
    long ligne = -1;
    for (size_t i = 0; i < lignes.size() && ligne < 0; ++i)
        if (lignes[i]->noGuide() >= 0 && lignes[i]->noGuide() != redaction && lignes[i]->noRegle() > 0)
            ligne = static_cast<long>(i);
    ASSERT_GE(ligne, 0);
    const auto r = lignes[static_cast<size_t>(ligne)];
    const int chargements = fen->NbChargements();
    fen->listeRecherche().CliqueLigne(ligne, 1);
    EXPECT_EQ(fen->NbChargements(), chargements + 1);
    EXPECT_EQ(fen->guideActif(), r->noGuide());
    ASSERT_NE(ItemChoisi(), nullptr);
    EXPECT_EQ(ItemChoisi()->noRegle(), r->noRegle());
    EXPECT_TRUE(r->estConsultay());
    EXPECT_EQ(Onglet(*fen), "Afficheur");
    EXPECT_EQ(FichierCourant(), r->fichier());
    auto* item = dynamic_cast<RegleRechercheWebHistoryItem*>(fen->webView().ListeElements().Courant().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->resultat(), r);
    EXPECT_EQ(item->URL().rfind("elvorin-donnees:", 0), 0u);
}

TEST_F(Recherche, RetourALaPageDeResultatsMemesLignesMemeOrdreEtTexteDansLeChamp)
{
    fen->AfficheArticle(716, {});
    fen->metsVedette("heure");
    fen->tableViewSortDescriptorsDidChange({{"regle", false}});
    const FenGuides::Resultats avant = fen->resultatsRecherche();
    ASSERT_GE(avant.size(), 2u);
    fen->doubleCliqueRecherche(1);
    EXPECT_EQ(Onglet(*fen), "Afficheur");
    fen->metsVedette("");  // the field emptied: nothing searched
    fen->cmdNaviguerTouche(plat::ui::kToucheGauche);
    EXPECT_EQ(Onglet(*fen), "Recherche");
    EXPECT_EQ(fen->resultatsRecherche(), avant);
    EXPECT_EQ(fen->vedette(), "heure");
    EXPECT_EQ(fen->trisRecherche(), (std::vector<TriResultats>{{"regle", false}}));
    EXPECT_TRUE(avant[1]->estConsultay());
    // Forward: the opened result again, highlighted.
    const int chargements = fen->NbChargements();
    fen->cmdNaviguerTag(FenGuides::kTagAvancer);
    EXPECT_EQ(fen->NbChargements(), chargements + 1);
    EXPECT_EQ(Onglet(*fen), "Afficheur");
    EXPECT_EQ(FichierCourant(), avant[1]->fichier());
}

TEST_F(Recherche, FeuilletPressePapiersEtBorneDuChamp)
{
    fen->metsVedette("heure");
    fen->vedetteChangee(nullptr);
    EXPECT_TRUE(fen->feuilletOuvert());
    EXPECT_EQ(fen->texteFeuillet(), "heure");
    const size_t taille = fen->webView().ListeElements().Taille();
    fen->finFeuillet("");
    EXPECT_FALSE(fen->feuilletOuvert());
    EXPECT_EQ(fen->webView().ListeElements().Taille(), taille);
    fen->vedetteChangee(nullptr);
    fen->annuleFeuillet();
    EXPECT_FALSE(fen->feuilletOuvert());
    fen->vedetteChangee(nullptr);
    fen->finFeuillet("accord");
    EXPECT_EQ(fen->vedette(), "accord");
    EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), "accord");
    // The pasteboard: an empty text changes nothing; 1 MB is cut at the
    // field's bound, on a character, and searched.
    auto& pp = plat::ui::PressePapiers::General();
    pp.MetsChaine("");
    fen->collerDansVedette();
    EXPECT_EQ(fen->vedette(), "accord");
    std::string grand;
    while (grand.size() < 1024 * 1024) grand += "participé ";
    pp.MetsChaine(grand);
    fen->collerDansVedette();
    EXPECT_LE(fen->vedette().size(), FenGuides::kTailleVedetteMax);
    EXPECT_GT(fen->vedette().size(), FenGuides::kTailleVedetteMax - 12);
    EXPECT_EQ(grand.compare(0, fen->vedette().size(), fen->vedette()), 0);
    EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), fen->vedette());
    pp.Vide();
}

// The sheet is a window of its own attached to the guides window: its
// field starts with the search field's text, all selected, and takes the
// keys; «Chercher» (or Return in its field) searches the field's text,
// «Annuler» leaves the field and the history as they were. Another sheet
// already on the window is left alone.
TEST_F(Recherche, LeFeuilletEstUneFenetreAttacheeChercherEtAnnuler)
{
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_NE(fen->feuilletRecherche(), nullptr);
    ASSERT_NE(fen->vedetteFeuillet(), nullptr);
    auto bouton = [&](const char* id) -> plat::ui::Controle& {
        for (const auto& v : fen->feuilletRecherche()->VueContenu().SousVues())
            if (v->Identifiant() == id) return dynamic_cast<plat::ui::Controle&>(*v);
        ADD_FAILURE() << id;
        throw std::runtime_error(id);
    };
    EXPECT_EQ(bouton("annuleFeuillet").Titre(), "Annuler");
    EXPECT_EQ(bouton("finFeuillet").Titre(), "Chercher");
    EXPECT_NE(fen->feuilletRecherche(), &f);
    EXPECT_EQ(f.FeuilleAttachee(), nullptr);

    fen->metsVedette("heure");
    const size_t taille = fen->webView().ListeElements().Taille();
    fen->vedetteChangee(nullptr);
    ASSERT_TRUE(fen->feuilletOuvert());
    EXPECT_EQ(f.FeuilleAttachee(), fen->feuilletRecherche());
    EXPECT_EQ(fen->vedetteFeuillet()->stringValue(), "heure");
    EXPECT_EQ(fen->vedetteFeuillet()->selection(), (PlageTexte{0, 5}));
    EXPECT_EQ(fen->feuilletRecherche()->PremierRepondeur(), fen->vedetteFeuillet());
    // Typing replaces the selection; nothing is searched yet.
    fen->vedetteFeuillet()->tapeTexte("accord");
    EXPECT_EQ(fen->texteFeuillet(), "accord");
    EXPECT_EQ(fen->vedette(), "heure");
    EXPECT_EQ(fen->webView().ListeElements().Taille(), taille);
    // Asked again while open: the sheet stays as it is.
    fen->vedetteChangee(nullptr);
    EXPECT_EQ(fen->texteFeuillet(), "accord");
    bouton("annuleFeuillet").Clique();
    EXPECT_FALSE(fen->feuilletOuvert());
    EXPECT_EQ(f.FeuilleAttachee(), nullptr);
    EXPECT_EQ(fen->vedette(), "heure");
    EXPECT_EQ(fen->webView().ListeElements().Taille(), taille);

    fen->vedetteChangee(nullptr);
    EXPECT_EQ(fen->texteFeuillet(), "heure");
    fen->vedetteFeuillet()->tapeTexte("accord");
    bouton("finFeuillet").Clique();
    EXPECT_FALSE(fen->feuilletOuvert());
    EXPECT_EQ(fen->vedette(), "accord");
    ASSERT_FALSE(fen->resultatsRecherche().empty());
    EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), "accord");
    EXPECT_EQ(Onglet(*fen), "Recherche");

    // Escape in the sheet cancels, Return searches.
    fen->vedetteChangee(nullptr);
    fen->vedetteFeuillet()->tapeTexte("participe");
    EXPECT_TRUE(fen->feuilletRecherche()->Touche("\x1b"));
    EXPECT_FALSE(fen->feuilletOuvert());
    EXPECT_EQ(fen->vedette(), "accord");
    fen->vedetteChangee(nullptr);
    fen->vedetteFeuillet()->tapeTexte("participe");
    EXPECT_TRUE(fen->feuilletRecherche()->Touche("\r"));
    EXPECT_FALSE(fen->feuilletOuvert());
    EXPECT_EQ(fen->vedette(), "participe");

    // Another window's sheet on the guides window: ours does not open.
    plat::ui::Fenetre alerte(plat::ui::Rect{0, 0, 200, 80}, "alerte");
    alerte.CommenceFeuille(f, [](long) {});
    fen->vedetteChangee(nullptr);
    EXPECT_FALSE(fen->feuilletOuvert());
    EXPECT_EQ(f.FeuilleAttachee(), &alerte);
    fen->annuleFeuillet();
    EXPECT_EQ(f.FeuilleAttachee(), &alerte);
    alerte.TermineFeuille(0);
    fen->vedetteChangee(nullptr);
    EXPECT_TRUE(fen->feuilletOuvert());
}

// What the application calls for `elvorin --guides TEXTE` and a host's
// guides request with a selected word (OuvreGuidesTexte): the window on
// the results of the text; with a guide, that guide shown first.
TEST_F(Recherche, LesEntreesDesAutresOutilsOuvrentSurLesResultats)
{
    FenModuleGuides& module = *fen;
    module.MetsTexteRecherche(UniChaine("accord", UniChaine::kCodageUTF8));
    EXPECT_EQ(Onglet(*fen), "Recherche");
    EXPECT_EQ(fen->vedette(), "accord");
    ASSERT_FALSE(fen->resultatsRecherche().empty());
    EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), "accord");
    ASSERT_NE(dynamic_cast<ResultatsRechercheWebHistoryItem*>(fen->webView().ListeElements().Courant().get()), nullptr);
    module.MontreGuide(3, UniChaine("heure", UniChaine::kCodageUTF8));
    EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), "heure");
    EXPECT_EQ(fen->webView().ListeElements().Taille(), 1u);
    // An empty text searches nothing.
    module.MetsTexteRecherche(UniChaine("", UniChaine::kCodageUTF8));
    EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), "heure");
}

// The real search «participe passé»: the rows of the agreement of the past
// participle («AccPP_…», the chapter «Participe passé») come first; every
// highlighted run of every row is one of the two words; the first row has
// both; opening it scrolls to its first highlight.
TEST_F(Recherche, ParticipePasseSurligneLesDeuxMotsEtOuvreSurLePremierSurlignement)
{
    std::vector<std::string> defilements;
    const std::string script = FonctionJSPourDefilerAAncre("PremierSurlignement");
    Moteur().EnregistreFonction(script, [&](const std::string&) {
        defilements.push_back(fen->webView().URLCourante());
        return std::string();
    });
    fen->controlTextDidChange("participe passé");
    const auto& lignes = fen->resultatsRecherche();
    ASSERT_GE(lignes.size(), 3u);
    std::string ordre;
    for (const auto& l : lignes) ordre += l->fichier() + " " + std::to_string(l->pertinence()) + "\n";
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(lignes[i]->fichier().rfind("AccPP_", 0), 0u) << i << "\n" << ordre;
    const auto minuscule = [](std::string m) {
        if (!m.empty()) m[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(m[0])));
        return m;
    };
    for (const auto& l : lignes) {
        for (const std::string& m : Surlignes(l->contexte())) {
            const std::string mot = minuscule(m);
            EXPECT_TRUE(mot.rfind("particip", 0) == 0 || mot.rfind("pass", 0) == 0) << m << " " << l->fichier();
        }
    }
    // Each row of the chapter has both words highlighted in its context.
    for (const auto& l : lignes) {
        if (l->fichier().rfind("AccPP_", 0) != 0) continue;
        std::string mots;
        for (const std::string& m : Surlignes(l->contexte())) mots += minuscule(m) + "|";
        EXPECT_NE(mots.find("particip"), std::string::npos) << l->fichier() << " " << l->contexte().Texte();
        EXPECT_NE(mots.find("pass"), std::string::npos) << l->fichier() << " " << l->contexte().Texte();
    }
    std::string premiers;
    for (const std::string& m : Surlignes(lignes[0]->contexte())) premiers += minuscule(m) + "|";
    EXPECT_NE(premiers.find("participe"), std::string::npos) << lignes[0]->contexte().Texte();
    EXPECT_NE(premiers.find("passé"), std::string::npos) << lignes[0]->contexte().Texte();
    fen->doubleCliqueRecherche(0);
    EXPECT_EQ(FichierCourant(), lignes[0]->fichier());
    ASSERT_EQ(defilements.size(), 1u);
    EXPECT_EQ(defilements.front(), fen->webView().URLCourante());
}

// Real searches and the articles they rank first: a search of several
// words ranks the chapter it names, its words side by side and as typed
// before the articles that only mention them; one word keeps its hits'
// order.
TEST_F(Recherche, LesRecherchesReellesEtLeursPremiersArticles)
{
    struct Cas {
        const char* texte;
        std::vector<std::string> premiers;  // prefixes of the first rows' files, in order
    };
    const std::vector<Cas> cas = {
        // The fourteen articles of the chapter «Participe passé» that hold the
        // phrase.
        {"participe passé",
         {"AccPP_", "AccPP_", "AccPP_", "AccPP_", "AccPP_", "AccPP_", "AccPP_", "AccPP_", "AccPP_", "AccPP_", "AccPP_",
          "AccPP_", "AccPP_", "AccPP_",
          // Then the article whose title holds both words.
          "Proto_PPEtInfinitifER"}},
        {"participe passé avoir", {"AccPP_AvecAvoir"}},
        {"participe passé être", {"AccPP_AvecEtre"}},
        {"auxiliaire être", {"TempsC_ChoixDeAux"}},
        {"heure", {"Nombres_Heure"}},
    };
    for (const Cas& c : cas) {
        fen->controlTextDidChange(c.texte);
        const auto& lignes = fen->resultatsRecherche();
        std::string ordre;
        for (const auto& l : lignes) ordre += l->fichier() + " " + std::to_string(l->pertinence()) + "\n";
        ASSERT_GE(lignes.size(), c.premiers.size()) << c.texte;
        for (std::size_t i = 0; i < c.premiers.size(); ++i)
            EXPECT_EQ(lignes[i]->fichier().rfind(c.premiers[i], 0), 0u) << c.texte << " " << i << "\n" << ordre;
    }
}

}  // namespace
