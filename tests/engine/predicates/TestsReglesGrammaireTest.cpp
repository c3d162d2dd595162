// The grammar rules' tests of several steps on small trees: the future that
// a conditional should replace, the impersonal construction, the
// presentative verb, the simple final punctuation and the address line.

#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

// The rules' names of tests of several steps built elsewhere name the same
// functions.
static_assert(&CouvreLaPhrase == &NoyauATrait974EnFinOuMarque512);
static_assert(&EnonceSansVerbePrincipal == &EstPropositionComplete);
static_assert(&EstCompatibleAvecSujet == &EstAccordableAvecPronom);
static_assert(&CoordinationDemandeDeterminantPluriel == &CoordinationDeuxAdmiseAvecSingulier);
static_assert(&EstGroupeNominalADeterminantPluriel == &CardinalPlurielDetermine);
static_assert(&ExigeComplementSelonValeur2274 == &ValeurTrait2536_2551_2538Egale2274);

class TestsReglesGrammaire : public LecturesEssai {
protected:
    TestsReglesGrammaire() : LecturesEssai(LexiesConnuesNumerotees({185, 200, 209, 338, 357, 463, 628}))
    {
        InstalleCandidatCourant(&candidat);
    }
    ~TestsReglesGrammaire() override { InstalleCandidatCourant(nullptr); }

    SArbre* Feuille(Mot* m) { return new (&tas) SArbre(m, &tas); }
    SArbre* Feuille(const Lu& l) { return Feuille(Lis(l)); }
    // The dependant's entry takes the flags given (its mark: typFils::kMarque).
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction, uint16_t drapeaux = 0)
    {
        candidat.Reinitialise();
        candidat.categorie = tete->DonneCategorie();
        candidat.drapeauxEntree = drapeaux;
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }
    // A reading of the category at that token.
    static Lu A(uint16_t categorie, int32_t debut, int lexie = 0)
    {
        Lu l;
        l.categorie = categorie;
        l.debut = debut;
        l.lexie = lexie;
        return l;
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

TEST_F(TestsReglesGrammaire, EpithetBeforeOrAfterAndTheSubjectsGender)
{
    SArbre* nom = Feuille(A(45, 2));
    EXPECT_EQ(DonneEpitheteGaucheOuDroite(nom), nullptr);
    SArbre* avec137 = Lie(nom, Feuille(A(51, 1)), 137);
    ASSERT_NE(DonneEpitheteGaucheOuDroite(avec137), nullptr);
    EXPECT_EQ(DonneEpitheteGaucheOuDroite(avec137)->DonneCategorie(), 51);
    // The child of function 138 comes first.
    SArbre* avec138 = Lie(avec137, Feuille(A(63, 0)), 138);
    EXPECT_EQ(DonneEpitheteGaucheOuDroite(avec138)->DonneCategorie(), 63);
    EXPECT_EQ(DonneEpitheteGaucheOuDroite(nullptr), nullptr);

    Lu verbe = A(151, 2);
    EXPECT_EQ(DonneGenreSujetVerbal(Feuille(verbe)), 3);
    Lu elle = A(108, 1);
    elle.genre = 2;
    EXPECT_EQ(DonneGenreSujetVerbal(Lie(Feuille(verbe), Feuille(elle), 270)), 2);
    EXPECT_EQ(DonneGenreSujetVerbal(nullptr), 3);
}

TEST_F(TestsReglesGrammaire, MarksOfTheLinkOrOfAChildEntry)
{
    SArbre* seul = Feuille(A(45, 1));
    typLien lien{nullptr, seul, 74, 0};
    EXPECT_FALSE(LienMarqueOuFilsMarque(seul, &lien));
    EXPECT_FALSE(LienDrapeau40OuFilsDrapeau40(seul, &lien));
    lien.mesDrapeaux = 0x01;
    EXPECT_TRUE(LienMarqueOuFilsMarque(seul, &lien));
    EXPECT_FALSE(LienDrapeau40OuFilsDrapeau40(seul, &lien));
    lien.mesDrapeaux = 0x40;
    EXPECT_TRUE(LienDrapeau40OuFilsDrapeau40(seul, &lien));
    EXPECT_FALSE(LienMarqueOuFilsMarque(seul, nullptr));
    // A child entry that carries the flag serves without a link.
    SArbre* marque = Lie(Feuille(A(45, 1)), Feuille(A(53, 0)), 110, typFils::kMarque);
    EXPECT_TRUE(LienMarqueOuFilsMarque(marque, nullptr));
    EXPECT_FALSE(LienDrapeau40OuFilsDrapeau40(marque, nullptr));
    SArbre* drapeau = Lie(Feuille(A(45, 1)), Feuille(A(53, 0)), 110, typFils::kDrapeau40);
    EXPECT_TRUE(LienDrapeau40OuFilsDrapeau40(drapeau, nullptr));
}

TEST_F(TestsReglesGrammaire, PleonasticComplementAndTheFixedExpression)
{
    Lu un = A(53, 0);
    un.traits = {T(1064)};
    un.nombre = 1;
    SArbre* determinant = Feuille(un);
    determinant->MetsCategorie(53);
    SArbre* nom = Feuille(A(45, 1));
    SArbre* complement = Feuille(A(45, 3, 338));
    complement->MetsCategorie(405);
    EXPECT_TRUE(EstComplementPleonastique(nom, determinant, complement));
    EXPECT_FALSE(EstComplementPleonastique(nom, determinant, Feuille(A(45, 3, 338))));
    // A child of another function than 227.
    SArbre* avecEpithete = Lie(complement, Feuille(A(51, 4)), 137);
    avecEpithete->MetsCategorie(405);
    EXPECT_FALSE(EstComplementPleonastique(nom, determinant, avecEpithete));
    EXPECT_FALSE(EstComplementPleonastique(nom, nullptr, complement));

    Lu belle = A(51, 2, 463);
    belle.genre = 2;
    Lu en = A(146, 0, 209);
    en.marques = 4;  // mark 2: the marked form
    SArbre* echappe = Feuille(A(208, 1, 628));
    EXPECT_TRUE(EstExpressionEchapperBelle(echappe, Feuille(belle), Feuille(en)));
    Lu enSimple = en;
    enSimple.marques = 0;
    EXPECT_FALSE(EstExpressionEchapperBelle(echappe, Feuille(belle), Feuille(enSimple)));
    Lu beau = belle;
    beau.genre = 1;
    EXPECT_FALSE(EstExpressionEchapperBelle(echappe, Feuille(beau), Feuille(en)));
    EXPECT_FALSE(EstExpressionEchapperBelle(echappe, nullptr, Feuille(en)));
}

TEST_F(TestsReglesGrammaire, TestsThatFindNothingOnPlainNodes)
{
    SArbre* complement = reinterpret_cast<SArbre*>(1);
    EXPECT_FALSE(ChercheComplementIntroduitParLexie642(Feuille(A(45, 0)), &complement));
    EXPECT_EQ(complement, nullptr);
    EXPECT_FALSE(ChercheComplementIntroduitParLexie642(nullptr, nullptr));
    Lu verbe = A(151, 0);
    verbe.modes = 16;
    EXPECT_FALSE(EstCoordinationInfinitifs(Feuille(verbe), 2));
    EXPECT_FALSE(EstEpitheteMajusculeDeNomPropre(Feuille(A(51, 1)), Feuille(A(68, 0)), 138));
    EXPECT_FALSE(EstEpitheteMajusculeDeNomPropre(nullptr, Feuille(A(68, 0)), 137));
    // The tests whose steps are not given answer false.
    SArbre* pronom = Feuille(A(113, 0));
    SArbre* verbal = Feuille(A(151, 1));
    EXPECT_FALSE(EstFils129Acceptable(nullptr, pronom, verbal, false));
    EXPECT_FALSE(EstConstructionAEncadrer(verbal, pronom, true));
}

// The subject pronoun admission the agreement rules name
// NoyauEstPronom113Admis: a single pronoun of category 113 right before its
// verbal node is admitted; another category, or a word between them, is not.
TEST_F(TestsReglesGrammaire, SubjectPronoun113AdmittedRightBeforeItsVerb)
{
    const struct {
        uint16_t categorie;
        int32_t debutVerbe;
        bool attendu;
    } cas[] = {
        {113, 1, true},
        {112, 1, false},
        {113, 2, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EstPronomSujet113Admis(Feuille(A(c.categorie, 0)), Feuille(A(151, c.debutVerbe)), true), c.attendu)
            << c.categorie << " " << c.debutVerbe;
    EXPECT_FALSE(EstPronomSujet113Admis(nullptr, Feuille(A(151, 1)), true));
    EXPECT_FALSE(EstPronomSujet113Admis(Feuille(A(113, 0)), nullptr, true));
}

}  // namespace
