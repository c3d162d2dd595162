// The agreement routines by the kind of subject on fixture words: the
// missing verb form after a clause subject.

#include "engine/rules/AccordVerbeSelonSujet.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class AccordVerbeSelonSujet : public TetesEssai {};

// A clause subject before a verb without the third person singular (a
// fixture verb has no conjugation): the missing form is raised by the
// routine itself, with the caller's extra byte, quoting the verb's own form
// since it has no canonical verb form.
TEST_F(AccordVerbeSelonSujet, AClauseSubjectBeforeAVerbWithoutTheForm)
{
    SArbre* infinitif = N({.categorie = 151, .debut = 0, .modes = 16, .forme = "partir"});
    SArbre* verbe =
        N({.categorie = 151, .debut = 1, .nombre = 2, .personnes = 4, .modes = 1, .temps = 1, .forme = "importent"});
    AccordeVerbeAvecSujetProposition(infinitif, infinitif, verbe, 1, 7);
    const typDetection* d = detections_essai::PremiereDetection(verbe->DonneNoyau(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monNoDetection, 68);
    EXPECT_EQ(d->monType, 4);
    EXPECT_EQ(d->maCategorie, 422);
    EXPECT_EQ(d->monOctetRegle, 7);
    EXPECT_NE(std::string(d->monMessage).find("\vGimportent\vg."), std::string::npos) << d->monMessage;
}

// «Un des enfants se battent»: a singular «un des» subject before a plural
// verb of the third person. With the reflexive «se» on its left the plural
// may be reciprocal: the verb keeps its number and gets the gentle 37
// (gravity 0, category 442), nothing settled. Without it the verb would be
// settled singular, which a fixture verb (no conjugation) cannot take:
// nothing is raised.
TEST_F(AccordVerbeSelonSujet, AReflexivePronounMayMakeThePluralReciprocal)
{
    for (const bool reflechi : {true, false}) {
        SCOPED_TRACE(reflechi ? "with se" : "without se");
        SArbre* un = N({.categorie = 112, .lexie = 1137, .debut = 0, .nombre = 1, .personnes = 4, .forme = "un"});
        Avec(un, N({.categorie = 53, .lexie = 277, .debut = 1, .forme = "des"}), 232, 1);
        SArbre* verbe =
            N({.categorie = 151, .debut = 4, .nombre = 2, .personnes = 4, .modes = 1, .temps = 1, .forme = "battent"});
        if (reflechi)
            Avec(verbe, N({.categorie = 108, .debut = 3, .personnes = 4, .categorieArbre = 108, .forme = "se"}), 74, 1);
        const typCadreNoeud racine{nullptr, verbe, 0, 0};
        const typCadreNoeud lien{&racine, un, 270, 0};
        bool manque = false;
        int16_t p = 0;
        AccordeVerbeSujetTroisiemePersonne(un, verbe, verbe, manque, &lien, p, false);
        const typDetection* d = detections_essai::PremiereDetection(verbe->DonneNoyau(), 1);
        if (reflechi) {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->monNoDetection, 37);
            EXPECT_EQ(d->maGravite, 0);
            EXPECT_EQ(d->maCategorie, 442);
        } else {
            EXPECT_EQ(d, nullptr);
        }
        EXPECT_EQ(verbe->DonneNombre(), 2);
        EXPECT_EQ(un->DonneNombre(), 1);
    }
}

}  // namespace
