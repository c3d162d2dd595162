// The application object as the dictionary controllers reach it, on the
// lexicon the build compiled.

#include <gtest/gtest.h>

#include <memory>

#include "app/shell/InformationsPaquet.h"
#include "app/shell/TextesBulles.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/EtatAbstrait.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "tests/app/shell/appli/AppliEssai.h"

namespace appli_essai {
namespace {

// The least work: the definitions, with no results of their own.
class CtrlDefinitionsEssai : public CtrlDictionnaires {
public:
    // These overrides return empty values, so what the tests observe comes from the base class:
    // its lexicon interface and its handling of links.
    CtrlDefinitionsEssai() : CtrlDictionnaires(nullptr) {}
    UniChaine DonneTitreResultats(std::int32_t) override { return {}; }
    UniChaine DonneTexteResultat(UniChaine, bool) override { return {}; }
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override { return TexoDefs::kDefinitions; }
    bool CalculeResultats() override { return false; }
    void ChangeMot(const Fiche*, const UniChaine&) override {}
    EtatAbstrait* CreeEtat() override { return nullptr; }
};

// Copies the characters into a std::string, so the comparisons in these tests are made on the
// contents and not on the pointers.
std::string Utf8(const UniChaine& texte)
{
    return texte.PreteCString(UniChaine::kCodageUTF8);
}

TEST_F(AppliTest, LesControleursDesDictionnairesTrouventLApplication)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // The cast converts the application to the same base type before comparing, since a base
    // subobject may lie at another address than the whole object.
    EXPECT_EQ(IAppliDictionnaires::DonneInstance(), static_cast<IAppliDictionnaires*>(appli.get()));
}

TEST_F(AppliTest, LeNomQueMontrentLesTitresEstCeluiDeLApplicationEtNonCeluiDuProcessus)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // This process is a test's, of another name, and no bundle names it.
    ASSERT_EQ(std::string(DonneNomApplication().PreteCString(UniChaine::kCodageUTF8)).substr(0, 8), "test_app");
    // The free function gives the name of the running process, whose first eight characters are
    // \"test_app\"; the controllers must get the application's own name through the interface
    // instead.
    EXPECT_STREQ(IAppliDictionnaires::DonneInstance()->DonneNomApplication().PreteCString(UniChaine::kCodageUTF8),
                 "Elvorin");
}

TEST_F(AppliTest, UnLienVersUneVedetteOuvreLesDictionnairesSurSaFiche)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    CtrlDefinitionsEssai ctrl;
    // The result belongs to the caller, hence the unique_ptr. Its record number depends on the
    // compiled lexicon, so the test reads it here and builds both the link and the expected call
    // from it.
    const std::unique_ptr<InterfaceAnalexAbs::MotResultat> maison(
        ctrl.DonneInterfaceAnalex().DonnePremierMotResultat(UniChaine("maison", UniChaine::kCodageUTF8)));
    ASSERT_NE(maison, nullptr);
    ASSERT_GT(maison->noMot, 0);
    const std::string n = std::to_string(maison->noMot);
    // The link carries the record number, then 45, then the headword, separated by underscores.
    // They must reach the window as the record \"fiche n 45 maison\", along with the word to
    // consult.
    EXPECT_TRUE(ctrl.TraiteLien(UniChaine(("versvedette_" + n + "_45_maison").c_str(), UniChaine::kCodageUTF8)));
    ASSERT_FALSE(dictionnaires->appels.empty());
    EXPECT_EQ(dictionnaires->appels.back(), "Consulte 0 maison fiche " + n + " 45 maison -1 65536");
    EXPECT_EQ(dictionnaires->nbMontre, 1);
}

TEST_F(AppliTest, LaFicheOuLEtatDesControleursVontALaFenetreDesDictionnaires)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    // The calls go through the interface, as a controller makes them, and not through the
    // application's own class.
    IAppliDictionnaires& a = *appli;
    InterfaceAnalexAbs::MotResultat fiche;
    // The numbers 3 and 12 and the word come back in the recorded call as \"fiche 3 12 chat\",
    // which shows that the record itself was passed on and not just the searched word.
    fiche.RemplisMotResultat(3, "chat", 12, nullptr, nullptr);
    a.OuvreDictionnaires(2, UniChaine("chat", UniChaine::kCodageUTF8), nullptr, &fiche, 4, 0);
    EXPECT_EQ(dictionnaires->appels.back(), "Consulte 2 chat fiche 3 12 chat 4 0");
    // A kind of -1 reaches the window as 0, and without a record the \"fiche\" part is missing
    // from the call. With the state restored below, three requests make three showings.
    a.OuvreDictionnaires(-1, UniChaine("chien", UniChaine::kCodageUTF8), nullptr, nullptr, -1, 0);
    EXPECT_EQ(dictionnaires->appels.back(), "Consulte 0 chien -1 0");
    EtatAbstrait etat;
    a.AfficheEtatDictionnaires(&etat);
    EXPECT_EQ(dictionnaires->appels.back(), "RetablisEtat");
    EXPECT_EQ(dictionnaires->nbMontre, 3);
}

TEST_F(AppliTest, LesNomsDeCommandeSontLesTextesDesBulles)
{
    // The names need no launch initialisation, so the application is just created.
    Cree();
    const struct {
        int index;
        const char* texte;
    } cas[] = {
        {0, "Imprime cette fenêtre"},
        {1, "Chemin ou menu précédent/suivant"},
        {4, "Vedette de recherche"},
        {8, "Variables de recherche"},
        {9, "Ouvre les guides en cherchant le mot sélectionné"},
        {11, "Remplace la sélection dans le texte par le mot ci-contre"},
        {13, "Choisir un mot au hasard dans le dictionnaire d’Elvorin"},
        {14, "N’afficher que les sens principaux"},
        {17, "Afficher tous les sens au complet"},
        {21, "Afficher les cooccurrences"},
        {22, "Cliquez sur le bouton pour obtenir les autres formes du mot"},
        {25, "Affiche l’onomastique (noms propres)"},
        {28, "Génère des mots comportant des symboles ou de la ponctuation"},
        {30, "Génère les formes fléchies"},
        {31, "Génère des mots comportant des symboles ou de la ponctuation"},
    };
    for (const auto& c : cas) EXPECT_EQ(Utf8(DonneNomCommande(c.index)), c.texte) << c.index;
    EXPECT_EQ(Utf8(DonneNomCommande(3)), "Change la taille des caractères\r(double-cliquez pour revenir au défaut)");
    // Both ends of the range: a negative index and the count itself, one past the last valid
    // index, give an empty text.
    EXPECT_TRUE(DonneNomCommande(-1).EstVide());
    EXPECT_TRUE(DonneNomCommande(kNbBulles).EstVide());
}

}  // namespace
}  // namespace appli_essai
