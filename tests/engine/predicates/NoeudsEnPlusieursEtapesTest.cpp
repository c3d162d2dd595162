// The node tests of several steps: the concordance of two clauses with its
// weighing of the candidate, the signal of a missing negation, and the
// comparisons of a pronoun determiner or an adjective with a neighbour.

#include "engine/predicates/NoeudsEnPlusieursEtapes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using noeuds_essai::Avec;
using noeuds_essai::Detection;
using noeuds_essai::NoeudQuiEchoue;

class NoeudsEnPlusieursEtapes : public LecturesEssai {
protected:
    NoeudsEnPlusieursEtapes() : LecturesEssai(LexiesConnuesNumerotees({212, 252, 287, 1112})) {}

    MotMasques* M(uint16_t categorie, int debut, int fin, int32_t noLexie = 7)
    {
        MotMasques* m = Masques(categorie, {}, noLexie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        return m;
    }
    SArbre* F(Mot* m, uint16_t categorie = 0)
    {
        auto* n = new (&tas) SArbre(m, &tas);
        if (categorie != 0) n->MetsCategorie(categorie);
        return n;
    }
    // The head with a dependant, the span widened over it (the rule's own
    // construction).
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = tete->DonneCategorie();
        auto* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        c->Reinitialise();
        return n;
    }
    // A verb of the moods and tenses given over the tokens.
    SArbre* Verbe(uint16_t modes, uint16_t temps, int debut, int fin, uint16_t categorie = 0)
    {
        MotMasques* m = M(151, debut, fin);
        m->modes = modes;
        m->temps = temps;
        return F(m, categorie);
    }
};

// Clause A (tokens 0-2: its verb, then its subject) and clause B (2-3, node
// category 469) in a sentence of three tokens.
TEST_F(NoeudsEnPlusieursEtapes, ConcordanceOfTwoClausesWeighsTheCandidate)
{
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    struct Cas {
        const char* quoi;
        uint16_t modesA, tempsA, modesB, tempsB;
        bool attendu;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"imparfait then passé simple: no mood requirement", 1, 2, 1, 8, true, 81},
        {"imparfait then passé simple, any mood of B", 1, 2, 2, 8, true, 81},
        {"imparfait then présent: the moods are checked", 1, 2, 1, 1, false, 128},
        {"passé simple then imparfait: the moods are checked", 1, 8, 1, 2, false, 128},
        {"shared tense", 1, 1, 1, 1, true, 81},
        {"conditional then conditional", 4, 1, 4, 1, true, 81},
        {"conditional then subjunctive of tense 2", 4, 1, 2, 2, true, 81},
        {"conditional then subjunctive of tense 1", 4, 1, 2, 1, false, 128},
        {"conditional then indicative", 4, 1, 1, 1, false, 128},
        {"subjunctive of tense 2 then conditional", 2, 2, 4, 2, true, 81},
        {"subjunctive of tense 1 then conditional", 2, 1, 4, 1, false, 128},
        {"B in the infinitive", 1, 1, 16, 1, false, 128},
    };
    for (const Cas& k : cas) {
        SArbre* a = Lie(Verbe(k.modesA, k.tempsA, 0, 1), F(M(45, 1, 2)), 270);
        SArbre* b = Verbe(k.modesB, k.tempsB, 2, 3, 469);
        c->Reinitialise();
        c->nbJetons = 3;
        EXPECT_EQ(ConcordanceDesPropositions(a, b, true), k.attendu) << k.quoi;
        EXPECT_EQ(c->facteurPoids, k.poids) << k.quoi;
        // Without the weighing, the same answer.
        c->Reinitialise();
        c->nbJetons = 3;
        EXPECT_EQ(ConcordanceDesPropositions(a, b, false), k.attendu) << k.quoi;
        EXPECT_EQ(c->facteurPoids, 128) << k.quoi;
    }
}

TEST_F(NoeudsEnPlusieursEtapes, ConcordanceAsksForTwoClausesOfTheSentence)
{
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    auto a = [&] { return Lie(Verbe(1, 1, 0, 1), F(M(45, 1, 2)), 270); };
    auto b = [&] { return Verbe(1, 1, 2, 3, 469); };
    struct Cas {
        const char* quoi;
        SArbre* a;
        SArbre* b;
        int32_t jetons;
    };
    const Cas cas[] = {
        {"B not of category 469", a(), Verbe(1, 1, 2, 3, 470), 3},
        {"B not at the sentence end", a(), b(), 5},
        {"A without a subject", Lie(Verbe(1, 1, 0, 1), F(M(45, 1, 2)), 52), b(), 3},
        {"A not at the sentence start", Lie(Verbe(1, 1, 1, 2), F(M(45, 2, 3)), 270), Verbe(1, 1, 3, 4, 469), 4},
        {"A without a verb", Lie(F(M(45, 0, 1)), F(M(45, 1, 2)), 270), b(), 3},
        {"no A", nullptr, b(), 3},
        {"no B", a(), nullptr, 3},
    };
    for (const Cas& k : cas) {
        c->Reinitialise();
        c->nbJetons = k.jetons;
        EXPECT_FALSE(ConcordanceDesPropositions(k.a, k.b, true)) << k.quoi;
        EXPECT_EQ(c->facteurPoids, 128) << k.quoi;
    }
    // A ending on lexeme 1112: false, once weighed by 85 %.
    SArbre* a1112 = Lie(Verbe(1, 1, 0, 1), F(M(45, 1, 2, NoConnu(1112))), 270);
    c->Reinitialise();
    c->nbJetons = 3;
    EXPECT_FALSE(ConcordanceDesPropositions(a1112, b(), true));
    EXPECT_EQ(c->facteurPoids, 108);
}

// Off the analysis workers there is no candidate to weigh: the same answer.
TEST_F(NoeudsEnPlusieursEtapes, ConcordanceWithoutAnAnalyserTestsWithoutWeighing)
{
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    c->nbJetons = 3;
    SArbre* a = Lie(Verbe(1, 2, 0, 1), F(M(45, 1, 2)), 270);
    EXPECT_TRUE(ConcordanceDesPropositions(a, Verbe(1, 8, 2, 3, 469), true));
    EXPECT_EQ(c->facteurPoids, 128);
    c->Reinitialise();
}

TEST_F(NoeudsEnPlusieursEtapes, MissingNegationLowersTheWeightAndRaisesDetection87)
{
    const char* texte = "Cette expression s’utilise habituellement dans un contexte négatif (avec un \vGne\vg)."_mr;
    InstallePredicats();
    _Reglages reglages;
    MetsReglagesParDefaut(reglages);
    Analyseur analyseur;
    analyseur.Initialise();
    ASSERT_NE(analyseur.DonneAnalex(), nullptr);
    analyseur.DonneAnalex()->MetsReglages(&reglages);
    Analyseur::Courant courant(&analyseur);
    for (uint8_t tolere : {0, 1}) {
        reglages.tolerances.tolereNeManquant = tolere;
        SArbre* racine = F(M(151, 0, 1));
        racine->MetsPoids(128);
        SArbre* noeud = F(M(35, 1, 2));
        noeud->MetsPoids(128);
        const MaillonParcours haut{nullptr, racine, 0, 0};
        const MaillonParcours bas{&haut, noeud, 52, 0};
        SignaleContexteNegatifAttendu(noeud, &bas);
        EXPECT_EQ(racine->DonnePoids(), 102) << int{tolere};
        EXPECT_EQ(noeud->DonnePoids(), 128) << int{tolere};
        const typDetection* d = Detection(noeud->DonneNoyau(), 1);
        if (tolere != 0) {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monType, 26);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->monNoDetection, 87);
        EXPECT_EQ(d->maCategorie, 532);
        EXPECT_EQ(d->mesIndicateurs, 1);
        EXPECT_EQ(d->monOctetRegle, 0);
        EXPECT_EQ(std::string(d->monMessage), texte);
    }
    analyseur.DonneAnalex()->MetsReglages(nullptr);
    InstallePredicatsLexicaux(nullptr);
}

// Without a walk link no weight is scaled; a link whose chain has no node at
// its root end scales nothing either; the detection is still raised.
TEST_F(NoeudsEnPlusieursEtapes, MissingNegationWithoutAWalkLinkScalesNothing)
{
    SArbre* noeud = F(M(35, 1, 2));
    noeud->MetsPoids(128);
    SignaleContexteNegatifAttendu(noeud, nullptr);
    EXPECT_EQ(noeud->DonnePoids(), 128);
    ASSERT_NE(Detection(noeud->DonneNoyau(), 1), nullptr);
    EXPECT_EQ(Detection(noeud->DonneNoyau(), 1)->monNoDetection, 87);
    const MaillonParcours vide{nullptr, nullptr, 0, 0};
    const MaillonParcours bas{&vide, noeud, 52, 0};
    SignaleContexteNegatifAttendu(noeud, &bas);
    EXPECT_EQ(noeud->DonnePoids(), 128);
    SignaleContexteNegatifAttendu(nullptr, nullptr);
}

// The message context is the function's own: when raising throws, the
// exception passes through and the context is released on the way (the
// sanitizer build sees no leak).
TEST_F(NoeudsEnPlusieursEtapes, MissingNegationReleasesItsContextWhenRaisingThrows)
{
    std::string message;
    auto* noeud = new (&tas) NoeudQuiEchoue(M(35, 1, 2), &tas);
    noeud->message = &message;
    noeud->MetsPoids(128);
    const MaillonParcours maillon{nullptr, noeud, 0, 0};
    EXPECT_THROW(SignaleContexteNegatifAttendu(noeud, &maillon), std::runtime_error);
    EXPECT_EQ(message,
              std::string("Cette expression s’utilise habituellement dans un contexte négatif (avec un \vGne\vg)."_mr));
    EXPECT_EQ(noeud->DonnePoids(), 102) << "the weight is lowered before raising";
}

TEST_F(NoeudsEnPlusieursEtapes, AdjectiveOrLexeme287AtTheEnd)
{
    SArbre* b = F(M(45, 3, 4));
    // A ending on lexeme 287 (its rightmost descendant, a right child).
    SArbre* a = Lie(F(M(45, 0, 1)), F(M(51, 1, 2, NoConnu(287))), 137);
    EXPECT_TRUE(EstAdjectif2529OuLexie287EnFin(a, b));
    EXPECT_TRUE(EstAdjectif2529OuLexie287EnFin(F(M(51, 0, 1, NoConnu(287))), b));
    // An adjective with trait 2529 of value 128 at the end.
    SArbre* adjectif = F(NouveauMot(tas, Lexie(51, {T(2529)}), "mot"), 51);
    EXPECT_TRUE(EstAdjectif2529OuLexie287EnFin(adjectif, b));
    // Lexeme 287 as the head but not at the end; another lexeme; no node.
    SArbre* tete287 = Lie(F(M(45, 0, 1, NoConnu(287))), F(M(51, 1, 2)), 137);
    EXPECT_FALSE(EstAdjectif2529OuLexie287EnFin(tete287, b));
    EXPECT_FALSE(EstAdjectif2529OuLexie287EnFin(F(M(51, 0, 1, NoConnu(252))), b));
    EXPECT_FALSE(EstAdjectif2529OuLexie287EnFin(nullptr, b));
    EXPECT_FALSE(EstAdjectif2529OuLexie287EnFin(a, nullptr));
    // Node category 208 without another reading over its span: false.
    EXPECT_FALSE(EstAdjectif2529OuLexie287EnFin(F(M(205, 0, 1), 208), b));
    // Any discourse mark of 0x18F00000 on B: false.
    for (uint64_t marque : {0x100000ull, 0x200000ull, 0x400000ull, 0x800000ull, 0x8000000ull, 0x10000000ull}) {
        SArbre* marque_b = F(M(45, 3, 4));
        marque_b->MetsMarques(marque | 0x1ull);
        EXPECT_FALSE(EstAdjectif2529OuLexie287EnFin(a, marque_b)) << std::hex << marque;
        EXPECT_FALSE(EstAdjectif2529OuLexie287EnFin(adjectif, marque_b)) << std::hex << marque;
    }
    // Marks outside the set leave it true.
    SArbre* autres = F(M(45, 3, 4));
    autres->MetsMarques(~0x18F00000ull);
    EXPECT_TRUE(EstAdjectif2529OuLexie287EnFin(a, autres));
}

// Lexeme 252 or 212 before a conjugated verb whose pronoun determiner
// disagrees with the verb's written form.
TEST_F(NoeudsEnPlusieursEtapes, PronounDeterminerDisagreeingAfterLexeme252)
{
    struct Cas {
        const char* quoi;
        int lexieA;
        uint16_t categorieDet;
        uint16_t genreDet, nombreDet;
        uint16_t genreForme, nombreForme;
        uint16_t nombreVerbe, personnesVerbe;
        bool attendu;
    };
    const Cas cas[] = {
        {"genders disagree", 252, 148, 2, 1, 1, 1, 1, 4, true},
        {"numbers disagree", 212, 148, 1, 2, 1, 1, 1, 4, true},
        {"both agree", 252, 148, 1, 1, 3, 1, 1, 4, false},
        {"a mask not known", 252, 148, 0, 0, 1, 1, 1, 4, false},
        {"the determiner not a personal pronoun", 252, 53, 2, 1, 1, 1, 1, 4, false},
        {"another lexeme before", 287, 148, 2, 1, 1, 1, 1, 4, false},
        {"a plural verb of the first person", 252, 148, 2, 1, 1, 1, 2, 1, false},
    };
    for (const Cas& k : cas) {
        SArbre* a = F(M(45, 0, 1, NoConnu(k.lexieA)));
        MotMasques* verbe = M(151, 2, 3);
        verbe->modes = 1;
        verbe->temps = 1;
        verbe->nombre = k.nombreVerbe;
        verbe->personnes = k.personnesVerbe;
        verbe->MetsGenreCourant(k.genreForme);
        verbe->MetsNombreCourant(k.nombreForme);
        verbe->Fige();
        MotMasques* det = M(k.categorieDet, 1, 2);
        det->genre = k.genreDet;
        det->nombre = k.nombreDet;
        SArbre* b = Avec(tas, F(verbe), F(det), 110, 1);
        EXPECT_EQ(DeterminantPronomDiscordantApresLexie252(a, b), k.attendu) << k.quoi;
        // B before A: false.
        EXPECT_FALSE(DeterminantPronomDiscordantApresLexie252(b, a)) << k.quoi;
    }
    EXPECT_FALSE(DeterminantPronomDiscordantApresLexie252(nullptr, nullptr));
}

}  // namespace
