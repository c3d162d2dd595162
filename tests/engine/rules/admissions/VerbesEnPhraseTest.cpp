// The verb tests that read where a verb stands in its sentence and the
// number of its subject.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/VerbesEnPhrase.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class VerbesEnPhrase : public PhrasesEssai {
protected:
    SArbre* Noeud(Mot* mot) { return new (&tas) SArbre(mot, &tas); }
    // The head with the dependant under the function, its span widened as
    // the analyser builds it.
    SArbre* Reel(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        candidat->Reinitialise();
        return n;
    }
};

TEST_F(VerbesEnPhrase, AVerbThatOpensOrClosesTheSentenceStandsAtItsEdge)
{
    // «Ouvrez fichiers .»: the verb opens the sentence, its object after it.
    {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "Ouvrez", .personnes = 2, .modes = 1},
            {.debut = 1, .categorie = 45, .forme = "fichiers", .nombre = 2},
            {.debut = 2, .categorie = 180, .forme = "."},
        });
        EXPECT_TRUE(EstVerbeAuBordDeLaPhrase(Reel(Noeud(p[0]), Noeud(p[1]), fonction::objetDirect)));
    }
    // «Tout redémarre .»: the verb closes it, its subject before it.
    {
        const auto p = Phrase({
            {.debut = 0, .categorie = 113, .forme = "Tout", .nombre = 1, .personnes = 4},
            {.debut = 1, .categorie = 151, .forme = "redémarre", .nombre = 1, .personnes = 4, .modes = 1},
            {.debut = 2, .categorie = 180, .forme = "."},
        });
        EXPECT_TRUE(EstVerbeAuBordDeLaPhrase(Reel(Noeud(p[1]), Noeud(p[0]), fonction::sujet)));
    }
}

TEST_F(VerbesEnPhrase, AVerbInsideItsNodeOrANodeThatIsNoVerbIsNot)
{
    // «Il redémarre serveurs .»: a subject before the verb, an object after.
    const auto p = Phrase({
        {.debut = 0, .categorie = 113, .forme = "Il", .nombre = 1, .personnes = 4},
        {.debut = 1, .categorie = 151, .forme = "redémarre", .nombre = 1, .personnes = 4, .modes = 1},
        {.debut = 2, .categorie = 45, .forme = "serveurs", .nombre = 2},
        {.debut = 3, .categorie = 180, .forme = "."},
    });
    SArbre* avecObjet = Reel(Noeud(p[1]), Noeud(p[2]), fonction::objetDirect);
    EXPECT_FALSE(EstVerbeAuBordDeLaPhrase(Reel(avecObjet, Noeud(p[0]), fonction::sujet)));
    // The noun that ends the sentence is no verb.
    EXPECT_FALSE(EstVerbeAuBordDeLaPhrase(Noeud(p[2])));
    EXPECT_FALSE(EstVerbeAuBordDeLaPhrase(nullptr));
}

TEST_F(VerbesEnPhrase, AVerbWithAPluralSubjectIsConstruedWithIt)
{
    // «fichiers restent», «fichier reste», «restez».
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "fichiers", .genre = 1, .nombre = 2},
        {.debut = 1, .categorie = 151, .forme = "restent", .nombre = 2, .personnes = 4, .modes = 1},
        {.debut = 2, .categorie = 45, .forme = "fichier", .genre = 1, .nombre = 1},
        {.debut = 3, .categorie = 151, .forme = "reste", .nombre = 1, .personnes = 4, .modes = 1},
        {.debut = 4, .categorie = 151, .forme = "restez", .nombre = 2, .personnes = 2, .modes = 1},
    });
    EXPECT_TRUE(EstVerbeASujetPluriel(Reel(Noeud(p[1]), Noeud(p[0]), fonction::sujet)));
    EXPECT_FALSE(EstVerbeASujetPluriel(Reel(Noeud(p[3]), Noeud(p[2]), fonction::sujet)));
    EXPECT_FALSE(EstVerbeASujetPluriel(Noeud(p[4])));
    EXPECT_FALSE(EstVerbeASujetPluriel(nullptr));
}

TEST_F(VerbesEnPhrase, AParticipleAgreesWithItsSubject)
{
    // «pages imprimées» against «pages imprimé», and a participle without
    // a subject.
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "pages", .genre = 2, .nombre = 2},
        {.debut = 1, .categorie = 205, .forme = "imprimées", .genre = 2, .nombre = 2, .modes = 64},
        {.debut = 1, .categorie = 205, .forme = "imprimé", .genre = 1, .nombre = 1, .modes = 64},
        {.debut = 2, .categorie = 45, .forme = "page", .genre = 2, .nombre = 3},
    });
    EXPECT_TRUE(EstParticipeAccordeAuSujet(Reel(Noeud(p[1]), Noeud(p[0]), fonction::sujet)));
    EXPECT_FALSE(EstParticipeAccordeAuSujet(Reel(Noeud(p[2]), Noeud(p[0]), fonction::sujet)));
    EXPECT_FALSE(EstParticipeAccordeAuSujet(Noeud(p[1])));
    // A noun heads no participle.
    EXPECT_FALSE(EstParticipeAccordeAuSujet(Reel(Noeud(p[3]), Noeud(p[0]), fonction::sujet)));
}

}  // namespace
