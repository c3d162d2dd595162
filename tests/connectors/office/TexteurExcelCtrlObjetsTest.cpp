// The spreadsheet's agent over the sheet's other text items, in both
// generations of the fake program: the text shapes, the comments and the
// titles of the charts and their axes after the cells; the program's
// active chart read alone and updated in place; each item shown when it is
// selected, and a correction written into it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "tests/connectors/office/AgentExcelEssai.h"
#include "tests/connectors/office/AlertesVues.h"
#include "tests/connectors/office/TableurEssai.h"

namespace {

using tableur_essai::AlertesVues;
using tableur_essai::AxeEssai;
using tableur_essai::CommentaireEssai;
using tableur_essai::FormeEssai;
using tableur_essai::Generation;
using tableur_essai::GraphiqueEssai;
using tableur_essai::ObjetsEssai;
using tableur_essai::Tableur;

constexpr std::uint32_t kZoneTexte = 0x008C0011;
constexpr std::uint32_t kRectangle = 0x008C0001;
constexpr std::uint32_t kImage = 0x008C000D;

class ObjetsExcel : public tableur_essai::AgentExcelEssai {
protected:
    // A sheet of one cell, two text shapes and a picture, three comments
    // (the second empty), and a chart with its title and two axis titles.
    void Feuille(long actif = 0, const std::vector<std::string>& selection = {})
    {
        tableur->Etat({{1, 1, std::string("cellule")}}, false, "Classeur1", "Feuil1", selection);
        ObjetsEssai o;
        o.formes = {{"Zone 1", kZoneTexte, "une zone", false}, {"Image 2", kImage, "rien"}, {"Rect 3", kRectangle, ""}};
        o.commentaires = {{"remarque"}, {""}, {"note"}};
        o.graphiques = {{"Chart 1", "Ventes", {{1, 1, "Mois"}, {2, 1, "Euros"}, {2, 2, ""}}}};
        o.graphiqueActif = actif;
        tableur->Objets(o);
    }
    static std::string Items(const TexteurExcelCtrl& agent)
    {
        std::string t;
        for (const ObjetExcel& o : agent.Objets())
            t += std::to_string(o.maSorte) + ":" + o.monTexte + "@" + std::to_string(o.monDebut) + ";";
        return t;
    }
    static UniChaine U(const char* t) { return UniChaine(t, UniChaine::kCodageUTF8); }
    // The flat-text start of the first item of that kind.
    static std::int32_t Debut(const TexteurExcelCtrl& agent, std::uint8_t sorte, int rang = 0)
    {
        for (const ObjetExcel& o : agent.Objets())
            if (o.maSorte == sorte && rang-- == 0) return o.monDebut;
        ADD_FAILURE() << "no item of kind " << int(sorte);
        return -1;
    }
    AlertesVues alertes;
};

TEST_P(ObjetsExcel, TheWholeSheetReadsShapesCommentsAndTitlesAfterTheCells)
{
    Feuille();
    auto agent = Agent();
    EXPECT_EQ(agent->DonneMode(), TexteurExcelCtrl::kModeFeuille);
    // A picture holds no text; an empty text shape is an item of 0; an
    // empty comment and an empty axis title are none.
    EXPECT_EQ(Items(*agent),
              "1:cellule@0;5:une zone@7;5:@15;4:remarque@15;4:note@23;3:Ventes@27;2:Mois@33;2:Euros@37;");
    EXPECT_EQ(agent->maFinDocument, 42);
    const std::vector<ObjetExcel>& o = agent->Objets();
    EXPECT_EQ(o[1].monNom, "Zone 1");
    EXPECT_EQ(o[1].monIndex, 1);
    EXPECT_FALSE(o[1].estVisible);
    EXPECT_EQ(o[2].monIndex, 3);
    EXPECT_TRUE(o[2].estVisible);
    EXPECT_EQ(o[4].monIndex, 3);
    EXPECT_EQ(o[5].monNom, "Chart 1");
    EXPECT_EQ(o[7].monTypeAxe, 2);
    EXPECT_EQ(o[7].monGroupeAxe, 1);
    // No sentence spans two items: each item ends its own box.
    EXPECT_EQ(agent->DonnePosFinBoite(o[3].monDebut), o[4].monDebut);
    UniChaine t;
    agent->DonneTexteSelectionnay(o[3].monDebut, o[5].monDebut + 3, t);
    EXPECT_STREQ(t.PreteCString(UniChaine::kCodageUTF8), "remarquenoteVen");
    // Synchronised again without a suspension: the sheet is not read again
    // (its objects gone meanwhile), and the next resumption synchronises
    // again.
    tableur->Objets({});
    agent->monBesoinSynchro = false;
    agent->SynchronisePositions();
    EXPECT_TRUE(agent->monBesoinSynchro);
    EXPECT_EQ(agent->Objets().size(), 8u);
    EXPECT_EQ(agent->maFinDocument, 42);
}

TEST_P(ObjetsExcel, TheActiveChartIsReadAloneFromItsLastChartAndUpdatedInPlace)
{
    struct Cas {
        const char* objet;
        const char* nomRetenu;
    };
    // The chart's own name is «Feuil1 <object>»: from its last «Chart», or
    // whole when it holds none.
    for (const Cas& c : {Cas{"Chart 1", "Chart 1"}, Cas{"Ventes", "Feuil1 Ventes"}}) {
        SCOPED_TRACE(c.objet);
        tableur->Etat({{1, 1, std::string("cellule")}});
        ObjetsEssai o;
        o.graphiques = {{"Autre", "Autre titre"}, {c.objet, "Titre", {{1, 1, "Mois"}}}};
        o.graphiqueActif = 2;
        tableur->Objets(o);
        auto agent = Agent();
        EXPECT_EQ(agent->DonneMode(), TexteurExcelCtrl::kModeGraphique);
        EXPECT_EQ(agent->DonneNomGraphique(), c.nomRetenu);
        EXPECT_EQ(Items(*agent), "3:Titre@0;2:Mois@5;");
        // A second reading with the same active chart: its titles updated,
        // the items kept.
        o.graphiques[1].titre = "Nouveau titre";
        o.graphiques[1].axes[0].titre = "";
        tableur->Objets(o);
        const ObjetExcel* premier = &agent->Objets()[0];
        agent->Suspends();
        agent->SynchronisePositions();
        EXPECT_EQ(Items(*agent), "3:Nouveau titre@0;");
        EXPECT_EQ(&agent->Objets()[0], premier);
        EXPECT_EQ(agent->maFinDocument, 13);
    }
}

TEST_P(ObjetsExcel, ASelectedItemIsShownAndACommentShownIsHiddenAgain)
{
    Feuille();
    auto agent = Agent();
    Feuille();  // the journal emptied
    // A comment: made visible; selected again, nothing more.
    const std::int32_t remarque = Debut(*agent, ObjetExcel::kCommentaire);
    agent->SelectionneIntervalle(remarque, remarque + 3, -1);
    agent->SelectionneIntervalle(remarque + 1, remarque + 3, -1);
    EXPECT_EQ(agent->DonneCommentaireAffiche(), 1);
    // A shape, then a title, then a cell: the comment hidden once.
    agent->SelectionneIntervalle(Debut(*agent, ObjetExcel::kForme), Debut(*agent, ObjetExcel::kForme) + 2, -1);
    agent->SelectionneIntervalle(Debut(*agent, ObjetExcel::kTitreAxe), Debut(*agent, ObjetExcel::kTitreAxe) + 1, -1);
    agent->SelectionneIntervalle(0, 2, -1);
    EXPECT_EQ(agent->DonneCommentaireAffiche(), -1);
    EXPECT_EQ(tableur->Journal(),
              std::string(Macros() ? "macro AfficheCommentaire 1\n" : "pvis commentaire 1 1\nmontre commentaire 1\n") +
                  (Macros() ? "macro CacheCommentaire 1\n" : "pvis commentaire 1 0\n") +
                  "montre forme 1\npvis forme 1 1\nmontre graphique Chart 1\nslct $A$1\n");
}

TEST_P(ObjetsExcel, OnASheetOtherThanAWorksheetATitleShowsNothing)
{
    tableur->Etat({{1, 1, std::string("cellule")}});
    ObjetsEssai o;
    o.graphiques = {{"Chart 1", "Ventes"}};
    o.sorteFeuille = 0x0226EFEC;
    tableur->Objets(o);
    auto agent = Agent();
    tableur->Objets(o);  // the journal emptied
    agent->SelectionneIntervalle(Debut(*agent, ObjetExcel::kTitreGraphique),
                                 Debut(*agent, ObjetExcel::kTitreGraphique) + 2, -1);
    EXPECT_EQ(tableur->Journal(), "");
}

TEST_P(ObjetsExcel, ACorrectionIsWrittenIntoEachKindOfItem)
{
    Feuille();
    auto agent = Agent();
    struct Cas {
        std::uint8_t sorte;
        int rang;
        std::int32_t debut, fin;
        const char* remplacement;
        const char* attendu;
        const char* journal;
    };
    for (const Cas& c :
         {Cas{ObjetExcel::kForme, 0, 0, 3, "la", "la zone", "XtCt forme 1 la zone\n"},
          Cas{ObjetExcel::kCommentaire, 1, 0, 4, "Note", "Note", "XCmT 3 Note\n"},
          Cas{ObjetExcel::kTitreGraphique, 0, 5, 6, "s!", "Ventes!", "titre Chart 1 Ventes!\n"},
          Cas{ObjetExcel::kTitreAxe, 1, 0, 5, "Dollars", "Dollars", "titre axe Chart 1 2 1 Dollars\n"}}) {
        SCOPED_TRACE(c.attendu);
        const std::int32_t debut = Debut(*agent, c.sorte, c.rang);
        agent->SelectionneIntervalle(debut + c.debut, debut + c.fin, -1);
        Feuille();  // the journal emptied
        agent->RemplaceMot(U(c.remplacement));
        const std::string journal = tableur->Journal();
        EXPECT_NE(journal.find(c.journal), std::string::npos) << journal;
        EXPECT_EQ(agent->TrouveObjet(debut)->monTexte, c.attendu);
    }
    // The flat text renumbered after each write.
    EXPECT_EQ(Items(*agent),
              "1:cellule@0;5:la zone@7;5:@14;4:remarque@14;4:Note@22;3:Ventes!@26;2:Mois@33;2:Dollars@37;");
    EXPECT_TRUE(alertes.vues.empty());
}

TEST_P(ObjetsExcel, AShapeThatCannotBeReadEndsTheReadingWithThePositionsKept)
{
    tableur->Etat({{1, 1, std::string("cellule")}});
    auto agent = Agent();
    agent->SelectionneIntervalle(2, 4, -1);
    ObjetsEssai o;
    o.formes = {{"Zone 1", kZoneTexte, "une zone"}, {"Zone 2", kZoneTexte, "perdue", true, true}};
    tableur->Objets(o);
    agent->Suspends();
    agent->SynchronisePositions();
    // The cell and the first shape read, in order; the document end and
    // the selection as they were.
    EXPECT_EQ(Items(*agent), "1:cellule@0;5:une zone@7;");
    EXPECT_EQ(agent->maFinDocument, 7);
    EXPECT_EQ(agent->monDebutSelection, 2);
    EXPECT_EQ(agent->maFinSelection, 4);
    // Read whole at the next synchronisation once the shape answers.
    o.formes[1].visibiliteIllisible = false;
    tableur->Objets(o);
    agent->Suspends();
    agent->SynchronisePositions();
    EXPECT_EQ(Items(*agent), "1:cellule@0;5:une zone@7;5:perdue@15;");
    EXPECT_EQ(agent->maFinDocument, 21);
}

TEST_P(ObjetsExcel, ATitleWhoseChartIsGoneKeepsItsTextAndShowsTheAlert)
{
    Feuille();
    auto agent = Agent();
    tableur->Etat({{1, 1, std::string("cellule")}});
    const std::int32_t titre = Debut(*agent, ObjetExcel::kTitreGraphique);
    agent->SelectionneIntervalle(titre, titre + 6, -1);
    agent->RemplaceMot(U("Achats"));
    EXPECT_EQ(agent->TrouveObjet(titre)->monTexte, "Ventes");
    EXPECT_EQ(alertes.vues, std::vector<std::string>{
                                "Elvorin n’arrive pas à écrire dans la feuille. / Correction manuelle requise."});
}

TEST_P(ObjetsExcel, TheToolsReadTheirTitleAgainButNotTheirShape)
{
    struct Cas {
        std::uint8_t sorte;
        int rang;
        const char* attendu;
    };
    // A chart's title and an axis's read again from the chart; a shape
    // keeps the text it was read with.
    for (const Cas& c : {Cas{ObjetExcel::kTitreGraphique, 0, "Ventes 2026"},
                         Cas{ObjetExcel::kTitreAxe, 0, "Mois pleins"}, Cas{ObjetExcel::kForme, 0, "une zone"}}) {
        SCOPED_TRACE(c.attendu);
        Feuille();
        auto agent = Agent();
        const std::int32_t debut = Debut(*agent, c.sorte, c.rang);
        agent->SelectionneIntervalle(debut, debut + 2, -1);
        ObjetsEssai o;
        o.formes = {{"Zone 1", kZoneTexte, "une autre zone"}};
        o.graphiques = {{"Chart 1", "Ventes 2026", {{1, 1, "Mois pleins"}}}};
        tableur->Objets(o);
        agent->ReprendsPourOutils();
        agent->SynchronisePositions();
        ASSERT_NE(agent->DonneObjetCourant(), nullptr);
        EXPECT_EQ(agent->DonneObjetCourant()->monTexte, c.attendu);
    }
}

TEST_P(ObjetsExcel, TheToolsReadTheirCommentAgainAndNoCellWhileAChartIsActive)
{
    Feuille();
    auto agent = Agent();
    const std::int32_t note = Debut(*agent, ObjetExcel::kCommentaire, 1);
    agent->SelectionneIntervalle(note, note + 4, -1);
    ObjetsEssai o;
    o.commentaires = {{"remarque"}, {""}, {"notes prises"}};
    tableur->Objets(o);
    agent->ReprendsPourOutils();
    agent->SynchronisePositions();
    ASSERT_NE(agent->DonneObjetCourant(), nullptr);
    EXPECT_EQ(agent->DonneObjetCourant()->monTexte, "notes prises");
    EXPECT_EQ(agent->maFinDocument, 12);
    // An active chart: the selection's cell does not reach the tools.
    Feuille(1, {"A1"});
    auto outils = std::make_unique<TexteurExcelCtrl>();
    outils->Initialise(tableur->Psn(), "Classeur1!Feuil1", GetParam().generation);
    outils->InitPourOutils();
    EXPECT_EQ(outils->DonneObjetCourant(), nullptr);
    EXPECT_EQ(outils->maFinDocument, 0);
}

INSTANTIATE_TEST_SUITE_P(DeuxGenerations, ObjetsExcel,
                         ::testing::Values(Generation{"14.2", LienExcel::kGenerationObjets},
                                           Generation{"11.5", LienExcel::kGenerationMacros}),
                         [](const ::testing::TestParamInfo<Generation>& i) {
                             return i.param.generation == LienExcel::kGenerationObjets ? "ModeleObjets" : "Macros";
                         });

}  // namespace
