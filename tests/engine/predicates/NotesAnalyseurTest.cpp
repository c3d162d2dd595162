// What the analyser notes in the candidate state for a head and a dependant
// (the marks to add, to remove and not to inherit), the expected result
// category, the hooks of the parse trees that these and the cooccurrence
// updates answer, and the validation of a cooccurrence set.

#include "engine/predicates/NotesAnalyseur.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/EntreeCooc.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/NoeudsAnalyseur.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using noeuds_essai::AvecCoocs;
using tetes_essai::Tete;

// The six words of the candidate in their order: to add (first and second
// mark words), to remove (first, second), not inherited (first, second).
using Mots = std::array<uint64_t, 6>;

class NotesAnalyseur : public TetesEssai {
protected:
    void SetUp() override
    {
        TetesEssai::SetUp();
        candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->nbJetons = 0;
    }
    void TearDown() override
    {
        candidat->Reinitialise();
        candidat->nbJetons = 0;
        // What a test installed, the whole library's records included
        // (InstallePredicats), is taken back for the next test.
        RetirePredicats();
        TetesEssai::TearDown();
    }
    Mots Lis() const
    {
        return {candidat->marquesAAjouter,     candidat->marquesEtatAAjouter, candidat->marquesARetirer,
                candidat->marquesEtatARetirer, candidat->blocageTransmission, candidat->blocageTransmissionEtat};
    }
    // The words after `note` from a fresh candidate.
    template <typename F>
    Mots Note(F note)
    {
        candidat->Reinitialise();
        note();
        const Mots m = Lis();
        candidat->Reinitialise();
        return m;
    }
    Coordonnant* Coordination(SArbre* a, SArbre* coordonnant, SArbre* b)
    {
        return noeuds_essai::CoordinationConstruite(tas, a, coordonnant, b);
    }
    SArbre* Etat(SArbre* n, uint64_t marquesEtat)
    {
        n->MetsMarquesEtat(marquesEtat);
        return n;
    }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    CandidatArbre* candidat = nullptr;
};

std::string Texte(const Mots& m)
{
    std::string s;
    char tampon[24];
    for (uint64_t w : m) {
        std::snprintf(tampon, sizeof tampon, "%llx ", static_cast<unsigned long long>(w));
        s += tampon;
    }
    return s;
}

// The functions present: the words each step of the head side sets.
TEST_F(NotesAnalyseur, FunctionsPresentSetTheBlocksOfInheritance)
{
    // A verbal head of mark 0x800 with mark 0x4000, a verbal head of mark
    // 0x10000 with a left child of that mark.
    SArbre* verbe800 = N({.categorie = 151, .marques = 0x4800});
    SArbre* enfant10000 = N({.categorie = 45, .marques = 0x10000});
    SArbre* verbe10000 = Avec(N({.categorie = 151, .debut = 1, .marques = 0x10000}), enfant10000, 52, 1);
    // An adjective head of mark 0x80 and its complements.
    const auto Adjectif = [&](uint16_t fonction, uint16_t categorieFils, uint8_t sorte) {
        SArbre* fils = N({.categorie = categorieFils, .debut = 1, .marques = 0x80});
        return Avec(N({.categorie = 51, .marques = 0x80}), fils, fonction, sorte);
    };
    // Verbal dependants with a circumstantial complement (a left child of
    // function 17), and with more than it (first mark 0x100).
    const auto Circonstanciel = [&] { return Avec(N({.categorie = 151, .debut = 2}), F(35, 1), 17, 1); };
    SArbre* plus = N({.categorie = 151, .debut = 2, .marques = 0x100});
    const struct {
        const char* quoi;
        SArbre* tete;
        SArbre* noeud;
        uint16_t fonction;
        Mots mots;
    } cas[] = {
        {"function 211", F(45), F(45, 1), 211, {0, 0, 0, 0, 0x5000F0A80, 0xC000280}},
        {"function 12", F(45), F(45, 1), 12, {0, 0, 0, 0, 0x5000F0A80, 0xC000280}},
        {"function 238", F(45), F(45, 1), 238, {0, 0, 0, 0, 0x80, 0}},
        {"function 85", F(45), F(45, 1), 85, {0, 0, 0, 0, 0x80, 0}},
        {"function 282", F(45), F(45, 1), 282, {0, 0, 0, 0, 0, 0x200}},
        {"another function", F(45), F(45, 1), 52, {}},
        {"a verbal head of marks 0x800 and 0x4000", verbe800, F(45, 1), 52, {0, 0, 0, 0, 0x800, 0}},
        {"a verbal head of mark 0x800 alone", N({.categorie = 151, .marques = 0x800}), F(45, 1), 52, {}},
        {"a head of marks 0x800 and 0x4000, not verbal", N({.marques = 0x4800}), F(45, 1), 52, {}},
        {"a verbal head of mark 0x10000 with such a left child", verbe10000, F(45, 2), 52, {0, 0, 0, 0, 0x10000, 0}},
        {"a verbal head of mark 0x10000 alone", N({.categorie = 151, .marques = 0x10000}), F(45, 1), 52, {}},
        {"a verbal head, a dependant of second mark 0x200 under 264",
         N({.categorie = 151}),
         Etat(F(45, 1), 0x200),
         264,
         {0, 0, 0, 0x200, 0, 0x200}},
        {"a head not verbal, the same dependant", F(45), Etat(F(45, 1), 0x200), 264, {0, 0, 0, 0, 0, 0x200}},
        {"an adjective, its right complement 82 of mark 0x80",
         Adjectif(82, 45, 2),
         F(45, 2),
         52,
         {0, 0, 0, 0, 0x80, 0}},
        {"an adjective, its complement 83", Adjectif(83, 45, 1), F(45, 2), 52, {0, 0, 0, 0, 0x80, 0}},
        {"an adjective, the complement 82 verbal", Adjectif(82, 151, 2), F(45, 2), 52, {}},
        {"an adjective, function 45", Adjectif(82, 45, 2), F(45, 2), 45, {}},
        {"an adjective, a left child 82", Adjectif(82, 45, 1), F(45, 2), 52, {}},
        {"second mark 0x4000000, a circumstantial complement",
         Etat(N({.categorie = 151}), 0x4000000),
         Circonstanciel(),
         52,
         {0, 0, 0, 0, 0, 0x4000000}},
        {"second mark 0x4000000, more than the complement",
         Etat(N({.categorie = 151}), 0x4000000),
         plus,
         52,
         {0x20000000000, 0, 0, 0, 0, 0x4000000}},
        {"second mark 0x4000000, a function not expected",
         Etat(N({.categorie = 151}), 0x4000000),
         Circonstanciel(),
         60,
         {}},
        {"second mark 0x4000000, a dependant not verbal",
         Etat(N({.categorie = 151}), 0x4000000),
         Avec(N({.categorie = 45, .debut = 2}), F(35, 1), 17, 1),
         52,
         {}},
        {"second mark 0x8000000, a circumstantial complement",
         Etat(N({.categorie = 151}), 0x8000000),
         Circonstanciel(),
         52,
         {0, 0, 0, 0, 0, 0x8000000}},
        {"second mark 0x8000000, more but no complement", Etat(N({.categorie = 151}), 0x8000000), plus, 52, {}},
    };
    for (const auto& c : cas) {
        const Mots m = Note([&] { NoteFonctionsPresentes(c.tete, c.noeud, c.fonction); });
        EXPECT_EQ(m, c.mots) << c.quoi << ": " << Texte(m);
    }
    // The notes only add bits.
    candidat->Reinitialise();
    candidat->blocageTransmission = 1;
    NoteFonctionsPresentes(F(45), F(45, 1), 238);
    EXPECT_EQ(candidat->blocageTransmission, 0x81u);
    EXPECT_EQ(Note([&] { NoteFonctionsPresentes(nullptr, F(45), 211); }), Mots{});
    EXPECT_EQ(Note([&] { NoteFonctionsPresentes(F(45), nullptr, 211); }), Mots{});
}

// The presence of the dependant: the marks each step removes.
TEST_F(NotesAnalyseur, PresenceOfTheDependantRemovesMarks)
{
    ASSERT_TRUE(EstCategorieDeClasse(84, 633));
    constexpr uint64_t kApres = 0x100000000;  // any dependant after the head
    Coordonnant* virgules = Coordination(F(45, 2), F(184, 3), F(45, 4));
    ASSERT_TRUE(virgules->EstCoordinationDeSorte1());
    Coordonnant* et = Coordination(F(45, 2), F(157, 3), F(45, 4));
    ASSERT_FALSE(et->EstCoordinationDeSorte1());
    ASSERT_EQ(et->DonneDebut(), 2);
    // Known lexeme 191 with a masculine subject 200 on its right and a left
    // child of function 52, of first mark 0x1000.
    const auto Verbe191 = [&](int32_t debut) {
        SArbre* sujet = N({.categorie = 112, .lexie = 200, .debut = debut + 1, .genre = 1});
        SArbre* v = N({.categorie = 151, .lexie = 191, .debut = debut, .marques = 0x1000});
        Avec(v, sujet, 270, 2);
        return Avec(v, F(45, debut - 1), 52, 1);
    };
    const struct {
        const char* quoi;
        SArbre* tete;
        SArbre* noeud;
        uint16_t fonction;
        uint64_t retirees, retireesEtat;
    } cas[] = {
        {"a dependant after the head", F(45, 0), F(45, 1), 52, kApres, 0},
        {"a dependant before the head", F(45, 1), F(45, 0), 52, 0, 0},
        {"a comma juxtaposition after the head", F(45, 0), virgules, 52, 0, 0},
        {"a coordination of another kind after the head", F(45, 0), et, 52, kApres, 0},
        {"a comma pause", F(45, 1), F(184, 0), 294, 0, 0x80},
        {"a comma as coordinator", F(45, 1), F(184, 0), 3, 0, 0x80},
        {"another coordinator", F(45, 1), F(157, 0), 3, 0, 0},
        {"function 80 under a head word of category 65", F(65, 1), F(45, 0), 80, 0x800, 0},
        {"function 80 under another head", F(45, 1), F(45, 0), 80, 0, 0},
        {"second mark 0x100, a dependant after", Etat(F(45, 0), 0x100), F(45, 1), 52, kApres, 0x100},
        {"second mark 0x100, a dependant before", Etat(F(45, 1), 0x100), F(45, 0), 52, 0, 0},
        {"second mark 0x100, function 134", Etat(F(45, 0), 0x100), F(45, 1), 134, kApres, 0},
        {"second mark 0x100, function 125 before the end", Etat(F(45, 0), 0x100), F(45, 1), 125, kApres, 0},
        {"second mark 0x100, a punctuation dependant", Etat(F(45, 0), 0x100), F(184, 1), 52, kApres, 0},
        {"second mark 0x100, a quote dependant", Etat(F(45, 0), 0x100), F(178, 1), 52, kApres, 0},
        {"second mark 0x40000, an object of class 633 after", Etat(F(151, 0), 0x40000),
         N({.debut = 1, .categorieArbre = 84}), 74, kApres, 0x40000},
        {"second mark 0x40000, another function", Etat(F(151, 0), 0x40000), N({.debut = 1, .categorieArbre = 84}), 75,
         kApres, 0},
        {"second mark 0x40000, another category", Etat(F(151, 0), 0x40000), F(45, 1), 74, kApres, 0},
        {"a dependant 319 under a head of mark 0x80", N({.debut = 1, .marques = 0x80}), N({.lexie = 319}), 52, 0x80, 0},
        {"a dependant 319 under a head without it", F(45, 1), N({.lexie = 319}), 52, 0, 0},
        {"lexeme 191 under 271, a clause 469", Verbe191(1), N({.debut = 0, .categorieArbre = 469}), 271, 0x1000, 0},
        {"lexeme 191 under 271, an infinitive", Verbe191(1), N({.categorie = 151, .modes = 16}), 271, 0x1000, 0},
        {"lexeme 191 under 271, an indicative", Verbe191(1), N({.categorie = 151, .modes = 1}), 271, 0, 0},
        {"mark 0x1000, function 57 without concordance", N({.debut = 1, .marques = 0x1000}), F(45, 0), 57, 0, 0},
    };
    for (const auto& c : cas) {
        const Mots m = Note([&] { NotePresenceDependant(c.tete, c.noeud, c.fonction); });
        EXPECT_EQ(m, (Mots{0, 0, c.retirees, c.retireesEtat, 0, 0})) << c.quoi << ": " << Texte(m);
    }
    // Function 125 at the end of the sentence.
    candidat->nbJetons = 2;
    EXPECT_EQ(Note([&] { NotePresenceDependant(Etat(F(45, 0), 0x100), F(45, 1), 125); }),
              (Mots{0, 0, kApres, 0x100, 0, 0}));
    EXPECT_EQ(Note([&] { NotePresenceDependant(Etat(F(45, 0), 0x100), F(189, 1), 125); }),
              (Mots{0, 0, kApres, 0, 0, 0}));
    // Two clauses in concordance, the first of mark 0x1000 (a verb at
    // token 0 with its subject, a clause 469 ending the sentence).
    candidat->nbJetons = 3;
    SArbre* a = Reel(N({.categorie = 151, .modes = 1, .temps = 1}), F(45, 1), 270);
    a->MetsMarques(0x1000);
    SArbre* b = N({.categorie = 151, .debut = 2, .modes = 1, .temps = 1, .categorieArbre = 469});
    EXPECT_EQ(Note([&] { NotePresenceDependant(a, b, 57); }), (Mots{0, 0, kApres | 0x1000, 0, 0, 0}));
    EXPECT_EQ(Note([&] { NotePresenceDependant(a, b, 58); }), (Mots{0, 0, kApres, 0, 0, 0}));
    EXPECT_EQ(Note([&] { NotePresenceDependant(nullptr, F(45), 294); }), Mots{});
    EXPECT_EQ(Note([&] { NotePresenceDependant(F(45), nullptr, 294); }), Mots{});
}

// Expected result category 34 stands for the node's category.
TEST_F(NotesAnalyseur, ExpectedCategory34BecomesTheNodes)
{
    const struct {
        uint16_t attendue;
        uint16_t apres;
    } cas[] = {{34, 469}, {0, 0}, {35, 35}, {151, 151}};
    for (const auto& c : cas) {
        candidat->Reinitialise();
        candidat->categorie = c.attendue;
        EXPECT_TRUE(FixeCategorieAttendue(N({.categorieArbre = 469})));
        EXPECT_EQ(candidat->categorie, c.apres) << c.attendue;
    }
    candidat->categorie = 34;
    EXPECT_FALSE(FixeCategorieAttendue(nullptr));
    EXPECT_EQ(candidat->categorie, 34);
}

// A node of the head with a dependant put together as the analyser does
// (no rule marks): the new node's mark words.
SArbre* Compose(Tas& tas, SArbre* tete, SArbre* dependant, uint16_t fonction)
{
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    SArbre* n = tete->AttacheSansEtendre(dependant, fonction, &tas);
    c->Reinitialise();
    return n;
}

// The hooks of the marks of an attachment, nothing installed: no note; with
// the library installed: the notes of both sides, the dependant given to
// the second hook first.
TEST_F(NotesAnalyseur, MarkHooksOfAnAttachment)
{
    const auto Cas = [&] {
        // A head of second mark 0x100 and first mark 0x100000000, a
        // dependant after it under 282 that would pass second mark 0x200 up.
        SArbre* tete = Etat(N({.categorie = 45, .marques = 0x100000000}), 0x100);
        return Compose(tas, tete, Etat(F(45, 1), 0x200), 282);
    };
    InstalleServicesArbreParse(nullptr);
    SArbre* neutre = Cas();
    EXPECT_EQ(neutre->DonneMarques(), 0x100000000u);
    EXPECT_EQ(neutre->DonneMarquesEtat(), 0x300u);
    candidat->Reinitialise();
    PrepareMarquesSelonNoyau(F(45), Etat(F(45, 1), 0x200), 282);
    PrepareMarquesSelonDependant(F(45, 1), F(45), 282);
    EXPECT_EQ(Lis(), Mots{});

    InstallePredicats();
    SArbre* installe = Cas();
    EXPECT_EQ(installe->DonneMarques(), 0u);
    EXPECT_EQ(installe->DonneMarquesEtat(), 0u);
    // Each hook answers as its member on the same nodes.
    SArbre* tete = Etat(F(151), 0x100);
    SArbre* dependant = Etat(F(45, 1), 0x200);
    for (const uint16_t fonction : {uint16_t{282}, uint16_t{211}, uint16_t{52}}) {
        const Mots noyau = Note([&] { NoteFonctionsPresentes(tete, dependant, fonction); });
        EXPECT_EQ(Note([&] { PrepareMarquesSelonNoyau(tete, dependant, fonction); }), noyau) << fonction;
        const Mots presence = Note([&] { NotePresenceDependant(tete, dependant, fonction); });
        EXPECT_EQ(Note([&] { PrepareMarquesSelonDependant(dependant, tete, fonction); }), presence) << fonction;
        EXPECT_NE(presence, Mots{});
    }
}

// A dictionary with its own candidate entries, built in the pool.
CoocDico* Dico(Tas& tas, std::vector<EntreeCooc> entrees, uint32_t conditions)
{
    auto* d = new (&tas) CoocDico(nullptr);
    auto* tableau = static_cast<EntreeCooc*>(tas.Alloue(sizeof(EntreeCooc) * entrees.size()));
    for (std::size_t i = 0; i < entrees.size(); ++i) tableau[i] = entrees[i];
    d->MetsEntrees(tableau);
    d->MetsNbEntrees(static_cast<uint8_t>(entrees.size()));
    d->MetsConditions(conditions);
    return d;
}

// Flag 1 without flag 2 validates the node's own set: a dictionary without
// gating conditions keeps its candidates, one whose gating conditions do
// not hold on the node keeps none (the set shared before untouched).
TEST_F(NotesAnalyseur, ValidationAfterFlag1)
{
    EntreeCooc e;
    e.MetsRelations(0x1);
    const struct {
        uint32_t conditions;
        uint32_t drapeaux;
        bool propre;
        uint64_t possibles;
    } cas[] = {
        {0, 1, true, 3}, {0, 0, false, 3}, {1, 1, true, 0}, {1, 3, false, 3}, {1, 0x21, true, 0}, {1, 0, false, 3},
    };
    for (const auto& c : cas) {
        SArbre* n = N({.categorie = 151});
        n->MetsCoocs(new (&tas) SCoocs(Dico(tas, {e, e}, c.conditions), &tas));
        SCoocs* avant = n->DonneCoocs();
        if (c.conditions != 0) {
            ASSERT_FALSE(avant->VerifieConditionsDico(n, nullptr));
        }
        MetAJourCooccurrence(n, c.drapeaux, false, &tas);
        EXPECT_EQ(n->DonneCoocs() != avant, c.propre) << c.conditions << " " << c.drapeaux;
        EXPECT_EQ(n->DonneCoocs()->DonnePossibles(), c.possibles) << c.conditions << " " << c.drapeaux;
        EXPECT_EQ(avant->DonnePossibles(), 3u) << c.conditions << " " << c.drapeaux;
        if (c.possibles == 0) {
            EXPECT_EQ(n->DonneCoocs()->DonneAttendues(), 0);
            EXPECT_EQ(n->DonneCoocs()->DonneSatisfaits(), 0u);
        }
    }
    SCoocs sansDico(nullptr, &tas);
    sansDico.Valide(N({.categorie = 151}));
    EXPECT_EQ(sansDico.DonnePossibles(), 0u);
    MetAJourCooccurrence(N({.categorie = 151}), 1, false, &tas);
}

// The cooccurrence hook after new marks: nothing until installed; then as
// MetAJourCooccurrence with the new first marks and whether the dependant
// came first, the new second marks playing no part.
TEST_F(NotesAnalyseur, CooccurrenceHookAfterNewMarks)
{
    const struct {
        uint64_t marques, marquesEtat;
        bool avant;
        uint16_t remplies;
        bool marque40;
    } cas[] = {
        {2, 0, false, 2, false},      {2, 0x800, false, 2, false},   {0x20, 0, false, 1, false},
        {0x800, 0, true, 0, true},    {0x10000, 0, false, 0, false}, {0x100000002, 0, true, 2, false},
        {0, 0x11800, true, 0, false},
    };
    for (const bool installe : {false, true}) {
        if (installe) InstallePredicats();
        for (const auto& c : cas) {
            SArbre* n = AvecCoocs(tas, N({.categorie = 151}), 2);
            SArbre* temoin = AvecCoocs(tas, N({.categorie = 151}), 2);
            SCoocs* avant = n->DonneCoocs();
            AjusteCoocsSelonMarques(n, c.marques, c.marquesEtat, false, &tas, c.avant);
            MetAJourCooccurrence(temoin, static_cast<uint32_t>(c.marques), c.avant, &tas);
            if (!installe) {
                EXPECT_EQ(n->DonneCoocs(), avant) << c.marques;
                EXPECT_FALSE(n->AMarque(0x40)) << c.marques;
                continue;
            }
            EXPECT_EQ(n->DonneCoocs()->DonneRemplies(), c.remplies) << c.marques;
            EXPECT_EQ(temoin->DonneCoocs()->DonneRemplies(), c.remplies) << c.marques;
            EXPECT_EQ(n->AMarque(0x40), c.marque40) << c.marques;
            EXPECT_EQ(avant->DonneRemplies(), 0) << c.marques;
        }
    }
    AjusteCoocsSelonMarques(nullptr, 2, 0, false, &tas, true);
}

// The subject and auxiliary tests of a gapped conjunct: without the library
// every candidate is dropped; with it each answers and weighs as its member
// (current node, the coordination, the candidate, the first conjunct).
TEST_F(NotesAnalyseur, SubjectAndAuxiliaryTestsOfAGappedConjunct)
{
    Coordonnant* coordination = Coordination(N({.categorie = 151, .personnes = 4, .modes = 1}), F(157, 1),
                                             N({.categorie = 151, .debut = 2, .personnes = 4, .modes = 1}));
    SArbre* proposition = N({.categorie = 151, .personnes = 4});
    const struct {
        const char* quoi;
        Tete x, p;
    } cas[] = {
        {"the same person and number",
         {.categorie = 112, .nombre = 1, .personnes = 4},
         {.categorie = 151, .debut = 3, .nombre = 1, .personnes = 4}},
        {"another person",
         {.categorie = 112, .nombre = 1, .personnes = 4},
         {.categorie = 151, .debut = 3, .nombre = 1, .personnes = 1}},
        {"a feminine candidate",
         {.categorie = 206, .genre = 1, .nombre = 1},
         {.categorie = 208, .debut = 3, .genre = 2, .nombre = 1}},
        {"a plural candidate",
         {.categorie = 206, .genre = 1, .nombre = 1},
         {.categorie = 208, .debut = 3, .genre = 1, .nombre = 2}},
    };
    for (const bool installe : {false, true}) {
        if (installe) InstallePredicats();
        for (const auto& c : cas) {
            SArbre* x = N(c.x);
            SArbre* p = N(c.p);
            bool sujet = false;
            bool auxiliaire = false;
            const Mots rien{};
            candidat->Reinitialise();
            sujet = VerifieSujetEllipse(x, coordination, p);
            const uint8_t poidsSujet = candidat->facteurPoids;
            candidat->Reinitialise();
            auxiliaire = VerifieAuxiliaireEllipse(x, coordination, p, proposition);
            const uint8_t poidsAuxiliaire = candidat->facteurPoids;
            if (!installe) {
                EXPECT_FALSE(sujet) << c.quoi;
                EXPECT_FALSE(auxiliaire) << c.quoi;
                EXPECT_EQ(poidsSujet, 128) << c.quoi;
                EXPECT_EQ(poidsAuxiliaire, 128) << c.quoi;
                continue;
            }
            candidat->Reinitialise();
            EXPECT_EQ(sujet, PondereAccordOuCoordination(x, coordination, p)) << c.quoi;
            EXPECT_EQ(poidsSujet, candidat->facteurPoids) << c.quoi;
            candidat->Reinitialise();
            EXPECT_EQ(auxiliaire, PondereFormeGenreNombre(x, coordination, p, proposition)) << c.quoi;
            EXPECT_EQ(poidsAuxiliaire, candidat->facteurPoids) << c.quoi;
            EXPECT_EQ(Lis(), rien) << c.quoi;
        }
    }
    // Weighed: another person against the coordination costs 85 %.
    candidat->Reinitialise();
    EXPECT_TRUE(VerifieSujetEllipse(N(cas[1].x), coordination, N(cas[1].p)));
    EXPECT_EQ(candidat->facteurPoids, 108);
    EXPECT_FALSE(VerifieSujetEllipse(nullptr, coordination, N(cas[0].p)));
    EXPECT_FALSE(VerifieAuxiliaireEllipse(N(cas[2].x), coordination, nullptr, proposition));
}

// The validation of a cooccurrence set for its node drops the candidates
// whose condition code the node fails, relaxed and without a walk link.
TEST_F(NotesAnalyseur, ValidationForANodeDropsTheCandidatesFailingTheirCode)
{
    InstallePredicats();
    const uint16_t codes[] = {2580, 2571, 0};
    std::vector<EntreeCooc> entrees;
    for (const uint16_t code : codes) {
        EntreeCooc e;
        e.MetsRelations(static_cast<uint16_t>(code == 2571 ? 0x5 : 0x3));
        e.MetsTrait(code);
        entrees.push_back(e);
    }
    SArbre* n = N({.categorie = 151, .modes = 1});
    ASSERT_FALSE(SatisfaitCondition1(n, 2580));
    ASSERT_TRUE(SatisfaitCondition1(n, 2571));
    SCoocs s(Dico(tas, entrees, 0), &tas);
    ASSERT_EQ(s.DonnePossibles(), 7u);
    EXPECT_EQ(s.FiltrePossiblesParTrait(n), 0x7);
    EXPECT_EQ(s.DonnePossibles(), 6u);
    // The same through the first state of a leaf.
    SArbre* feuille = N({.categorie = 151, .modes = 1});
    feuille->MetsCoocs(new (&tas) SCoocs(Dico(tas, entrees, 0), &tas));
    InitialiseCoocsFeuille(feuille);
    EXPECT_EQ(feuille->DonneCoocs()->DonnePossibles(), 6u);
}

}  // namespace
