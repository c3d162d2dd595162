// The taking-up pronoun of an element put in relief: a pronoun below the
// verb takes up an element set apart from its clause when their persons,
// genders and numbers allow it.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsDeLaBase.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/AdverbeAdmis.h"
#include "engine/rules/admissions/AnalyseurFavorable.h"
#include "engine/rules/admissions/ApresMotDuDebut.h"
#include "engine/rules/admissions/ComplementDeExclu.h"
#include "engine/rules/admissions/ComplementParticipe.h"
#include "engine/rules/admissions/GenreDiffereAdmis.h"
#include "engine/rules/admissions/HeureOuGroupeDetermine.h"
#include "engine/rules/admissions/ImperatifAdmis.h"
#include "engine/rules/admissions/LecturesConcurrentes.h"
#include "engine/rules/admissions/RepriseMiseEnEvidence.h"
#include "engine/rules/admissions/SujetInverse.h"
#include "engine/rules/admissions/SujetReelAdmis.h"
#include "engine/rules/admissions/VerbesEnPhrase.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

// Sentences come from Phrase as a flat list of readings, so p[i] is the i-th reading listed, not
// the i-th token. Readings with the same debut are alternatives for one token, which lets one list
// carry several variants of a sentence.
class RepriseMiseEnEvidence : public PhrasesEssai {
protected:
    // Each call makes a new node, even for the same word, in the tas that also goes to the
    // constructor. The tests never delete these nodes.
    SArbre* Noeud(Mot* mot) { return new (&tas) SArbre(mot, &tas); }
};

// «l'» is p[4] and «les» is p[5], both at token 4, so both variants are tried against the same
// «livre» at token 1, with the comma at token 2 between them.
TEST_F(RepriseMiseEnEvidence, APronomOfTheSameGenderAndNumberTakesUpAGroupBeforeTheComma)
{
    // «Ce livre, je l’ai lu.» / «Ce livre, je les ai lus.»
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "Ce", .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "livre", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 184, .forme = ","},
        {.debut = 3, .categorie = 113, .forme = "je", .nombre = 1, .personnes = 1},
        {.debut = 4,
         .categorie = 148,
         .forme = "l'",
         .lexie = lexie::lePronom,
         .genre = 1,
         .nombre = 1,
         .personnes = 4},
        {.debut = 4, .categorie = 148, .forme = "les", .genre = 3, .nombre = 2, .personnes = 4},
    });
    SArbre* livre = Noeud(p[1]);
    EXPECT_TRUE(PronomReprendElementDetache(Noeud(p[4]), livre, fonction::objetDirect));
    // A plural pronoun does not take up a singular noun; the first person
    // does not take up a noun group.
    EXPECT_FALSE(PronomReprendElementDetache(Noeud(p[5]), livre, fonction::objetDirect));
    // The role asked for changes along with the pronoun: «je» is tried as subject, «l'» and «les»
    // as direct object. Its reading has personnes 1, where theirs have 4.
    EXPECT_FALSE(PronomReprendElementDetache(Noeud(p[3]), livre, fonction::sujet));
    EXPECT_FALSE(PronomReprendElementDetache(nullptr, livre, fonction::sujet));
}

// The same sentence is built twice, differing only in the comma and the position it shifts, so a
// difference in the answers can only come from there.
TEST_F(RepriseMiseEnEvidence, AGroupGluedToItsClauseIsNotTakenUp)
{
    // «Je le connais, ce garçon.» against «je le connais ce garçon» (no
    // comma: the group is the verb's object, not an element put in relief).
    for (const bool virgule : {true, false}) {
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 113, .forme = "Je", .nombre = 1, .personnes = 1},
            {.debut = 1,
             .categorie = 148,
             .forme = "le",
             .lexie = lexie::lePronom,
             .genre = 1,
             .nombre = 1,
             .personnes = 4},
            {.debut = 2, .categorie = 151, .forme = "connais", .nombre = 1, .personnes = 1, .modes = 1},
        };
        // Tokens stay contiguous in both rounds: the comma takes position 3 and pushes «garçon» to
        // 4; without it «garçon» itself stands at 3.
        const int32_t garcon = virgule ? 4 : 3;
        if (virgule) l.push_back({.debut = 3, .categorie = 184, .forme = ","});
        // The noun is pushed last in both rounds, so p.back() finds it whether the list holds four
        // readings or five. «le» stays at p[1] because the optional comma is added after it.
        l.push_back({.debut = garcon, .categorie = 45, .forme = "garçon", .genre = 1, .nombre = 1});
        const auto p = Phrase(l);
        // The expected answer is the loop variable itself: true with the comma, false without.
        // Both rounds fail on the same line, so the message says which one it was.
        EXPECT_EQ(PronomReprendElementDetache(Noeud(p[1]), Noeud(p.back()), fonction::objetDirect), virgule)
            << (virgule ? "avec" : "sans") << " virgule";
    }
}

// Unlike «livre», the infinitive's reading sets neither genre nor nombre. The three pronouns are
// alternative readings of token 2, right after the comma.
TEST_F(RepriseMiseEnEvidence, AClauseIsTakenUpByANeutralPronounOnly)
{
    // «Partir, je le veux.», «Partir, c’est facile.», not «Partir, je les
    // veux.»
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "Partir", .modes = 16},
        {.debut = 1, .categorie = 184, .forme = ","},
        {.debut = 2,
         .categorie = 148,
         .forme = "le",
         .lexie = lexie::lePronom,
         .genre = 1,
         .nombre = 1,
         .personnes = 4},
        {.debut = 2, .categorie = 122, .forme = "c'", .lexie = lexie::cePronomSujet, .personnes = 4},
        {.debut = 2, .categorie = 148, .forme = "les", .genre = 3, .nombre = 2, .personnes = 4},
    });
    SArbre* partir = Noeud(p[0]);
    EXPECT_TRUE(PronomReprendElementDetache(Noeud(p[2]), partir, fonction::objetDirect));
    // «c'» is accepted although its reading sets no genre or nombre; it is tried as subject, as in
    // «c'est facile».
    EXPECT_TRUE(PronomReprendElementDetache(Noeud(p[3]), partir, fonction::sujet));
    EXPECT_FALSE(PronomReprendElementDetache(Noeud(p[4]), partir, fonction::objetDirect));
}

// The record is only read here, not installed, so this test leaves no state to reset. It compares
// function addresses: replacing a test with another that gives the same answers still fails here,
// and an intended replacement must be made in this list too.
TEST(AdmissionsDeLaBase, TheRecordHoldsTheDesignedTests)
{
    const AdmissionsEnAttente* a = DonneAdmissionsDeLaBase();
    // A null record must stop the test at once, since the lines below dereference it.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->estPronomRepriseDe, &PronomReprendElementDetache);
    EXPECT_EQ(a->motSansAutreLectureCompatible, &MotSansLectureConcurrente);
    EXPECT_EQ(a->motEstNomSansAutreLectureCompatible, &NomSansLectureConcurrente);
    EXPECT_EQ(a->motEstPreposition6Ou5Admise, &PrepositionSansLectureConcurrente);
    EXPECT_EQ(a->verbeEnBordDePhrase, &EstVerbeAuBordDeLaPhrase);
    EXPECT_EQ(a->verbeConstruitAvecSujetPluriel, &EstVerbeASujetPluriel);
    // The field's name speaks of the imperative only, but this function also admits a finite verb
    // with its subject when both of its flags are true, as in «et tu veux».
    EXPECT_EQ(a->verbeImperatifAdmis, &AdmetFormeVerbaleAupres);
    EXPECT_EQ(a->verbeParticipeConcordant, &EstParticipeAccordeAuSujet);
    EXPECT_EQ(a->motAdmetSujetNonExprime, &MotEstSujetInverse);
    EXPECT_EQ(a->verbeAdmetSujetReel, &VerbeAttendSonSujetReel);
    EXPECT_EQ(a->heureOuNominalDetermine, &EstHeureOuGroupeDetermine);
    EXPECT_EQ(a->exclutComplement407, &ComplementDeLaisseAuMotProche);
    EXPECT_EQ(a->etatAnalyseurFavorable, &AnalyseurEnEtatFavorable);
    // The noun's node comes first and the determiner's second; swapping them gives a refusal,
    // since a determiner is no noun.
    EXPECT_EQ(a->genreDiffereAdmisPourNom, &NomLuDansLesDeuxGenres);
    EXPECT_EQ(a->motEstAdverbeAdmis, &AdverbeLuSansFaute);
    EXPECT_EQ(a->precedeDeMotEnDebut, &EstApresMotDuDebut);
    EXPECT_EQ(a->complementParticipeDeSingulier, &PrepositionApresParticipeDuNom);
}

}  // namespace
