// The preposition «à» typed for the auxiliary «a» on fixture trees: the two
// messages at the root and what silences them, the weights of a participle
// under the root, and the search of the prepositional complement.

#include "engine/rules/ConfusionAPreposition.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/LienFinalEssai.h"

namespace {

using tetes_essai::Tete;

// Both messages carry the same detection number, 120, so the tests below compare the whole text to
// know which one was given. The suffix on the last piece is enough, because adjacent literals are
// joined before a literal operator is applied.
const std::string kPremierMessage =
    "Vérifiez s’il est requis ici d’utiliser la préposition «à» ou d’utiliser «a» (verbe «avoir», sans accent "
    "grave)."_mr;
// The control bytes, \x07\x01 included, are compared as they stand: the text read back from the
// word is expected with its markup and its placeholder unexpanded.
const std::string kSecondMessage =
    "Assurez-vous que la préposition \vGà\vg n’est pas ici une erreur pour l’auxiliaire \vGa\vg (du verbe "
    "«avoir»). Si c’est le cas, l’infinitif qui suit (\x07\x01) devrait de plus s’écrire au participe passé "
    "(«-é»)."_mr;

// A case builds a tree with Phrase, alters what it wants to test, then runs the check on it
// through Racine. The outcome is read from the weight of the root and from the detections on monA.
// Each call of Phrase replaces monA and monInfinitif, so assertions on them must come before the
// next tree is built.
class ConfusionAPreposition : public LienFinalEssai {
protected:
    // «Pierre à mangé.» as a proper noun (or the nominal given) whose
    // complement of function 85 is an infinitive group 420 introduced by
    // «à», closed by the final mark (of trait 1232 when `exclamation`).
    SArbre* Phrase(Tete nom = {.categorie = 68, .nombre = 1, .forme = "Pierre"}, bool exclamation = false)
    {
        SArbre* n = L(nom);
        monA = L({.categorie = 5, .debut = 1, .forme = "à"});
        monInfinitif = L({.categorie = 151, .debut = 2, .modes = 16, .categorieArbre = 420, .forme = "manger"});
        // The participle reading sits beside the infinitive one, on the same word. Both messages
        // are silenced in a later test by taking this reading away.
        Autre(monInfinitif, {.categorie = 205, .debut = 2});
        Avec(monInfinitif, monA, 224, 1);
        Avec(n,
             L({.categorie = 190,
                .traits = exclamation ? std::vector<TraitLexie>{T(1232)} : std::vector<TraitLexie>{},
                .debut = 3,
                .forme = exclamation ? "!" : "."}),
             219, 2);
        Avec(n, monInfinitif, 85, 2);
        return n;
    }
    // The frame has no parent, which makes n the root. The result is true whether or not something
    // is reported, so a case must also look at the weight or the detections.
    bool Racine(SArbre* n) { return VerifieConfusionAPreposition(Cadre(nullptr, n)); }
    SArbre* monA = nullptr;
    SArbre* monInfinitif = nullptr;
};

TEST_F(ConfusionAPreposition, ADoubtfulIntroducerGetsTheFirstMessageNeverTheSecond)
{
    SArbre* n = Phrase();
    // This level is the only difference from the tree of the next test. With it the root goes from
    // 128 to 76 and gets the first message; without it the root goes to 38 and gets the second.
    monA->DonneNoyau()->MetsNiveau(2);
    EXPECT_TRUE(Racine(n));
    EXPECT_EQ(n->DonnePoids(), 76);
    // A list of exactly one number also proves that the second message was not added after the
    // first.
    EXPECT_EQ(Numeros(monA), (std::vector<int>{120}));
    EXPECT_EQ(Texte(monA), kPremierMessage);
    const typDetection* d = detections_essai::PremiereDetection(monA->DonneNoyau(), 1);
    // A fatal assertion, since the lines below dereference d.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 12);
    EXPECT_EQ(d->maGravite, 0);
    EXPECT_EQ(d->maCategorie, 227);
}

TEST_F(ConfusionAPreposition, AnInfinitiveAfterAFaceValueAGetsTheSecondMessage)
{
    SArbre* n = Phrase();
    EXPECT_TRUE(Racine(n));
    EXPECT_EQ(n->DonnePoids(), 38);
    EXPECT_EQ(Numeros(monA), (std::vector<int>{120}));
    EXPECT_EQ(Texte(monA), kSecondMessage);

    // The final «!» and a nominal 322 of secondary category 511: the message
    // without the weight.
    SArbre* v = Phrase({.categorie = 45, .nombre = 1, .categorieArbre = 322}, true);
    AccesChampsNoeud::Anterieure(v, 511);
    EXPECT_TRUE(Racine(v));
    EXPECT_EQ(v->DonnePoids(), 128);
    EXPECT_EQ(Numeros(monA), (std::vector<int>{120}));
    // Only one of the two: lowered.
    SArbre* point = Phrase({.categorie = 45, .nombre = 1, .categorieArbre = 322});
    AccesChampsNoeud::Anterieure(point, 511);
    EXPECT_TRUE(Racine(point));
    EXPECT_EQ(point->DonnePoids(), 38);
}

TEST_F(ConfusionAPreposition, WhatSilencesBothMessages)
{
    enum Cas { kDeterminantPluriel, kNominalPluriel, kSansParticipe, kPasUnGroupe420, kNomCommun };
    const struct {
        const char* quoi;
        Cas cas;
    } cas[] = {
        {"a plural determiner before the nominal", kDeterminantPluriel},
        {"a plural nominal", kNominalPluriel},
        {"no participle reading of the infinitive", kSansParticipe},
        {"a complement that is no group 420", kPasUnGroupe420},
        {"a common noun at the root", kNomCommun},
    };
    // Each case starts from a fresh tree that would otherwise get the second message and breaks
    // one condition, so a silent result can only come from that condition.
    for (const auto& c : cas) {
        SArbre* n = c.cas == kNomCommun ? Phrase({.categorie = 45, .nombre = 1}) : Phrase();
        switch (c.cas) {
            case kDeterminantPluriel: Avec(n, L({.categorie = 110, .nombre = 2}), 110, 1); break;
            case kNominalPluriel: static_cast<MotMasques*>(n->DonneNoyau())->nombre = 2; break;
            // With the count at zero, the category 205 reading added by Phrase is no longer seen,
            // though the infinitive itself is unchanged.
            case kSansParticipe: static_cast<MotAutresLectures*>(monInfinitif->DonneNoyau())->nbAutres = 0; break;
            case kPasUnGroupe420: monInfinitif->MetsCategorie(421); break;
            // Nothing to alter here: the common noun was already given to Phrase when the tree was
            // built.
            case kNomCommun: break;
        }
        EXPECT_TRUE(Racine(n)) << c.quoi;
        EXPECT_EQ(n->DonnePoids(), 128) << c.quoi;
        EXPECT_TRUE(Numeros(monA).empty()) << c.quoi;
    }
    // Without an introducer of function 224.
    SArbre* n = L({.categorie = 68, .nombre = 1});
    // A local infinitive, because monA and monInfinitif still belong to the last case of the loop.
    // With no introducer to carry a detection, only the weight is checked.
    SArbre* infinitif = L({.categorie = 151, .debut = 2, .modes = 16, .categorieArbre = 420});
    Autre(infinitif, {.categorie = 205, .debut = 2});
    Avec(n, infinitif, 85, 2);
    EXPECT_TRUE(Racine(n));
    EXPECT_EQ(n->DonnePoids(), 128);
}

TEST_F(ConfusionAPreposition, AParticipleUnderTheRootThatMayBeAFiniteVerbIsLowered)
{
    const struct {
        const char* quoi;
        uint16_t categorieParent;
        bool determine;
        int poids;
    } cas[] = {
        {"under a noun", 45, false, 115},
        {"under a proper noun", 68, false, 68},
        {"determined", 45, true, 86},
    };
    for (const auto& c : cas) {
        SArbre* k = L({.categorie = c.categorieParent});
        Avec(k, L({.categorie = 190, .debut = 3, .forme = "."}), 219, 2);
        SArbre* n = L({.categorie = 208, .debut = 1});
        Autre(n, {.categorie = 151, .debut = 1, .modes = 1});
        if (c.determine) AccesChampsNoeud::Determine(n);
        // The participle is not attached to k as a child; the chain of frames alone makes it a
        // dependent of function 137.
        EXPECT_TRUE(VerifieConfusionAPreposition(Cadre(Cadre(nullptr, k), n, 137))) << c.quoi;
        // The weight that drops is that of the parent k, not of the participle. Under the same
        // noun, a determined participle costs more: 86 instead of 115.
        EXPECT_EQ(k->DonnePoids(), c.poids) << c.quoi;
    }
    // Another function, a participle without a finite reading, or mark 21:
    // untouched.
    SArbre* k = L({.categorie = 45});
    SArbre* n = L({.categorie = 208, .debut = 1});
    Autre(n, {.categorie = 151, .debut = 1, .modes = 16});
    EXPECT_TRUE(VerifieConfusionAPreposition(Cadre(Cadre(nullptr, k), n, 137)));
    SArbre* fini = L({.categorie = 208, .debut = 1, .marques = uint64_t{1} << 21});
    Autre(fini, {.categorie = 151, .debut = 1, .modes = 2});
    EXPECT_TRUE(VerifieConfusionAPreposition(Cadre(Cadre(nullptr, k), fini, 137)));
    SArbre* autre = L({.categorie = 208, .debut = 1});
    Autre(autre, {.categorie = 151, .debut = 1, .modes = 1});
    EXPECT_TRUE(VerifieConfusionAPreposition(Cadre(Cadre(nullptr, k), autre, 138)));
    EXPECT_EQ(k->DonnePoids(), 128);
}

TEST_F(ConfusionAPreposition, TheComplementSearchEndsOnALongChain)
{
    // Forty complements of function 85, the last introduced.
    SArbre* racine = L({.categorie = 68});
    // x moves down to the node just added, so the complements are nested forty deep and not set
    // side by side.
    SArbre* x = racine;
    std::vector<SArbre*> chaine;
    for (int i = 1; i <= 40; ++i) {
        SArbre* c = L({.categorie = 45, .debut = i});
        Avec(x, c, 85, 2);
        chaine.push_back(c);
        x = c;
    }
    SArbre* p = nullptr;
    SArbre* c = nullptr;
    DonneComplementPrepositionnel(racine, &p, &c);
    // No node of the chain has an introducer yet, so the search must reach the bottom and stop
    // with nothing found.
    EXPECT_EQ(p, nullptr);
    SArbre* a = L({.categorie = 5, .debut = 40});
    // The introducer goes on a complement of function 87 hung under the last 85, so the search has
    // to pass from one function to the other. It returns that inner complement, not the node of
    // function 85 above it.
    Avec(chaine.back(), L({.categorie = 45, .debut = 41}), 87, 2);
    Avec(chaine.back()->DonneFilsDroitDeFonction(87), a, 224, 1);
    DonneComplementPrepositionnel(racine, &p, &c);
    EXPECT_EQ(p, a);
    EXPECT_EQ(c, chaine.back()->DonneFilsDroitDeFonction(87));

    // A marked complement 85 is passed over for the 87 beside it.
    SArbre* n = L({.categorie = 68});
    SArbre* r = L({.categorie = 45, .debut = 2});
    Avec(r, L({.categorie = 5, .debut = 1}), 224, 1);
    SArbre* s = L({.categorie = 45, .debut = 4});
    SArbre* a87 = L({.categorie = 5, .debut = 3});
    Avec(s, a87, 224, 1);
    Avec(n, s, 87, 2);
    // Attached last on purpose: a new child goes to the front of the entries, so entry 0, marked
    // on the next line, is this complement 85. Swapping the two attachments would mark the 87
    // instead.
    Avec(n, r, 85, 2);
    const_cast<typFils*>(n->DonneEntrees())[0].mesDrapeaux |= typFils::kMarque;
    DonneComplementPrepositionnel(n, &p, &c);
    // Both complements have an introducer, so the mark alone explains why s is chosen over r.
    EXPECT_EQ(c, s);
    EXPECT_EQ(p, a87);
}

TEST_F(ConfusionAPreposition, OnlyTheDeterminersThePrepositionContractsWithAreAccepted)
{
    // The lower-case form is tested, as the lexical stage records it.
    for (const char* forme : {"le", "les"})
        EXPECT_TRUE(DeterminantAccepte(L({.categorie = 53, .debut = 2, .forme = forme}))) << forme;
    // «leur» and «lest» begin with the accepted «le» and «les», so a comparison by prefix would
    // fail here. The category is 53 throughout, which leaves the form to decide.
    for (const char* forme : {"la", "l'", "un", "des", "leur", "lest"})
        EXPECT_FALSE(DeterminantAccepte(L({.categorie = 53, .debut = 2, .forme = forme}))) << forme;
    EXPECT_FALSE(DeterminantAccepte(nullptr));
}

TEST_F(ConfusionAPreposition, TheWordAndNodeTests)
{
    bool v = false;
    EXPECT_TRUE(EstNomPropreOuNominal511(L({.categorie = 68}), &v));
    EXPECT_TRUE(EstNomPropreOuNominal511(L({.categorie = 129}), &v));
    EXPECT_TRUE(EstNomPropreOuNominal511(L({.categorie = 45, .categorieArbre = 511}), &v));
    // The three nodes above are accepted without raising the flag; it is raised only further down,
    // when a nominal 322 is accepted for its secondary category.
    EXPECT_FALSE(v);
    EXPECT_FALSE(EstNomPropreOuNominal511(L({.categorie = 45}), &v));
    SArbre* n322 = L({.categorie = 45, .categorieArbre = 322});
    EXPECT_FALSE(EstNomPropreOuNominal511(n322, &v));
    // The same node is refused before this line and accepted after it, so the secondary category
    // makes the difference.
    AccesChampsNoeud::Anterieure(n322, 511);
    EXPECT_TRUE(EstNomPropreOuNominal511(n322, &v));
    EXPECT_TRUE(v);
    EXPECT_TRUE(ANomPropreOuNominal511A(n322));

    EXPECT_TRUE(NEstPasPluriel(nullptr, L({.nombre = 1})));
    // The number is a mask, 1 for singular and 2 for plural. A value of 3 allows both, and the
    // plural bit is enough for a refusal.
    EXPECT_FALSE(NEstPasPluriel(nullptr, L({.nombre = 3})));
    // The first argument is the determiner and may be null, as above. When it is plural, it
    // decides even if the nominal is singular.
    EXPECT_FALSE(NEstPasPluriel(L({.nombre = 2}), L({.nombre = 1})));

    EXPECT_TRUE(MotEstVerbeATrait2681Seul(L({.categorie = 151, .traits = {T(2681)}})->DonneNoyau(), nullptr));
    // Trait 2683 beside 2681 cancels the match, and the next line shows that the trait counts only
    // on a word of category 151.
    EXPECT_FALSE(MotEstVerbeATrait2681Seul(L({.categorie = 151, .traits = {T(2681), T(2683)}})->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstVerbeATrait2681Seul(L({.categorie = 45, .traits = {T(2681)}})->DonneNoyau(), nullptr));
    EXPECT_TRUE(MotEstInterjectionTrait2539(L({.categorie = 1, .traits = {T(2539)}})->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotEstInterjectionTrait2539(L({.categorie = 1})->DonneNoyau(), nullptr));
}

}  // namespace
