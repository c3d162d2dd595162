// The conventions of letters on fixture lines at the root of a sentence:
// the salutation («Cher Monsieur Durand,», «Monsieur Durand,») and the
// heading lines without a final comma («M. Durand», «monsieur Durand»),
// «À qui de droit», and the formula of feeling; each remark, the node it
// goes to, and the silences.

#include "engine/diagnostics/FormulesLettres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace {

using tetes_essai::Tete;

class FormulesLettres : public ModesEssai {
protected:
    FormulesLettres() : avant(DonneCandidatCourant()->nbJetons) {}
    ~FormulesLettres() override { DonneCandidatCourant()->nbJetons = avant; }

    struct Ligne {
        SArbre* racine;
        SArbre* cher;
        SArbre* nom;
        SArbre* virgule;
    };
    // [«Cher»] «Monsieur» (written `titre`, abbreviated with trait 337)
    // «Durand» [«,»], one token each.
    Ligne Appel(bool cher, const char* titre, bool abrege, bool virgule)
    {
        int j = 0;
        Ligne l{};
        if (cher) l.cher = N({.categorie = 51, .lexie = 515, .debut = j++, .forme = "Cher"});
        std::vector<TraitLexie> traits = {{.monCode = 1177}, {.monCode = 1127}};
        if (abrege) traits.push_back({.monCode = 337});
        SArbre* n = N({.categorie = 45, .traits = traits, .debut = j++, .forme = titre});
        l.nom = N({.categorie = 68, .debut = j++, .forme = "Durand"});
        if (l.cher != nullptr) n = Reel(n, l.cher, 138);
        n = Reel(n, l.nom, 193);
        if (virgule) {
            l.virgule = N({.categorie = 184, .debut = j++, .forme = ","});
            n = Reel(n, l.virgule, 294);
        }
        DonneCandidatCourant()->nbJetons = j;
        l.racine = n;
        return l;
    }
    const int32_t avant;
};

// «Cher Monsieur Durand,»: K4 on the qualifier, K5 on the name without the
// note, no comma remark; «Monsieur Durand,»: K1 on the comma and K5 with
// the note.
TEST_F(FormulesLettres, TheSalutationLine)
{
    const Ligne cher = Appel(true, "Monsieur", false, true);
    VerifieLigneDeLettre(cher.racine, 0);
    auto v = Detections(cher.cher);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].gravite, 1);
    EXPECT_EQ(v[0].numero, 370);
    EXPECT_EQ(v[0].categorie, 684);
    v = Detections(cher.nom);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 368);
    EXPECT_EQ(v[0].message,
              "Dans l’appel d’une lettre, on ne mentionne pas le nom de la personne à qui on écrit, mais "
              "uniquement son titre de civilité (ex.: on écrit \vGCher Monsieur\vg plutôt que \vGCher "
              "Monsieur Durand\vg). "_mr);
    EXPECT_TRUE(Detections(cher.virgule).empty());

    const Ligne seul = Appel(false, "Monsieur", false, true);
    VerifieLigneDeLettre(seul.racine, 0);
    v = Detections(seul.virgule);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 63);
    EXPECT_EQ(v[0].gravite, 0);
    EXPECT_EQ(v[0].numero, 371);
    EXPECT_EQ(v[0].categorie, 680);
    v = Detections(seul.nom);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].message,
              "Dans l’appel d’une lettre, on ne mentionne pas le nom de la personne à qui on écrit, mais "
              "uniquement son titre de civilité (ex.: on écrit \vGMonsieur\vg plutôt que \vGMonsieur "
              "Durand\vg). Note.- Si cette ligne n’est pas un appel de lettre, mais fait plutôt partie de "
              "la vedette, il est alors correct d’écrire au long le nom du destinataire."_mr);
    // Not at the root: nothing.
    const Ligne dessous = Appel(false, "Monsieur", false, true);
    VerifieLigneDeLettre(dessous.racine, 45);
    EXPECT_TRUE(Detections(dessous.nom).empty());
}

// Without a final comma the line is a heading: «M. Durand» (abbreviated)
// gets K3, «monsieur Durand» the capital asked with K7.
TEST_F(FormulesLettres, TheHeadingLines)
{
    const Ligne abrege = Appel(false, "M.", true, false);
    VerifieLigneDeLettre(abrege.racine, 0);
    auto v = Detections(abrege.racine);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 383);
    EXPECT_EQ(v[0].categorie, 680);
    EXPECT_TRUE(Detections(abrege.nom).empty());

    const Ligne minuscule = Appel(false, "monsieur", false, false);
    Mot* titre = minuscule.racine->DonneNoyau();
    VerifieLigneDeLettre(minuscule.racine, 0);
    v = Detections(minuscule.racine);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 348);
    EXPECT_EQ(v[0].message, "Dans la vedette de la lettre, \x07\x01 doit s’écrire avec une majuscule."_mr);
    EXPECT_TRUE(titre->AMajusculeInitiale());
}

// «À qui de droit» at the root only.
TEST_F(FormulesLettres, AQuiDeDroit)
{
    const auto ligne = [&] {
        return Avec(N({.categorie = 45, .lexie = 1020, .debut = 1, .categorieArbre = 391}), N({.categorie = 5}), 224,
                    1);
    };
    SArbre* racine = ligne();
    VerifieAQuiDeDroit(racine, 0);
    const auto v = Detections(racine);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].numero, 101);
    EXPECT_EQ(v[0].categorie, 290);
    SArbre* dessous = ligne();
    VerifieAQuiDeDroit(dessous, 74);
    EXPECT_TRUE(Detections(dessous).empty());
}

// «l’expression de mes salutations» without a noun of feeling: the formula
// named twice in the remark on the complement.
TEST_F(FormulesLettres, TheFormulaOfFeeling)
{
    SArbre* mes = N({.categorie = 53, .traits = {{.monCode = 1072}}, .debut = 2, .nombre = 2});
    SArbre* r =
        Avec(N({.categorie = 45, .traits = {{.monCode = 1126}, {.monCode = 1115}}, .debut = 3, .categorieArbre = 407}),
             mes, 110, 1);
    SArbre* expression = Avec(N({.categorie = 45, .lexie = 666}), r, 85, 2);
    VerifieFormuleDeSentiment(expression);
    const auto v = Detections(r);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 43);
    EXPECT_EQ(v[0].categorie, 687);
    EXPECT_EQ(v[0].message,
              "Dans la correspondance, la formule \vGl’expression de\vg doit être suivie d’un nom désignant "
              "un sentiment. Il est préférable d’écrire, par exemple, \vGl’expression de\vg\vG mes "
              "sentiments distingués\vg."_mr);
}

// «le M. Durand» in running text: the abbreviated title (trait 1370) with a
// determiner replaced by its long form, which carries L1; followed by the
// name (function 193), without a determiner, or without a long form in the
// lexicon: nothing.
TEST_F(FormulesLettres, AnAbbreviatedTitleInTheText)
{
    struct Cas {
        const char* quoi;
        bool determinant, nom, trouvee;
        bool signale;
    } cas[] = {
        {"le M.", true, false, true, true},
        {"le M. Durand", true, true, true, false},
        {"M. alone", false, false, true, false},
        {"no long form", true, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* m = N<modes_essai::MotAbrege>(
            {.categorie = 45, .traits = {{.monCode = 337}, {.monCode = 1370}}, .debut = 1, .forme = "M."});
        Mot* abrege = m->DonneNoyau();
        Mot* longue = N({.categorie = 45, .traits = {{.monCode = 1370}}, .forme = "monsieur"})->DonneNoyau();
        if (c.trouvee) static_cast<modes_essai::MotAbrege*>(abrege)->longue = longue;
        SArbre* n = m;
        if (c.nom) n = Reel(n, N({.categorie = 68, .debut = 2, .forme = "Durand"}), 193);
        if (c.determinant) n = Reel(n, N({.categorie = 53, .debut = 0, .forme = "le"}), 110);
        VerifieAbreviationDansLeTexte(n);
        if (!c.signale) {
            EXPECT_EQ(n->DonneNoyau(), abrege);
            EXPECT_TRUE(Detections(abrege).empty());
            continue;
        }
        ASSERT_EQ(n->DonneNoyau(), longue);
        const auto v = Detections(longue);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 26);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 313);
        EXPECT_EQ(v[0].categorie, 170);
    }
}

// «Il me fait un grand plaisir de venir»: the remark on «fait»; without the
// pronoun of function 77, or with «le» for «un»: nothing.
TEST_F(FormulesLettres, IlMeFaitUnGrandPlaisirDe)
{
    struct Cas {
        const char* quoi;
        bool me;
        uint16_t traitDeterminant;
        bool signale;
    } cas[] = {
        {"il me fait un grand plaisir de", true, 1064, true},
        {"il fait un grand plaisir de", false, 1064, false},
        {"il me fait le grand plaisir de", true, 1066, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* plaisir = N({.categorie = 45, .lexie = 957, .debut = 5, .forme = "plaisir"});
        Avec(plaisir, N({.categorie = 5, .debut = 6, .categorieArbre = 424, .forme = "de"}), 87, 2);
        Avec(plaisir, N({.categorie = 51, .debut = 4, .forme = "grand"}), 138, 1);
        Avec(plaisir,
             N({.categorie = 53, .traits = {{.monCode = c.traitDeterminant}}, .debut = 3, .nombre = 1, .forme = "un"}),
             110, 1);
        SArbre* fait = N({.categorie = 151, .lexie = 189, .debut = 2, .forme = "fait"});
        Avec(fait, plaisir, 74, 2);
        if (c.me) Avec(fait, N({.categorie = 108, .debut = 1, .forme = "me"}), 77, 1);
        Avec(fait, N({.categorie = 108, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1, .forme = "il"}), 270, 1);
        VerifieFormuleGrandPlaisir(fait);
        const auto v = Detections(fait);
        if (!c.signale) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 43);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 100);
        EXPECT_EQ(v[0].categorie, 685);
        EXPECT_EQ(v[0].references, 0);
    }
    VerifieFormuleGrandPlaisir(nullptr);
}

}  // namespace
