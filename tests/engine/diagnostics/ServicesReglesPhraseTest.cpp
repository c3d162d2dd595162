// The record of the passes' and rules' services: neutral until installed,
// the installed record's answers once installed, neutral again after.

#include "engine/diagnostics/ServicesReglesPhrase.h"

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Checks the rules' services through the accessor in three situations: with nothing installed and
// null arguments, with nothing installed and a real node, and with a test record installed then
// removed. The installed record is state shared by the whole process, so the last test hands back
// nullptr before it ends, and the first two need to start with no record left in place.
TEST(ServicesReglesPhrase, NeutralUntilInstalled)
{
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    const typLien lien{nullptr, nullptr, 85, 0};
    // Tests answer false, searches none (a link without a node is in no
    // excluded context).
    EXPECT_FALSE(s.EstLigneDAdresse(nullptr, nullptr));
    EXPECT_FALSE(s.EstNomSemantique1511AvecEpithete(nullptr, nullptr));
    EXPECT_FALSE(s.EstAnNeufCentSoixanteHuit(nullptr));
    EXPECT_FALSE(s.LienDeJoursAvecDeterminantSingulier(&lien));
    EXPECT_FALSE(s.LienConcerneNumeroDAdresse(&lien));
    EXPECT_FALSE(s.NoyauATrait1172Ou1173Ou1174(nullptr));
    EXPECT_FALSE(s.EstQualifieAdmis(nullptr));
    EXPECT_FALSE(s.EstLienExclu(&lien, 1425));
    EXPECT_FALSE(s.EstLienExcluSelonVoisins(&lien, 1425, 0));
    EXPECT_FALSE(s.ContextePermetPluriel(&lien));
    EXPECT_FALSE(s.LiaisonSujetPossible(nullptr));
    EXPECT_FALSE(s.VirguleManquanteApres(nullptr));
    EXPECT_FALSE(s.SansMarqueQuestion(nullptr));
    EXPECT_FALSE(s.EstLexie685AvecPluriel(nullptr));
    EXPECT_FALSE(s.EstNomTrait1108AvecComplement36(nullptr));
    EXPECT_FALSE(s.EstAdjectifAvecComplement82Ou84(nullptr));
    EXPECT_FALSE(s.EstLieAFonction189(nullptr, nullptr));
    EXPECT_EQ(s.DonneNoeudHorsCoordination(nullptr, &lien), nullptr);

    // No out-parameter is written.
    int autre = 0;
    // The address of a local integer serves as a node that is not null and is only compared, never
    // read. A service that stored null or another node in the parameter would change it.
    SArbre* complement = reinterpret_cast<SArbre*>(&autre);
    EXPECT_FALSE(s.EstComplementDePersonne53(&lien, complement));
    EXPECT_EQ(complement, reinterpret_cast<SArbre*>(&autre));
    // The two flags start with opposite values and the byte at 9. The checks after the six calls
    // compare them with these starting values.
    bool a = true, b = false;
    s.AccordeGenreDesNoeuds(nullptr, nullptr, true, a);
    s.AccordeNombreDesNoeuds(nullptr, nullptr, true, b);
    s.RendsSingulierMasculin(nullptr, a, b);
    s.RendsPlurielSiVariable(nullptr, b);
    EXPECT_FALSE(s.DeterminantCardinalPluriel(nullptr, nullptr, a));
    uint8_t octet = 9;
    s.AccordeNombreDeterminantNom(nullptr, nullptr, b, octet, b);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(octet, 9);
    // With a null node both bytes keep their 7; the next test gives a real node and expects them
    // replaced.
    uint8_t genre = 7, nombre = 7;
    s.DonneGenreNombreNoeud(nullptr, genre, nombre);
    EXPECT_EQ(genre, 7);
    EXPECT_EQ(nombre, 7);
}

TEST(ServicesReglesPhrase, NeutralGenderAndNumberAreTheNodesOwn)
{
    Tas tas{65536, 65536};
    LexieEssaiMot lexie{&tas, 45};
    Mot* m = NouveauMot(tas, lexie, "chats", 0, 0, 1);
    SArbre* n = new (&tas) SArbre(m, &tas);
    uint8_t genre = 0xFF, nombre = 0xFF;
    DonneServicesReglesPhrase().DonneGenreNombreNoeud(n, genre, nombre);
    EXPECT_EQ(genre, n->DonneGenreOctet());
    EXPECT_EQ(nombre, n->DonneNombreOctet());
}

class ReglesEssai : public ServicesReglesPhrase {
public:
    bool EstAnNeufCentSoixanteHuit(SArbre*) override { return true; }
    void VerifieNoeudParcoursFinal(SArbre*, const typLien* lien, bool drapeau) override
    {
        vuFinal = lien != nullptr && drapeau;
    }
    // Assigned, not accumulated: true only if the last call brought a link and a true flag.
    bool vuFinal = false;
};

TEST(ServicesReglesPhrase, TheInstalledRecordAnswersThenTheNeutralOneAgain)
{
    // The record is installed by address and is a local, so it has to be uninstalled before this
    // scope ends. Reading vuFinal on the local shows that the call reached this very object.
    ReglesEssai regles;
    InstalleServicesReglesPhrase(&regles);
    const typLien lien{nullptr, nullptr, 0, 0};
    EXPECT_TRUE(DonneServicesReglesPhrase().EstAnNeufCentSoixanteHuit(nullptr));
    DonneServicesReglesPhrase().VerifieNoeudParcoursFinal(nullptr, &lien, true);
    EXPECT_TRUE(regles.vuFinal);
    // A service the record does not override stays neutral.
    EXPECT_FALSE(DonneServicesReglesPhrase().EstLigneDAdresse(nullptr, nullptr));
    InstalleServicesReglesPhrase(nullptr);
    EXPECT_FALSE(DonneServicesReglesPhrase().EstAnNeufCentSoixanteHuit(nullptr));
    // After nullptr the accessor still returns a usable record, another object than the one just
    // removed.
    EXPECT_NE(&DonneServicesReglesPhrase(), &regles);
}

}  // namespace
