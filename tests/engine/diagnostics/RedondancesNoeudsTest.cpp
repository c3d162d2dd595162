// The redundancies and pleonasms of the node rules on fixture trees:
// «actuellement en cours (de)» attached to the word or to the verb, two
// synonymous expressions, a meaning implicit in the word, «à un certain
// moment donné» in immediate succession, and the three fixed pleonasms
// through the pleonasm remark that the neutral rules raise themselves.

#include "engine/diagnostics/RedondancesNoeuds.h"

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/typLien.h"
#include "tests/engine/diagnostics/ConstructionsEssai.h"

namespace {

using constructions_essai::AvecReglages;

// Builds a trait from its code alone; the three other members are the same constants each time, so
// two traits made here differ only by that code.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// Adds no state of its own: the helpers return new trees for the running test, and the token
// numbers they are given decide which words are neighbours.
class RedondancesNoeuds : public ConstructionsEssai {
protected:
    // «en cours (de)»: «cours» (lexeme 566) after «en», or a group
    // introduced by lexeme 634.
    SArbre* EnCours(int debut, bool parIntroducteur = false)
    {
        // Takes two tokens: the introducer at `debut` and the noun right after it, so EnCours(3)
        // fills 3 and 4. The noun is the head that is returned, and it is what callers attach to
        // the word or the verb.
        SArbre* cours = V({.categorie = 45, .lexie = 566, .debut = debut + 1, .categorieArbre = 437});
        return Avec(cours, V({.categorie = 4, .lexie = parIntroducteur ? 634 : 166, .debut = debut}), 223);
    }
    SArbre* Actuellement(int debut)
    {
        return V({.categorie = 35, .lexie = 380, .debut = debut, .forme = "actuellement"});
    }
    // Type, number and category are fixed because the redundancy remarks share them; only gravity,
    // text and reference count change from rule to rule.
    static void VerifieRedondance(const modes_essai::Vue& v, int gravite, const std::string& message, int references)
    {
        EXPECT_EQ(v.type, 12);
        EXPECT_EQ(v.gravite, gravite);
        EXPECT_EQ(v.numero, 501);
        EXPECT_EQ(v.categorie, 298);
        EXPECT_EQ(v.message, message);
        // In these tests the count equals the number of \x07 marks in the message: two for «en
        // cours», four for the pleonasms, none where the text quotes its words literally.
        EXPECT_EQ(v.references, references);
    }
};

TEST_F(RedondancesNoeuds, EnCoursAttachedToTheWordOrToTheVerb)
{
    // A hexadecimal escape swallows every hex digit that follows it, so the marks here are
    // followed by a space or punctuation. A letter from a to f placed directly after \x4C would
    // change the character.
    const std::string message =
        "Le sens \x07\x4C est inclus dans la définition de \vGen cours (de)\vg, ce qui rend cette expression "
        "redondante. Supprimez \x07\x01, ou remplacez \vGen cours (de)\vg par une autre expression."_mr;
    // «Il est actuellement en cours de rénovation.»: the pair attached to
    // each other.
    for (bool parIntroducteur : {false, true}) {
        // New nodes on each pass, so that a detection raised for one introducer is not counted
        // again for the other.
        SArbre* actuellement = Actuellement(2);
        Avec(actuellement, EnCours(3, parIntroducteur), 123, 2);
        VerifieRedondanceEnCoursDe(actuellement);
        VerifieRedondance(Seule(actuellement), 2, message, 2);
    }
    // Both children of the verb.
    SArbre* est = V({.categorie = 151, .lexie = 185, .debut = 1, .modes = 1, .temps = 1});
    SArbre* actuellement = Actuellement(2);
    // The group at tokens 3 and 4 is attached before the adverb at 2, because entries go in at the
    // front and the children must end up in sentence order.
    Avec(est, EnCours(3), 57, 2);
    Avec(est, actuellement, 59, 2);
    VerifieRedondanceEnCoursDe(est);
    VerifieRedondance(Seule(actuellement), 2, message, 2);
    // The remark belongs to the adverb, the word to delete, even when the check is called on the
    // verb.
    EXPECT_TRUE(Detections(est).empty());
}

TEST_F(RedondancesNoeuds, EnCoursNeedsBothWords)
{
    // A verb with «actuellement» and no «en cours» group; a group that
    // «en» does not introduce; a word that is not a verb.
    SArbre* est = V({.categorie = 151, .lexie = 185, .debut = 1});
    SArbre* actuellement = Actuellement(2);
    // Same lexeme 566 as in the detected case, but with tree category 391 and no child of function
    // 223, so nothing introduces it.
    Avec(est, V({.categorie = 45, .lexie = 566, .debut = 3, .categorieArbre = 391}), 57, 2);
    Avec(est, actuellement, 59, 2);
    VerifieRedondanceEnCoursDe(est);
    EXPECT_TRUE(Detections(actuellement).empty());

    // The children and functions 57 and 59 are those of the detected case; only the head's
    // category changes, 45 instead of 151.
    SArbre* nom = V({.categorie = 45, .debut = 1});
    SArbre* autre = Actuellement(2);
    Avec(nom, EnCours(3), 57, 2);
    Avec(nom, autre, 59, 2);
    VerifieRedondanceEnCoursDe(nom);
    EXPECT_TRUE(Detections(autre).empty());

    SArbre* seul = Actuellement(2);
    Avec(seul, EnCours(3), 57, 2);  // not the function of «en cours» on the word
    VerifieRedondanceEnCoursDe(seul);
    EXPECT_TRUE(Detections(seul).empty());
    // There is nothing to expect here: the call passes if it returns on a null node without
    // crashing.
    VerifieRedondanceEnCoursDe(nullptr);
}

TEST_F(RedondancesNoeuds, TwoRedundantExpressions)
{
    for (uint16_t categorie : {uint16_t{73}, uint16_t{45}}) {
        SArbre* verbe = V({.categorie = 151, .debut = 1});
        SArbre* x = V({.categorie = categorie, .lexie = 984, .debut = 3});
        Avec(x, V({.categorie = 53, .traits = {T(1066)}, .debut = 2}), 110);
        // The second expression sits at tokens 5 and 6, after the first at 2 and 3, and it is the
        // one that receives the remark.
        SArbre* y = Reel(V({.categorie = 45, .lexie = 1119, .debut = 6, .categorieArbre = 437}),
                         V({.categorie = 4, .lexie = 166, .debut = 5}), 223);
        Avec(verbe, y, 57, 2);
        Avec(verbe, x, 139, 2);
        VerifieExpressionsRedondantes(verbe);
        if (categorie == 45) {
            // A noun group needs the analyser's test of its other reading,
            // which is not written: nothing.
            EXPECT_TRUE(Detections(y).empty());
            continue;
        }
        VerifieRedondance(Seule(y), 2,
                          "Les expressions \x07\x07 et \x07\x07 sont redondantes. Supprimez l’une des deux."_mr, 2);
    }
}

TEST_F(RedondancesNoeuds, MeaningImplicitInTheWord)
{
    // 981 lies between two lexemes that raise the remark and must stay silent, so the rule cannot
    // be written as a range from 980 to 983.
    for (int lexie : {980, 983, 981}) {
        SArbre* n = V({.categorie = 45, .debut = 1, .categorieArbre = 437});
        SArbre* r = V({.categorie = 51, .lexie = lexie, .debut = 2});
        Avec(n, r, 137, 2);
        Avec(n, V({.categorie = 4, .lexie = 420, .debut = 0}), 223);
        VerifieSensImplicite(n);
        if (lexie == 981) {
            EXPECT_TRUE(Detections(r).empty());
            continue;
        }
        VerifieRedondance(
            Seule(r), 2,
            "Le sens de \x07\x4C est implicite dans la définition \x07\x4C, ce qui rend cette formulation "
            "redondante. Supprimez \x07\x01, ou remplacez \x07\x01 par un autre mot."_mr,
            4);
    }
}

TEST_F(RedondancesNoeuds, CertainMomentDonneInImmediateSuccession)
{
    struct Cas {
        int un, certain, moment, donne;
        bool attendu;
    };
    // The first case has four consecutive tokens. Each of the others opens one gap: before
    // «moment» (2 then 4), before «certain» (0 then 2), before «donné» (3 then 5).
    for (const Cas& c :
         {Cas{1, 2, 3, 4, true}, Cas{1, 2, 4, 5, false}, Cas{0, 2, 3, 4, false}, Cas{1, 2, 3, 5, false}}) {
        // «à un certain moment donné»
        SArbre* moment = V({.categorie = 45, .lexie = 842, .debut = c.moment, .categorieArbre = 391});
        SArbre* donne = V({.categorie = 208, .lexie = 619, .debut = c.donne});
        Avec(moment, donne, 137, 2);
        Avec(moment, V({.categorie = 51, .lexie = 507, .debut = c.certain}), 138);
        Avec(moment, V({.categorie = 69, .traits = {T(1064)}, .debut = c.un, .genre = 1, .nombre = 1}), 110);
        // This check takes the link, not the node, so the head is wrapped in one of function 57
        // without a parent.
        const typLien lien{nullptr, moment, 57, 0};
        VerifieCertainMomentDonne(&lien);
        if (!c.attendu) {
            // The four positions are printed on failure because the loop sets no trace to tell the
            // cases apart.
            EXPECT_TRUE(Detections(donne).empty()) << c.un << c.certain << c.moment << c.donne;
            continue;
        }
        VerifieRedondance(Seule(donne), 1,
                          "Dans l’expression \vGà un certain moment donné\vg, les mots \vGcertain\vg et \vGdonné\vg "
                          "font double emploi. Écrivez plutôt \vGà un certain moment\vg ou \vGà un moment donné\vg."_mr,
                          0);
    }
    VerifieCertainMomentDonne(nullptr);
}

TEST_F(RedondancesNoeuds, FixedPleonasmsThroughThePleonasmRemark)
{
    const std::string message =
        "Le sens \x07\x4C est implicite dans la définition du mot \x07\x02, ce qui rend cette formulation redondante. "
        "Supprimez \x07\x0C, ou remplacez \x07\x01 par un autre mot."_mr;
    {
        SArbre* n = V({.categorie = 151, .lexie = 528, .debut = 1});
        SArbre* c = V({.categorie = 35, .lexie = 572, .debut = 2});
        Avec(n, c, 59, 2);
        VerifiePleonasmeLexie528(n);
        VerifieRedondance(Seule(c), 2, message, 4);
        EXPECT_TRUE(Detections(n).empty());
    }
    // The function 97 child counts only without a function 69 child.
    struct Cas {
        // -1 means no child of function 69 and 0 no child of function 97, which is why the two are
        // tested differently below.
        int lexie69, lexie97;
        int attendu;  // 69, 97 or 0
    };
    // The last case is the one that shows the priority: 402 raises the remark when alone, but a
    // child of function 69 silences it even though its own lexeme, 100, raises nothing.
    for (const Cas& c : {Cas{396, 0, 69}, Cas{-1, 402, 97}, Cas{-1, 618, 97}, Cas{100, 402, 0}}) {
        SArbre* verbe = V({.categorie = 151, .debut = 3});
        SArbre* a = V({.categorie = 157, .debut = 0, .categorieArbre = 153});
        SArbre* b69 = c.lexie69 >= 0 ? V({.categorie = 35, .lexie = c.lexie69, .debut = 1}) : nullptr;
        SArbre* b97 = c.lexie97 > 0 ? V({.categorie = 35, .lexie = c.lexie97, .debut = 2}) : nullptr;
        // Attached from token 2 down to token 0, again so that the front insertion leaves them in
        // sentence order.
        if (b97 != nullptr) Avec(verbe, b97, 97);
        if (b69 != nullptr) Avec(verbe, b69, 69);
        Avec(verbe, a, 95);
        VerifiePleonasmeGroupe153(verbe);
        // Stays null when neither child should be remarked; the loop skips absent children first,
        // so a null here matches none of them and both are checked for silence.
        SArbre* attendu = c.attendu == 69 ? b69 : c.attendu == 97 ? b97 : nullptr;
        for (SArbre* b : {b69, b97}) {
            if (b == nullptr) continue;
            if (b == attendu)
                VerifieRedondance(Seule(b), 2, message, 4);
            else
                EXPECT_TRUE(Detections(b).empty()) << c.lexie69 << " " << c.lexie97;
        }
    }
    // Trait 1008 on the child is the only difference between the two passes, so it alone decides
    // the remark.
    for (bool trait : {true, false}) {
        SArbre* n = V({.categorie = 167, .debut = 1});
        SArbre* c = V({.categorie = 45,
                       .traits = trait ? std::vector<TraitLexie>{T(1008)} : std::vector<TraitLexie>{},
                       .debut = 2});
        Avec(n, c, 28, 2);
        VerifiePleonasmeCategorie167(n);
        if (trait)
            VerifieRedondance(Seule(c), 2, message, 4);
        else
            EXPECT_TRUE(Detections(c).empty());
    }
}

TEST_F(RedondancesNoeuds, NeutralPleonasmRemarkOnlyForItsOwnArguments)
{
    ServicesReglesPhrase& services = DonneServicesReglesPhrase();
    struct Cas {
        int certitude;
        bool a, b;
    };
    // Each case departs by one argument from the combination 2, true, false: a lower certainty,
    // the first flag off, or the second flag on.
    for (const Cas& c : {Cas{1, true, false}, Cas{2, false, false}, Cas{2, true, true}}) {
        SArbre* y = F(35, 2);
        services.SignalePleonasme(F(151, 1), y, c.certitude, c.a, c.b);
        EXPECT_TRUE(Detections(y).empty());
    }
    // The null calls use that very combination, so the arguments refused above cannot be what
    // stops them.
    services.SignalePleonasme(nullptr, F(35), 2, true, false);
    services.SignalePleonasme(F(35), nullptr, 2, true, false);
}

}  // namespace
