// The finite-verb and clause checks on fixture nodes, with an analyser
// current on the thread so that the candidate state they weigh and mark is
// read back. Known lexeme n is the fixture's lexeme 20000 + n.

#include "engine/rules/predicates/VerbesFinis.h"

#include <gtest/gtest.h>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class VerbesFinis : public TetesEssai {
protected:
    void SetUp() override
    {
        TetesEssai::SetUp();
        Frais();
    }
    // The candidate of the current analyser, back to its fresh state.
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = 8;
        return c;
    }
    CandidatArbre* Candidat() { return DonneCandidatCourant(); }
    // The node with a cooccurrence set whose filled relations are the
    // flags (no dictionary: no candidates).
    SArbre* AvecDrapeaux(SArbre* n, uint16_t drapeaux)
    {
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, 0, drapeaux, 0, nullptr));
        return n;
    }
    // A verb at the token with its moods, tenses, number, persons and known
    // lexeme.
    SArbre* Verbe(int debut, uint16_t modes, uint16_t temps = 1, int lexie = 0, uint16_t nombre = 1,
                  uint16_t personnes = 4)
    {
        return N({.categorie = 151,
                  .lexie = lexie,
                  .debut = debut,
                  .nombre = nombre,
                  .personnes = personnes,
                  .modes = modes,
                  .temps = temps});
    }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(VerbesFinis, NonVerbsInfinitivesAndPresentParticiplesPassUntouched)
{
    SArbre* autre = F(45, 3);
    for (SArbre* n : {F(45, 1), Verbe(1, 16), Verbe(1, 32), Verbe(1, 16 | 1)}) {
        Frais();
        EXPECT_TRUE(VerifieVerbeFini(n, autre));
        EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0u);
        EXPECT_EQ(Candidat()->facteurPoids, 128);
    }
    // A null node is never read.
    EXPECT_FALSE(VerifieVerbeFini(nullptr, autre));
    EXPECT_FALSE(VerifieVerbeFini(F(45, 1), nullptr));
}

TEST_F(VerbesFinis, AFiniteVerbAtTheSentenceStartGetsMark4000UnlessCooccurrenceFlag1)
{
    SArbre* autre = F(45, 1);
    EXPECT_TRUE(VerifieVerbeFini(Verbe(0, 1), autre));
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0x4000u);
    Frais();
    EXPECT_TRUE(VerifieVerbeFini(AvecDrapeaux(Verbe(0, 1), 1), autre));
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0u);
    // An imperative, and a subjunctive, at the start alike.
    for (uint16_t modes : {8, 2, 4}) {
        Frais();
        EXPECT_TRUE(VerifieVerbeFini(Verbe(0, modes), autre)) << modes;
        EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0x4000u) << modes;
    }
}

TEST_F(VerbesFinis, APastParticipleAloneGoesToTheFallback)
{
    // Mood 64 alone and no cooccurrence flag: even at the start the node is
    // refused unless lexeme 741 has its complement 52, or lexeme 185 its
    // compound form with a child 187.
    SArbre* autre = F(45, 1);
    EXPECT_FALSE(VerifieVerbeFini(Verbe(0, 64), autre));
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0u);
    SArbre* avec52 = Reel(Verbe(1, 64, 1, 741), N({.categorie = 108, .lexie = 272, .debut = 0}), 52);
    EXPECT_TRUE(VerifieVerbeFini(avec52, F(45, 2)));
    // With cooccurrence flag 1 the same node is accepted at the start,
    // without the mark.
    Frais();
    EXPECT_TRUE(VerifieVerbeFini(AvecDrapeaux(Verbe(0, 64), 1), autre));
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0u);
}

TEST_F(VerbesFinis, AFiniteVerbInsideTheSentenceNeedsAMarkOrLexeme358)
{
    // Token 1, no boundary before it: refused.
    EXPECT_FALSE(VerifieVerbeFini(Verbe(1, 1), F(45, 2)));
    // First-word mark 0x4000: accepted, the candidate marked.
    EXPECT_TRUE(VerifieVerbeFini(N({.categorie = 151, .debut = 1, .modes = 1, .marques = 0x4000}), F(45, 2)));
    EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0x4000u);
    // Mark 0x800 needs a left child carrying it too.
    EXPECT_FALSE(VerifieVerbeFini(N({.categorie = 151, .debut = 1, .modes = 1, .marques = 0x800}), F(45, 2)));
    SArbre* transmis = Reel(N({.categorie = 151, .debut = 1, .modes = 1, .marques = 0x800}),
                            N({.categorie = 108, .debut = 0, .marques = 0x800}), 270);
    transmis->MetsMarques(0x800);
    EXPECT_TRUE(VerifieVerbeFini(transmis, F(45, 2)));
    // Lexeme 358 without left children, not at the end, before a word of
    // category 133.
    EXPECT_TRUE(VerifieVerbeFini(Verbe(1, 1, 1, 358), F(133, 2)));
    EXPECT_FALSE(VerifieVerbeFini(Verbe(1, 1, 1, 358), F(45, 2)));
    Candidat()->nbJetons = 2;  // now it ends the sentence
    EXPECT_FALSE(VerifieVerbeFini(Verbe(1, 1, 1, 358), F(133, 2)));
}

TEST_F(VerbesFinis, SimpleFiniteVerbWithoutRightChildByMoodAndLexeme)
{
    struct Cas {
        uint16_t modes, temps;
        int lexie;
        bool attendu;
    };
    const Cas cas[] = {
        {1, 1, 0, true},   {4, 1, 0, true},   {1 | 2, 1, 0, true},  // the indicative or the conditional
        {2, 1, 0, false},  {2, 2, 0, true},                         // the subjunctive: the imperfect only
        {2, 1, 285, true}, {2, 1, 185, true}, {8, 1, 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstVerbeFiniSimpleSansFilsDroit(Verbe(0, c.modes, c.temps, c.lexie), F(45, 1)), c.attendu)
            << c.modes << " " << c.temps << " " << c.lexie;
    // A right child, or an auxiliary child, refuses.
    EXPECT_FALSE(EstVerbeFiniSimpleSansFilsDroit(Reel(Verbe(0, 1), F(45, 1), 74), F(45, 2)));
    EXPECT_FALSE(EstVerbeFiniSimpleSansFilsDroit(Reel(Verbe(1, 1), F(206, 0), 47), F(45, 2)));
    // A verb refused as finite here.
    EXPECT_FALSE(EstVerbeFiniSimpleSansFilsDroit(Verbe(1, 1), F(45, 2)));
}

TEST_F(VerbesFinis, FiniteVerbWithoutComplement)
{
    SArbre* autre = F(45, 1);
    EXPECT_TRUE(VerifieVerbeFiniSansComplement(Verbe(0, 1), autre));
    // Without a mood among 1, 2, 4, 8, 16: only a past participle word.
    EXPECT_TRUE(VerifieVerbeFiniSansComplement(N({.categorie = 205, .modes = 64}), autre));
    EXPECT_FALSE(VerifieVerbeFiniSansComplement(F(45, 0), autre));
    EXPECT_FALSE(VerifieVerbeFiniSansComplement(N({.categorie = 151, .modes = 1, .marques = 0x10}), autre));
    for (uint16_t f : {11, 252}) EXPECT_FALSE(VerifieVerbeFiniSansComplement(Reel(Verbe(0, 1), F(45, 1), f), F(45, 2)));
    // A rightmost node of lexeme 185 refuses before a neutral node only.
    SArbre* etre = Reel(Verbe(0, 1), N({.categorie = 151, .lexie = 185, .debut = 1, .modes = 16}), 60);
    EXPECT_FALSE(VerifieVerbeFiniSansComplement(etre, F(45, 2)));
    EXPECT_TRUE(VerifieVerbeFiniSansComplement(etre, N({.debut = 2, .marques = 0x100000})));
    // Lexeme 954 in the simple past, first person singular.
    EXPECT_FALSE(VerifieVerbeFiniSansComplement(Verbe(0, 1, 8, 954, 1, 1), autre));
    EXPECT_TRUE(VerifieVerbeFiniSansComplement(Verbe(0, 1, 1, 954, 1, 1), autre));
}

TEST_F(VerbesFinis, Lexeme954InTheSimplePastSingularFirstPerson)
{
    struct Cas {
        uint16_t temps, nombre, personnes;
        int lexie;
        bool attendu;
    };
    const Cas cas[] = {
        {8, 1, 1, 954, true},      {8, 1, 1 | 4, 954, true}, {8, 3, 1, 954, false},
        {8 | 1, 1, 1, 954, false}, {8, 1, 4, 954, false},    {8, 1, 1, 953, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstLexie954PasseSimpleSingulier(Verbe(0, 1, c.temps, c.lexie, c.nombre, c.personnes)), c.attendu)
            << c.temps << " " << c.nombre << " " << c.personnes;
    EXPECT_FALSE(EstLexie954PasseSimpleSingulier(nullptr));
}

TEST_F(VerbesFinis, PresentParticipleDoubtsWithoutOtherReadings)
{
    // Without other readings only lexeme 185 without children is doubtful.
    EXPECT_TRUE(ParticipePresentDouteux(Verbe(0, 32, 1, 185), true));
    EXPECT_TRUE(ParticipePresentDouteux(Verbe(0, 32, 1, 185), false));
    EXPECT_FALSE(ParticipePresentDouteux(Reel(Verbe(0, 32, 1, 185), F(45, 1), 74), true));
    EXPECT_FALSE(ParticipePresentDouteux(Verbe(0, 32), true));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // Plausible: a verb node of mood 32 alone, not doubted.
    EXPECT_TRUE(EstParticipePresentPlausible(Verbe(0, 32), true));
    EXPECT_FALSE(EstParticipePresentPlausible(Verbe(0, 32 | 1), true));
    EXPECT_FALSE(EstParticipePresentPlausible(N({.categorie = 51, .modes = 32}), true));
    EXPECT_FALSE(EstParticipePresentPlausible(Verbe(0, 32, 1, 185), false));
}

TEST_F(VerbesFinis, AMasculineLexeme200SubjectWithAPluralVerb)
{
    SArbre* il = N({.categorie = 108, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1});
    // A plural future: refused.
    EXPECT_FALSE(VerbeAUnSujetAdmissible(Reel(Verbe(1, 1, 4, 0, 2), il, 270), nullptr));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // A plural present: admitted at 75 %.
    EXPECT_TRUE(VerbeAUnSujetAdmissible(Reel(Verbe(1, 1, 1, 0, 2), il, 270), nullptr));
    EXPECT_EQ(Candidat()->facteurPoids, 96);
    // A verb not plural alone passes unweighed; lexemes 185, 110, 104 and a
    // compound form are refused.
    Frais();
    EXPECT_TRUE(VerbeAUnSujetAdmissible(Reel(Verbe(1, 1, 4, 0, 3), il, 270), nullptr));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    for (int lexie : {185, 110, 104})
        EXPECT_FALSE(VerbeAUnSujetAdmissible(Reel(Verbe(1, 1, 1, lexie, 2), il, 270), nullptr)) << lexie;
}

TEST_F(VerbesFinis, OtherSubjectsAndNoSubject)
{
    // An infinitive alone needs no subject test.
    EXPECT_TRUE(VerbeAUnSujetAdmissible(Verbe(1, 16), nullptr));
    // A demonstrative pronoun subject, a subject of lexeme 368, another noun.
    EXPECT_TRUE(VerbeAUnSujetAdmissible(Reel(Verbe(1, 1), F(122, 0), 270), nullptr));
    EXPECT_TRUE(VerbeAUnSujetAdmissible(Reel(Verbe(1, 1), N({.lexie = 368, .debut = 0}), 270), nullptr));
    EXPECT_FALSE(VerbeAUnSujetAdmissible(Reel(Verbe(1, 1), F(45, 0), 270), nullptr));
    // Without a subject: a present participle alone, or the other node
    // before the verb.
    EXPECT_TRUE(VerbeAUnSujetAdmissible(Verbe(1, 32), nullptr));
    EXPECT_TRUE(VerbeAUnSujetAdmissible(Verbe(1, 1), F(45, 0)));
    EXPECT_FALSE(VerbeAUnSujetAdmissible(Verbe(1, 1), F(45, 2)));
    EXPECT_FALSE(VerbeAUnSujetAdmissible(Verbe(1, 1), nullptr));
    EXPECT_FALSE(VerbeAUnSujetAdmissible(nullptr, nullptr));
}

TEST_F(VerbesFinis, Mark16OnlyWhenTheOtherNodeAsksForIt)
{
    EXPECT_TRUE(VerifieMarque16SiRequise(Verbe(1, 1), F(45, 2)));
    EXPECT_EQ(Candidat()->marquesAAjouter, 0u);
    SArbre* demande = N({.debut = 0, .marques = 0x10});
    EXPECT_TRUE(VerifieMarque16SiRequise(Verbe(1, 1), demande));  // the other node precedes: a subject may be missing
    EXPECT_EQ(Candidat()->marquesAAjouter, 16u);
    Frais();
    EXPECT_FALSE(VerifieMarque16SiRequise(Verbe(1, 1), N({.debut = 2, .marques = 0x10})));
    EXPECT_EQ(Candidat()->marquesAAjouter, 0u);
    EXPECT_FALSE(VerifieMarque16SiRequise(Verbe(1, 1), nullptr));
}

TEST_F(VerbesFinis, Mark64IsAddedBeforeTheImperativeAndFunctionTests)
{
    // An imperative without cooccurrence flag 1 of another lexeme: refused,
    // the mark already in the candidate (the next rule starts afresh).
    EXPECT_FALSE(EstVerbeAvecMarque64Admis(Verbe(0, 8), 74));
    EXPECT_EQ(Candidat()->marquesAAjouter, 64u);
    Frais();
    EXPECT_TRUE(EstVerbeAvecMarque64Admis(Verbe(0, 8, 1, 191), 74));
    EXPECT_TRUE(EstVerbeAvecMarque64Admis(AvecDrapeaux(Verbe(0, 8), 1), 74));
    EXPECT_TRUE(EstVerbeAvecMarque64Admis(Verbe(0, 1), 74));
    // A right child of function 64 of category 407 refuses the function.
    Frais();
    SArbre* avec64 = Reel(Verbe(0, 1), N({.debut = 1, .categorieArbre = 407}), 64);
    EXPECT_FALSE(EstVerbeAvecMarque64Admis(avec64, 74));
    EXPECT_EQ(Candidat()->marquesAAjouter, 64u);
    // A node whose marks refuse 64 (it carries 0x20): false, nothing added.
    Frais();
    EXPECT_FALSE(EstVerbeAvecMarque64Admis(N({.categorie = 151, .modes = 1, .marques = 0x20}), 74));
    EXPECT_EQ(Candidat()->marquesAAjouter, 0u);
}

TEST_F(VerbesFinis, InfinitiveWithoutRightChild11Nor252)
{
    EXPECT_TRUE(EstInfinitifSansFilsDroit11Ni252(Verbe(1, 16), F(45, 0)));
    for (uint16_t modes : {1, 32, 16 | 1})
        EXPECT_FALSE(EstInfinitifSansFilsDroit11Ni252(Verbe(1, modes), F(45, 0))) << modes;
    for (uint16_t f : {11, 252})
        EXPECT_FALSE(EstInfinitifSansFilsDroit11Ni252(Reel(Verbe(1, 16), F(45, 2), f), F(45, 0))) << f;
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // Lexeme 924 right after a node of category 5, with a right child 55
    // starting at the end of its head word: 85 %.
    SArbre* apres = Reel(Verbe(1, 16, 1, 924), F(45, 2), 55);
    EXPECT_TRUE(EstInfinitifSansFilsDroit11Ni252(apres, F(5, 0)));
    EXPECT_EQ(Candidat()->facteurPoids, 108);
    Frais();
    EXPECT_TRUE(EstInfinitifSansFilsDroit11Ni252(Reel(Verbe(1, 16, 1, 924), F(45, 3), 55), F(5, 0)));
    EXPECT_EQ(Candidat()->facteurPoids, 128);  // the child starts a token later
    EXPECT_TRUE(EstInfinitifSansFilsDroit11Ni252(apres, F(45, 0)));
    EXPECT_EQ(Candidat()->facteurPoids, 128);  // the other node is no preposition
}

TEST_F(VerbesFinis, Lexeme185BeforeAnInfinitiveAndItsChains)
{
    EXPECT_TRUE(EstVerbeAvecInfinitifLexie185(AvecDrapeaux(Verbe(0, 1, 1, 185), 4)));
    EXPECT_FALSE(EstVerbeAvecInfinitifLexie185(AvecDrapeaux(Verbe(0, 1, 1, 185), 4 | 256)));
    EXPECT_FALSE(EstVerbeAvecInfinitifLexie185(Verbe(0, 1, 1, 185)));
    EXPECT_TRUE(EstVerbeAvecInfinitifLexie185(N({.categorie = 151, .modes = 1, .marques = 2})));
    EXPECT_FALSE(EstVerbeAvecInfinitifLexie185(N({.categorie = 45, .marques = 2})));  // no verb node
    for (uint16_t f : {47, 48}) {
        SArbre* n = Reel(Verbe(1, 1), N({.categorie = 206, .lexie = 185, .debut = 0}), f);
        EXPECT_TRUE(EstVerbeAvecInfinitifLexie185(n)) << f;
    }
    EXPECT_FALSE(EstVerbeAvecInfinitifLexie185(Reel(Verbe(1, 1), N({.categorie = 206, .lexie = 186}), 47)));
    // The chain goes down the right children of lexemes 154, 285 and 1056.
    SArbre* marque = N({.categorie = 151, .debut = 2, .modes = 16, .marques = 2});
    SArbre* chaine = Reel(Verbe(0, 1, 1, 154), Reel(Verbe(1, 16, 1, 285), marque, 60), 60);
    EXPECT_TRUE(EstVerbeAvecLexie185Recursif(chaine));
    EXPECT_TRUE(EstVerbeAvecLexie185OuChaine154(chaine));
    EXPECT_FALSE(EstVerbeAvecLexie185Recursif(Reel(Verbe(0, 1, 1, 154), Verbe(1, 16), 60)));
    EXPECT_FALSE(EstVerbeAvecLexie185Recursif(Reel(Verbe(0, 1), N({.categorie = 151, .debut = 1, .marques = 2}), 60)));
    EXPECT_FALSE(EstVerbeAvecLexie185Recursif(Reel(Verbe(1, 1, 1, 154), F(45, 0), 270)));  // a left child
    // Cooccurrence flag 512 also gives the chain.
    EXPECT_TRUE(EstVerbeAvecLexie185OuChaine154(AvecDrapeaux(Verbe(0, 1), 512)));
    EXPECT_FALSE(EstVerbeAvecLexie185OuChaine154(Verbe(0, 1)));
    EXPECT_FALSE(EstVerbeAvecLexie185Recursif(nullptr));
}

TEST_F(VerbesFinis, TheLexeme185ChainIsBoundedInDepth)
{
    // A chain of right children each of lexeme 154 down to a verb of mark
    // 2: found within the bound, given up beyond it.
    auto chaine = [&](int longueur) {
        SArbre* n = N({.categorie = 151, .modes = 16, .marques = 2});
        for (int i = 0; i < longueur; ++i) {
            SArbre* tete = Verbe(0, 16, 1, 154);
            EXPECT_TRUE(tete->AjouteFilsEnTete(n, 60, &tas, 2, 0));
            n = tete;
        }
        return n;
    };
    EXPECT_TRUE(EstVerbeAvecLexie185Recursif(chaine(100)));
    EXPECT_TRUE(EstVerbeAvecLexie185Recursif(chaine(kProfondeurChaine185)));
    EXPECT_FALSE(EstVerbeAvecLexie185Recursif(chaine(kProfondeurChaine185 + 2)));
}

TEST_F(VerbesFinis, AnInfinitiveIntroducedUnderTheOtherNode)
{
    SArbre* infinitif = Verbe(5, 16);
    // At the start with mark 0x4000000.
    EXPECT_TRUE(EstInfinitifIntroduitAdmis(infinitif, N({.debut = 0, .marques = 0x4000000})));
    EXPECT_FALSE(EstInfinitifIntroduitAdmis(infinitif, N({.debut = 1, .marques = 0x4000000})));
    EXPECT_FALSE(EstInfinitifIntroduitAdmis(infinitif, F(45, 0)));
    // A left child 267 of category 129 that the infinitive starts before.
    SArbre* introduit = Reel(F(45, 3), F(129, 2), 267);
    EXPECT_TRUE(EstInfinitifIntroduitAdmis(Verbe(0, 16), introduit));
    EXPECT_FALSE(EstInfinitifIntroduitAdmis(infinitif, introduit));
    EXPECT_FALSE(EstInfinitifIntroduitAdmis(Verbe(0, 16), Reel(F(45, 3), F(130, 2), 267)));
    // Category 514 (here at the start with mark 0x4000000): a descendant
    // 206 outside the chains of lexeme 185, and no right child 267 or 206.
    auto cadre514 = [&](SArbre* n) {
        n->MetsCategorie(514);
        n->MetsMarques(0x4000000);
        return n;
    };
    EXPECT_FALSE(EstInfinitifIntroduitAdmis(infinitif, cadre514(N({.debut = 0}))));
    SArbre* sans206 = cadre514(Reel(F(45, 0), Reel(F(45, 1), Verbe(2, 16), 74), 85));
    EXPECT_FALSE(EstInfinitifIntroduitAdmis(infinitif, sans206));
    SArbre* profond = cadre514(Reel(F(45, 0), Reel(F(45, 1), Verbe(2, 16), 206), 85));
    EXPECT_TRUE(EstInfinitifIntroduitAdmis(infinitif, profond));
    SArbre* direct = cadre514(Reel(F(45, 0), Verbe(1, 16), 206));
    EXPECT_FALSE(EstInfinitifIntroduitAdmis(infinitif, direct));
    SArbre* chaine =
        cadre514(Reel(F(45, 0), Reel(F(45, 1), N({.categorie = 151, .debut = 2, .modes = 16, .marques = 2}), 206), 85));
    EXPECT_FALSE(EstInfinitifIntroduitAdmis(infinitif, chaine));
}

TEST_F(VerbesFinis, AVerbOrParticipleWithoutNominalComplement)
{
    SArbre* autre = F(45, 2);
    EXPECT_TRUE(EstVerbeOuParticipeSansComplementNominal(Verbe(1, 1), autre));
    EXPECT_TRUE(EstVerbeOuParticipeSansComplementNominal(N({.debut = 1, .categorieArbre = 208}), autre));
    EXPECT_FALSE(EstVerbeOuParticipeSansComplementNominal(F(45, 1), autre));
    EXPECT_FALSE(
        EstVerbeOuParticipeSansComplementNominal(N({.categorie = 151, .debut = 1, .categorieArbre = 269}), autre));
    // Lexeme 619 of category 208, singular, needs a reading before it of
    // lexeme 842: none here.
    EXPECT_FALSE(EstParticipePasseLexie619Singulier(N({.categorie = 208, .lexie = 619, .debut = 1, .nombre = 1})));
    // With mark 0x100000: the other node must end the sentence.
    SArbre* marque = N({.categorie = 151, .debut = 1, .modes = 1, .marques = 0x100000});
    EXPECT_FALSE(EstVerbeOuParticipeSansComplementNominal(marque, autre));
    Candidat()->nbJetons = 3;
    EXPECT_TRUE(EstVerbeOuParticipeSansComplementNominal(marque, autre));
    EXPECT_FALSE(EstVerbeOuParticipeSansComplementNominal(marque, nullptr));
}

TEST_F(VerbesFinis, TheFunctionAdmissionOfANode)
{
    EXPECT_TRUE(FonctionAdmiseParNoeud(Verbe(0, 1), 74));
    SArbre* avec64 = Reel(Verbe(0, 1), N({.debut = 1, .categorieArbre = 407}), 64);
    EXPECT_FALSE(FonctionAdmiseParNoeud(avec64, 74));
    EXPECT_TRUE(FonctionAdmiseParNoeud(Reel(Verbe(0, 1), N({.debut = 1, .categorieArbre = 405}), 64), 74));
    for (uint16_t c : {297, 551, 325}) {
        avec64->MetsCategorie(c);
        EXPECT_TRUE(FonctionAdmiseParNoeud(avec64, 74)) << c;
    }
    EXPECT_FALSE(FonctionAdmiseParNoeud(nullptr, 74));
}

bool AdmetTout(SArbre*)
{
    return true;
}

// The start-up does not install the participle admission (InstalleEstVerbeParticipeAdmis) (engine/rules/coutures.table
// lists it as waiting): these tests install their own.
class VerbesFinisCoutureDEssai : public VerbesFinis {};

TEST_F(VerbesFinisCoutureDEssai, TheParticipleAdmissionAnswersThroughItsInstalledTest)
{
    EXPECT_FALSE(EstVerbeParticipeAdmis(Verbe(0, 64)));
    InstalleEstVerbeParticipeAdmis(&AdmetTout);
    EXPECT_TRUE(EstVerbeParticipeAdmis(Verbe(0, 64)));
    EXPECT_FALSE(EstVerbeParticipeAdmis(nullptr));
    InstalleEstVerbeParticipeAdmis(nullptr);
    EXPECT_FALSE(EstVerbeParticipeAdmis(Verbe(0, 64)));
}

}  // namespace
