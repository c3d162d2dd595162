// The presentation program's object references against the fake
// presentation program: the references made without sending anything and
// unbound ones answering their defaults, the questions with their
// enumerations' mappings and the missing value, the changes (a view type
// out of range written as 1, a character range's content), the commands
// with the specifiers they send, and the active window's name.

#include "connectors/office/ObjetPowerPoint.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/connectors/office/PresentationEssai.h"

namespace {

using namespace presentation_essai;
using O = ObjetPowerPoint;

AEDesc Forme(const char* nom, const char* texte)
{
    return Objet({{"pnam", Texte(nom)},
                  {"sHTf", AEDesc::Booleen(true)},
                  {"sHTb", AEDesc::Booleen(false)},
                  {"TxTF", Objet({{"TFht", AEDesc::Booleen(true)},
                                  {"TObj", Objet({{"pTdT", Texte(texte)}, {"TRst", AEDesc::Entier32(1)}})}})}});
}

AEDesc Application()
{
    const AEDesc cellule = Objet({{"pShp", Objet({{"TxTF", Objet({{"TObj", Objet({{"pTdT", Texte("A1")}})}})}})}});
    const AEDesc tableau = Objet({{"pnam", Texte("Tableau")},
                                  {"sHTf", AEDesc::Booleen(false)},
                                  {"sHTb", AEDesc::Booleen(true)},
                                  {"PTbO", Objet({{"crow", Elements({Objet({{"ccel", Elements({cellule})}})})},
                                                  {"ccol", Elements({Objet({}), Objet({})})}})}});
    const AEDesc diapo = Objet({{"SIdX", AEDesc::Entier32(1)},
                                {"SlID", AEDesc::Entier32(256)},
                                {"pShp", Elements({Forme("Titre", "Le chat dort."), tableau})},
                                {"sNsP", Objet({{"pShp", Elements({Forme("Notes", "Parler du chat.")})}})}});
    const AEDesc fenetre =
        Objet({{"pnam", Texte("Présentation")},
               {"pVty", Enum(0x00CA0007)},
               {"SelO", Objet({{"pSTy", Enum(0x00CE0002)},
                               {"TObj", Objet({{"pTdT", Texte("chat")}, {"TRst", AEDesc::Entier32(4)}})}})},
               {"pVEW", Objet({})},
               {"DwaP", Objet({{"PvwT", Enum(0x00CA0003)}})},
               {"PPne", Elements({Objet({{"PvwT", Enum(0x00CA0001)}}), Objet({{"PvwT", Enum(0x00CA000C)}})})}});
    return Objet({{"vers", Texte("14.2")},
                  {"AAWn", fenetre},
                  {"pDWn", Elements({fenetre})},
                  {"pptP", Elements({Objet({})})},
                  {"AAPr", Objet({{"pSLD", Elements({diapo})},
                                  {"SlMr", Objet({{"pShp", Elements({Forme("Masque", "Titre du masque")})}})}})}});
}

class ObjetPowerPointTest : public ::testing::Test {
protected:
    void SetUp() override { programme.Arbre(Application()); }
    Presentation programme;
    AdressePowerPoint adresse{programme.Psn()};
    O app = adresse.Application();
};

TEST_F(ObjetPowerPointTest, AnUnboundReferenceAnswersItsDefaultsAndSendsNothing)
{
    const O nul;
    EXPECT_FALSE(nul.EstLie());
    EXPECT_FALSE(nul.Selection().PlageDiapos().Diapo(1).EstLie());
    EXPECT_EQ(nul.Selection().PlageDiapos().Diapo(1).Compte(O::kFormes), 0);
    EXPECT_EQ(nul.LisTexte(O::kNom), "");
    EXPECT_EQ(nul.LisTypeVue(O::kTypeVueFenetre), 1);
    EXPECT_EQ(nul.LisTypeSelection(), 0);
    nul.Selectionne();
    nul.MetsTexte("x");
    nul.VaADiapo(2);
    // Making references sends nothing either.
    const O forme = app.PresentationActive().Diapo(1).Forme(1).CadreTexte().PlageTexte().Caracteres(1, 3);
    EXPECT_TRUE(forme.EstLie());
    EXPECT_EQ(programme.NbEvenements(), 0);
}

TEST_F(ObjetPowerPointTest, QuestionsReadTheModelAndMapTheEnumerations)
{
    EXPECT_EQ(app.LisTexte(O::kVersion), "14.2");
    const O fenetre = app.FenetreActive();
    EXPECT_EQ(fenetre.LisTexte(O::kNom), "Pr\x8Esentation");  // Mac Roman
    EXPECT_EQ(fenetre.LisTypeVue(O::kTypeVueFenetre), 7);
    EXPECT_EQ(fenetre.PanneauActif().LisTypeVue(O::kTypeVuePanneau), 3);
    EXPECT_EQ(fenetre.Panneau(1).LisTypeVue(O::kTypeVuePanneau), 1);
    EXPECT_EQ(fenetre.Panneau(2).LisTypeVue(O::kTypeVuePanneau), 1);  // 0x00CA000C: out of range
    EXPECT_EQ(fenetre.Panneau(3).LisTypeVue(O::kTypeVuePanneau), 1);  // no such pane
    EXPECT_EQ(fenetre.Selection().LisTypeSelection(), 2);
    EXPECT_EQ(fenetre.Selection().PlageTexte().LisTexte(O::kContenu), "chat");
    EXPECT_EQ(fenetre.Selection().PlageTexte().LisEntier(O::kDebutTexte), 4);
    struct Compte {
        const char* nom;
        O objet;
        plat::OSType classe;
        long attendu;
    };
    const O presentation = app.PresentationActive();
    const O diapo = presentation.Diapo(1);
    for (const Compte& c :
         {Compte{"app pptP", app, O::kPresentations, 1}, Compte{"app pSSw", app, O::kFenetresDiaporama, 0},
          Compte{"app pDWn", app, O::kFenetresDocument, 1}, Compte{"window PPne", fenetre, O::kPanneaux, 2},
          Compte{"presentation pSLD", presentation, O::kDiapos, 1}, Compte{"slide pShp", diapo, O::kFormes, 2},
          Compte{"notes pShp", diapo.PageNotes(), O::kFormes, 1},
          Compte{"master pShp", presentation.MasqueDiapos(), O::kFormes, 1},
          Compte{"table crow", diapo.Forme(2).Tableau(), O::kRangees, 1},
          Compte{"table ccol", diapo.Forme(2).Tableau(), O::kColonnes, 2},
          Compte{"missing shape pShp", diapo.Forme(9), O::kFormes, 0}})
        EXPECT_EQ(c.objet.Compte(c.classe), c.attendu) << c.nom;
    EXPECT_EQ(diapo.LisEntier(O::kIndexDiapo), 1);
    EXPECT_EQ(diapo.LisEntier(O::kIdDiapo), 256);
    EXPECT_TRUE(diapo.Forme(1).LisBooleen(O::kACadreTexte));
    EXPECT_FALSE(diapo.Forme(1).LisBooleen(O::kATableau));
    EXPECT_TRUE(diapo.Forme(2).LisBooleen(O::kATableau));
    EXPECT_TRUE(diapo.Forme(1).CadreTexte().LisBooleen(O::kATexte));
    EXPECT_EQ(diapo.Forme(1).LisTexte(O::kNom), "Titre");
    EXPECT_EQ(diapo.Forme(1).CadreTexte().PlageTexte().LisTexte(O::kContenu), "Le chat dort.");
    EXPECT_EQ(diapo.Forme(1).CadreTexte().PlageTexte().Caracteres(4, 7).LisTexte(O::kContenu), "chat");
    EXPECT_EQ(diapo.Forme(2).Tableau().Cellule(1, 1).FormeCellule().CadreTexte().PlageTexte().LisTexte(O::kContenu),
              "A1");
    EXPECT_EQ(diapo.PageNotes().Forme(1).CadreTexte().PlageTexte().LisTexte(O::kContenu), "Parler du chat.");
    // A vanished object: no text, view type 1.
    EXPECT_EQ(diapo.Forme(5).CadreTexte().PlageTexte().LisTexte(O::kContenu), "");
    EXPECT_EQ(app.FenetreDocument(4).LisTypeVue(O::kTypeVueFenetre), 1);
}

TEST_F(ObjetPowerPointTest, TheMissingValueGivesAnEmptyName)
{
    programme.Arbre(Objet({{"AAWn", Objet({{"pnam", AEDesc::Code(plat::typeType, plat::CodeQuatreCar("msng"))}})}}));
    EXPECT_EQ(app.FenetreActive().LisTexte(O::kNom), "");
    std::string nom = "avant";
    DonneNomFenetreActive(programme.Psn(), nom);
    EXPECT_EQ(nom, "");
}

TEST_F(ObjetPowerPointTest, ChangesAndCommandsSendTheirSpecifiers)
{
    const O fenetre = app.FenetreActive();
    const O plage = app.PresentationActive().Diapo(1).Forme(1).CadreTexte().PlageTexte();
    fenetre.MetsTypeVue(7);
    fenetre.MetsTypeVue(15);
    plage.Caracteres(1, 2).MetsTexte("Un");
    app.PresentationActive().Diapo(1).Forme(1).Selectionne();
    app.PresentationActive().Diapo(1).SelectionneFormes();
    plage.SelectionneCaracteres(3, 5);
    plage.SelectionneCaracteres(3, 3);
    fenetre.Selection().Deselectionne();
    fenetre.Vue().VaADiapo(4);
    EXPECT_EQ(plage.LisTexte(O::kContenu), "Un chat dort.");
    const std::string p = "app.AAPr.pSLD[1].pShp[1]";
    EXPECT_EQ(programme.Journal(),
              "setd app.AAWn pVty 0x00CA0007\n"
              "setd app.AAWn pVty 0x00CA0001\n"
              "setd " +
                  p +
                  ".TxTF.TObj.cha[1..2] pTdT Un\n"
                  "slct " +
                  p +
                  "\n"
                  "slct app.AAPr.pSLD[1].pShp[all]\n"
                  "slct " +
                  p +
                  ".TxTF.TObj.cha[3..4]\n"
                  "slct " +
                  p +
                  ".TxTF.TObj.cha[3..2]\n"
                  "psUn app.AAWn.SelO\n"
                  "DWGs app.AAWn.pVEW 4\n");
}

TEST_F(ObjetPowerPointTest, TheActiveWindowsNameNamesTheDocument)
{
    std::string nom;
    DonneNomFenetreActive(programme.Psn(), nom);
    EXPECT_EQ(nom, "Pr\x8Esentation");
    DonneNomFenetreActive({0, 0x7FFFFFF0u}, nom);  // no such program
    EXPECT_EQ(nom, "");
}

}  // namespace
