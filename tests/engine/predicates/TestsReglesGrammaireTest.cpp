// The grammar rules' tests of several steps on small trees: the future that
// a conditional should replace, the impersonal construction, the
// presentative verb, the simple final punctuation and the address line.

#include "engine/predicates/TestsReglesGrammaire.h"

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

class TestsReglesGrammaire : public LecturesEssai {
protected:
    TestsReglesGrammaire() : LecturesEssai(LexiesConnuesNumerotees({185, 200, 357}))
    {
        InstalleCandidatCourant(&candidat);
    }
    ~TestsReglesGrammaire() override { InstalleCandidatCourant(nullptr); }

    SArbre* Feuille(Mot* m) { return new (&tas) SArbre(m, &tas); }
    SArbre* Feuille(const Lu& l) { return Feuille(Lis(l)); }
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.categorie = tete->DonneCategorie();
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }
    CandidatArbre candidat;
};

TEST_F(TestsReglesGrammaire, FutureThatAConditionalShouldReplace)
{
    const struct {
        uint16_t pv, ps, nv, ns, tv, mv;
        bool attendu;
    } cas[] = {
        {1, 4, 1, 1, 4, 1, true},   // «je» verb, third-person subject
        {1, 2, 1, 1, 4, 1, true},   // second person singular subject
        {1, 2, 1, 2, 4, 1, false},  // second person plural subject
        {1, 1, 1, 1, 4, 1, false},  // same person and number
        {1, 4, 1, 1, 1, 1, false},  // not the future
        {1, 4, 1, 1, 4, 4, false},  // not the indicative
        {1, 4, 2, 1, 4, 1, false},  // plural verb
        {4, 2, 1, 1, 4, 1, false},  // verb not in the first person
    };
    for (const auto& c : cas)
        EXPECT_EQ(EstFuturAConditionnel(c.pv, c.ps, c.nv, c.ns, c.tv, c.mv), c.attendu)
            << c.pv << c.ps << c.nv << c.ns << c.tv << c.mv;
}

TEST_F(TestsReglesGrammaire, ImpersonalConstruction)
{
    Lu il;
    il.categorie = 108;
    il.lexie = 200;
    il.genre = 1;
    Lu verbe;
    verbe.categorie = 151;
    SArbre* sujet = Feuille(il);
    SArbre* v = Feuille(verbe);
    EXPECT_FALSE(EstConstructionImpersonnelle(v, sujet));
    v->MetsMarques(0x10);
    EXPECT_TRUE(EstConstructionImpersonnelle(v, sujet));
    EXPECT_FALSE(EstConstructionImpersonnelle(v, nullptr));
    il.genre = 3;
    EXPECT_FALSE(EstConstructionImpersonnelle(v, Feuille(il)));
    // The flag on the subject serves as well.
    il.genre = 1;
    SArbre* marque = Feuille(il);
    marque->MetsMarques(0x10);
    EXPECT_TRUE(EstConstructionImpersonnelle(Feuille(verbe), marque));
}

TEST_F(TestsReglesGrammaire, SimpleFinalPunctuation)
{
    Lu point;
    point.categorie = 180;
    point.forme = ".";
    EXPECT_TRUE(EstPonctuationFinaleSimple(Feuille(point)));
    Lu suspension = point;
    suspension.forme = "\xC9";
    EXPECT_TRUE(EstPonctuationFinaleSimple(Feuille(suspension)));
    // A point with children must be «!» or «?».
    Lu mot;
    mot.categorie = 45;
    EXPECT_FALSE(EstPonctuationFinaleSimple(Lie(Feuille(point), Feuille(mot), 294)));
    Lu question = point;
    question.forme = "?";
    EXPECT_TRUE(EstPonctuationFinaleSimple(Lie(Feuille(question), Feuille(mot), 294)));
    EXPECT_FALSE(EstPonctuationFinaleSimple(nullptr));
}

TEST_F(TestsReglesGrammaire, AddressLine)
{
    Lu code;
    code.categorie = 93;
    EXPECT_TRUE(EstNoeudLigneDAdresse(Feuille(code)));
    Lu nom;
    nom.categorie = 45;
    nom.debut = 1;
    Lu numero;
    numero.categorie = 71;
    EXPECT_FALSE(EstNoeudLigneDAdresse(Feuille(nom)));
    // A left child of function 189 at the start of the sentence.
    SArbre* ligne = Lie(Feuille(nom), Feuille(numero), 189);
    EXPECT_TRUE(EstNoeudLigneDAdresse(ligne));
    ligne->MetsCategorie(218);
    EXPECT_FALSE(EstNoeudLigneDAdresse(ligne));
    EXPECT_FALSE(EstNoeudLigneDAdresse(nullptr));
}

}  // namespace
