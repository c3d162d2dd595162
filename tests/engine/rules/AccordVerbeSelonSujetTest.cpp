// The agreement routines by the kind of subject on fixture words: the
// missing verb form after a clause subject.

#include "engine/rules/AccordVerbeSelonSujet.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/DetectionsEssai.h"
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

}  // namespace
