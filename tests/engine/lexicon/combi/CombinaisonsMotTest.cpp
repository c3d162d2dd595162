// The combinations of one word under the dictionaries work's names: the
// same answers as the data's own lookups, and nothing from no data.
#include "engine/lexicon/combi/CombinaisonsMot.h"

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "tests/engine/lexicon/combi/DoublesCombi.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"

using namespace combi2;
using namespace ecrivain_combi;

namespace {

enum : uint32_t { kMaison = 1, kBlanche = 2, kAcheter = 3 };

class CombinaisonsMot : public ::testing::Test {
protected:
    // Both records hold maison: it heads the first, with blanche as its epithet, and is the object
    // of acheter in the second. The files are written before the reader is built on their folder.
    CombinaisonsMot()
    {
        CombiEcrite epithete;
        epithete.mantisse = 40;
        epithete.racine = N(kMaison, 0);
        epithete.racine.Lie(R_Combi_Epit, 1, N(kBlanche, 1));
        e.combis.push_back(epithete);
        CombiEcrite objet;
        objet.mantisse = 90;
        objet.racine = N(kAcheter, 2);
        objet.racine.Lie(R_Combi_COD, 1, N(kMaison, 0));
        e.combis.push_back(objet);
        e.IndexeCombis();
        e.Lexie(0, kMaison).nbCombisDico = 2;
        e.Ecris(dossier.Chemin());
        donnees = std::make_unique<DonneesCombi>(dossier.URL());
        // The test word is a copy, apart from the model kept in the map.
        maison = doubles.mots.Modele(kMaison, 45, "maison");
        doubles.mots.Modele(kBlanche, 51, "blanche");
        doubles.mots.Modele(kAcheter, 151, "acheter");
    }

    // Members are destroyed in reverse order, so the reader goes before the folder it was built
    // on, and the doubles are removed last.
    doubles_combi::InstallationDoubles doubles;
    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    std::unique_ptr<DonneesCombi> donnees;
    doubles_combi::MotFactice maison;
    Tas tas{4096, 4096};
};

}  // namespace

TEST_F(CombinaisonsMot, TheDatasCountAndMap)
{
    Mot* mot = doubles_combi::VersMot(&maison);
    // Two records hold maison, and the fixture writes the same 2 as its nbCombisDico.
    EXPECT_EQ(DonneNbCombinaisons(donnees.get(), mot), 2);
    EXPECT_EQ(DonneNbCombinaisons(donnees.get(), nullptr), 0);
    ResultatCombisMot carte;
    // No record scores -1, so the 90 expected below can only come from the call; it is the larger
    // of the two scores, 40 and 90.
    float plusGrande = -1;
    CalculeCombinaisons(donnees.get(), nullptr, carte, &tas, mot, &plusGrande);
    EXPECT_FLOAT_EQ(plusGrande, 90);
    ASSERT_EQ(carte.sens.size(), 1u);
    const auto& [sens, groupes] = *carte.sens.begin();
    // The doubled EtiquetteNiveau writes {1} for level 1, and the 2 counts the records of both
    // groups under this sense.
    EXPECT_EQ(DonneTexteSens(sens), "{1}Autres (2)");
    ASSERT_EQ(groupes.size(), 2u);
    for (const auto& [groupe, prototypes] : groupes) {
        ASSERT_EQ(prototypes.size(), 1u);
        EXPECT_EQ(DonneTexteGroupe(groupe), std::string(TexteGroupe(groupe.code)) + " (1)");
        FicheCombinaison& c = *prototypes.front().combi;
        // Record 0 pairs maison with blanche and record 1 with acheter, in the order the fixture
        // pushed them.
        const std::string autre = c.monNoCombi == 0 ? "blanche" : "acheter";
        ASSERT_NE(DonneAutreMot(c, &tas, groupe), nullptr);
        EXPECT_EQ(DonneTexteAutreMot(c, &tas, groupe).PreteCString(UniChaine::kCodageMacRoman), autre);
        EXPECT_FALSE(DonneTexteCombinaison(c, &tas, mot).EstVide());
        // The sorting text is the record's text for its group.
        EXPECT_EQ(&PrepareTexteTri(c, &tas, mot, groupe), &c.monTexteAffiche);
        EXPECT_EQ(c.monGroupeAffiche, groupe.code);
    }
}

TEST_F(CombinaisonsMot, NoDataNoCombination)
{
    Mot* mot = doubles_combi::VersMot(&maison);
    EXPECT_EQ(DonneNbCombinaisons(nullptr, mot), 0);
    ResultatCombisMot carte;
    // Filling the map first gives the emptiness checked below a meaning. The null last argument
    // shows that the greatest score is optional.
    CalculeCombinaisons(donnees.get(), nullptr, carte, &tas, mot, nullptr);
    ASSERT_FALSE(carte.sens.empty());
    // Null data empties the map it is given.
    float plusGrande = -1;
    CalculeCombinaisons(nullptr, nullptr, carte, &tas, mot, &plusGrande);
    EXPECT_TRUE(carte.sens.empty());
    EXPECT_TRUE(carte.combis.empty());
    EXPECT_EQ(plusGrande, 0);
    // A word the data does not know.
    doubles_combi::MotFactice inconnu;
    // Lexeme 99 is in neither record. The default category 45 belongs to class 0, as maison does,
    // so only the lexeme is unknown.
    inconnu.lexie = 99;
    EXPECT_EQ(DonneNbCombinaisons(donnees.get(), doubles_combi::VersMot(&inconnu)), 0);
    CalculeCombinaisons(donnees.get(), nullptr, carte, &tas, doubles_combi::VersMot(&inconnu), &plusGrande);
    EXPECT_TRUE(carte.sens.empty());
    EXPECT_EQ(plusGrande, 0);
}
