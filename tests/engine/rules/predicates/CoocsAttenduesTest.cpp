// A verb's cooccurrence expectations on fixture verbs: the set's relation
// queries, whether a missing complement is worth a message, the waivers of
// the direct object and the falloir check.

#include "engine/rules/predicates/CoocsAttendues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "tests/engine/rules/CoocsEssai.h"

namespace {

using CoocsAttendues = CoocsEssai;

TEST_F(CoocsAttendues, ANodeWithoutASetIsAlwaysSatisfied)
{
    SArbre* n = Verbe(500, 326);
    bool ok = false;
    bool refus = false;
    VerifieCoocsAttendues(n, 326, true, 238, &ok, &refus, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(refus);
    EXPECT_TRUE(ComplementsSatisfaits(n, 326));
    EXPECT_TRUE(ComplementsSatisfaitsNoeud(n));
    EXPECT_FALSE(ARelationCoocCandidate(n, 0xFFFF));
    EXPECT_FALSE(ACoocsRetenues(n));
    EXPECT_FALSE(ComplementManquantASignaler(n, nullptr));
}

TEST_F(CoocsAttendues, TheSetsMasksAnswerTheRelationQueries)
{
    SArbre* n = Coocs(Verbe(500, 326), Bit(1) | Bit(8), Bit(9), 0x4);
    EXPECT_TRUE(ARelationCoocCandidate(n, Bit(8)));
    EXPECT_FALSE(ARelationCoocCandidate(n, Bit(0)));
    EXPECT_TRUE(n->ADrapeauCoocs(Bit(9)));
    EXPECT_TRUE(ACoocsRetenues(n));
    // Relation 1 satisfied without condition: seen, no longer awaited.
    n->DonneCoocs()->AjouteRelationSansNoeud(1, true);
    EXPECT_TRUE(n->ADrapeauCoocs(Bit(1)));
    EXPECT_FALSE(ARelationCoocCandidate(n, Bit(1)));
}

TEST_F(CoocsAttendues, AMissingComplementIsReportedOnlyAboveWeight86AndWithoutExclusions)
{
    struct Cas {
        const char* nom;
        int lexie;
        uint8_t poids;
        uint16_t attendues, remplies;
        bool attendu;
    };
    const Cas cas[] = {
        {"weight 86", 500, 86, Bit(1), 0, false},
        {"weight 87, direct object awaited", 500, 87, Bit(1), 0, true},
        {"relation 9 seen", 500, 87, Bit(1), Bit(9), false},
        {"subject awaited", 500, 128, Bit(0) | Bit(1), 0, false},
        {"nothing awaited", 500, 128, 0, 0, false},
        {"relation 8 of falloir", 191, 128, Bit(8), 0, true},
        {"relation 8 of another verb", 500, 128, Bit(8), 0, false},
        {"lexeme 110", 110, 128, Bit(1), 0, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = Coocs(Verbe(c.lexie, 326), c.attendues, c.remplies);
        n->MetsPoids(c.poids);
        EXPECT_EQ(ComplementManquantASignaler(n, nullptr), c.attendu) << c.nom;
    }
    // A child of function 165 or a left child 95 of lexeme 314 excludes it.
    SArbre* n = Coocs(Verbe(500, 326), Bit(1));
    Avec(n, A({.categorie = 45, .debut = 1}), 165, 2);
    EXPECT_FALSE(ComplementManquantASignaler(n, nullptr));
    SArbre* m = Coocs(Verbe(500, 326, {}, 1, 1, 4, 1), Bit(1));
    Avec(m, A({.categorie = 35, .lexie = 314}), 95, 1);
    EXPECT_FALSE(ComplementManquantASignaler(m, nullptr));
    // With the frame: an infinitive subject link.
    SArbre* i = Coocs(Verbe(500, 326, {}, 16), Bit(1));
    const typCadreNoeud haut{nullptr, Verbe(501, 326), 0, 0};
    const typCadreNoeud cadre{&haut, i, 270, 0};
    EXPECT_FALSE(ComplementManquantASignaler(i, &cadre));
    EXPECT_TRUE(ComplementManquantASignaler(i, nullptr));
}

TEST_F(CoocsAttendues, TheDirectObjectIsWaivedUnderALexeme285Of283)
{
    SArbre* parent = Verbe(285, 283);
    const typCadreNoeud haut{nullptr, parent, 0, 0};
    struct Cas {
        const char* nom;
        bool appliquer;
        uint16_t remplies;
        bool ok, refus, relation1Vue;
    };
    const Cas cas[] = {
        {"relation 9 seen", true, Bit(9), false, true, false},
        {"without appliquer", false, 0, true, false, false},
        {"with appliquer", true, 0, false, false, true},
    };
    for (const Cas& c : cas) {
        SArbre* n = Coocs(Verbe(500, 326, {T(1277)}, 1, 1, 4, 1), Bit(1), c.remplies);
        const typCadreNoeud cadre{&haut, n, 74, 0};
        bool ok = false;
        bool refus = false;
        VerifieCoocsAttendues(n, 326, c.appliquer, 74, &ok, &refus, &cadre);
        EXPECT_EQ(ok, c.ok) << c.nom;
        EXPECT_EQ(refus, c.refus) << c.nom;
        EXPECT_EQ(n->ADrapeauCoocs(Bit(1)), c.relation1Vue) << c.nom;
    }
    // Under function 52, or a parent of another category: no waiver.
    SArbre* n = Coocs(Verbe(500, 326, {T(1277)}, 1, 1, 4, 1), Bit(1));
    const typCadreNoeud cadre{&haut, n, 52, 0};
    EXPECT_FALSE(LienVersLexie285Ou767(&cadre));
    const typCadreNoeud autreHaut{nullptr, Verbe(285, 300), 0, 0};
    const typCadreNoeud sous74{&autreHaut, n, 74, 0};
    EXPECT_FALSE(LienVersLexie285Ou767(&sous74));
    const typCadreNoeud bon{&haut, n, 76, 0};
    EXPECT_TRUE(LienVersLexie285Ou767(&bon));
}

class Falloir : public CoocsEssai {
protected:
    // «il faut» at node category 326 with relation 8 awaited, its subject a
    // masculine singular lexeme 200, and the children given.
    SArbre* Faut(bool compose = false)
    {
        SArbre* n = Coocs(Verbe(191, 326, {}, 1, 1, 4, 1), Bit(8));
        if (compose) AccesPaquetNoeud::Compose(n);
        Avec(n, A({.categorie = 146, .lexie = 200, .genre = 1, .nombre = 1}), 270, 1);
        return n;
    }
};

TEST_F(Falloir, WithoutLeOrNeTheValidatedTreeGetsTheMessage)
{
    SArbre* n = Faut();
    bool ok = false;
    bool refus = false;
    VerifieCoocsAttendues(n, 326, true, 238, &ok, &refus, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(refus);
    const typDetection* d = detections_essai::PremiereDetection(n->DonneNoyau(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 12);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->monNoDetection, 164);
    EXPECT_EQ(d->maCategorie, 518);
    EXPECT_EQ(std::string(d->monMessage),
              "Dans cette construction, le verbe \vGfalloir\vg devrait être accompagné du pronom \vGle \vg(…qu’il "
              "\vGle\vg \x07\x06) ou de l’adverbe négatif \vGne \vg(…qu’il \vGne\vg \x07\x06)."_mr);
}

TEST_F(Falloir, ACompoundFormElidesWithoutASpace)
{
    SArbre* n = Faut(true);
    bool ok = false;
    bool refus = false;
    VerifieCoocsAttendues(n, 469, true, 238, &ok, &refus, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Texte(n),
              "Dans cette construction, le verbe \vGfalloir\vg devrait être accompagné du pronom \vGle "
              "\vg(…qu’il \vGl’\vg\x07\x06) ou de l’adverbe négatif \vGne \vg(…qu’il \vGn’\vg\x07\x06)."_mr);
}

TEST_F(Falloir, TheRuleConditionsAndOtherLinksRaiseNothing)
{
    // From the rule conditions: ok, no message.
    SArbre* n = Faut();
    EXPECT_TRUE(ComplementsSatisfaits(n, 326));
    EXPECT_TRUE(Numeros(n).empty());
    // Validated under another link: not settled here.
    SArbre* m = Faut();
    bool ok = false;
    bool refus = false;
    VerifieCoocsAttendues(m, 326, true, 52, &ok, &refus, nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Numeros(m).empty());
    // With «le» (function 187): ok, no message.
    SArbre* p = Faut();
    Avec(p, A({.categorie = 146, .lexie = 201, .debut = 0}), 187, 1);
    ok = false;
    VerifieCoocsAttendues(p, 326, true, 238, &ok, &refus, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Numeros(p).empty());
    // A child of another function, or a feminine subject: not the check.
    SArbre* q = Faut();
    Avec(q, A({.categorie = 45, .debut = 2}), 74, 2);
    ok = false;
    VerifieCoocsAttendues(q, 326, true, 238, &ok, &refus, nullptr);
    EXPECT_FALSE(ok);
    SArbre* r = Coocs(Verbe(191, 326, {}, 1, 1, 4, 1), Bit(8));
    Avec(r, A({.categorie = 146, .lexie = 200, .genre = 2, .nombre = 1}), 270, 1);
    ok = false;
    VerifieCoocsAttendues(r, 326, true, 238, &ok, &refus, nullptr);
    EXPECT_FALSE(ok);
}

TEST_F(CoocsAttendues, TheSubjectMayBeMissingForMoodsWithoutOne)
{
    for (uint16_t modes : {8, 16, 32}) EXPECT_TRUE(SujetPeutManquer(Coocs(Verbe(500, 326, {}, modes), Bit(0))));
    EXPECT_FALSE(SujetPeutManquer(Coocs(Verbe(500, 326, {}, 1), Bit(0))));
    // Not awaited: nothing to waive.
    EXPECT_FALSE(SujetPeutManquer(Coocs(Verbe(500, 326, {}, 16), Bit(1))));
    EXPECT_TRUE(SujetPeutManquer(Coocs(Verbe(500, 297, {}, 1), Bit(0))));
}

TEST_F(CoocsAttendues, AnImpersonalExpressionIsAListedVerbWithTheSubjectIlAndItsPronoun)
{
    struct Cas {
        const char* quoi;
        SArbre* n;
        bool strict, large;
    };
    const Cas cas[] = {
        {"il faut", VerbeDe("falloir"), true, true},
        {"il pleut", VerbeDe("pleuvoir"), true, true},
        {"il semble", VerbeDe("sembler"), true, true},
        {"il reste", VerbeDe("rester"), true, true},
        {"il y a", VerbeDe("avoir", true, {367}), true, true},
        {"il s’agit", VerbeDe("agir", true, {321}), true, true},
        // The pronoun the expression needs.
        {"il a", VerbeDe("avoir"), false, false},
        {"il agit", VerbeDe("agir"), false, false},
        {"il en a", VerbeDe("avoir", true, {170}), false, false},
        // A verb the list does not hold.
        {"il mange", VerbeDe("manger"), false, false},
        // A subject that designates someone: «elle», «ils».
        {"elle semble", VerbeDe("sembler", true, {}, 1, 2, 1), false, false},
        {"ils semblent", VerbeDe("sembler", true, {}, 1, 1, 2), false, false},
        // No subject yet: only the loose test admits it.
        {"faut", VerbeDe("falloir", false), false, true},
        // An infinitive or an imperative has no subject to designate nothing.
        {"falloir", VerbeDe("falloir", false, {}, 16), false, false},
        {"reste", VerbeDe("rester", false, {}, 8), false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EstExpressionImpersonnelle(c.n, true), c.strict) << c.quoi;
        EXPECT_EQ(EstExpressionImpersonnelle(c.n, false), c.large) << c.quoi;
    }
    EXPECT_FALSE(EstExpressionImpersonnelle(nullptr, false));
    EXPECT_FALSE(EstExpressionImpersonnelle(A({.categorie = 45, .forme = "falloir"}), false));
}

TEST_F(CoocsAttendues, AnImpersonalExpressionNeedsNoOtherSubjectNorItsComplements)
{
    // «il pleut»: the subject relation awaited may stay unfilled by a
    // subject that designates someone, and the direct object awaited is
    // not held against the tree; «il mange» keeps both.
    SArbre* pleut = Coocs(VerbeDe("pleuvoir"), Bit(0) | Bit(1));
    EXPECT_TRUE(SujetPeutManquer(pleut));
    EXPECT_TRUE(ComplementsSatisfaits(pleut, 326));
    SArbre* mange = Coocs(VerbeDe("manger"), Bit(0) | Bit(1));
    EXPECT_FALSE(SujetPeutManquer(mange));
}

TEST_F(CoocsAttendues, TheVerbsOfTheConstructionsWithoutASubject)
{
    // «faut que tu viennes»: falloir in a finite mood, without a child of
    // function 258.
    EXPECT_TRUE(NoyauEstLexie191Verbal(Verbe(191, 326)));
    EXPECT_TRUE(SujetPeutManquer(Coocs(Verbe(191, 326), Bit(0))));
    EXPECT_FALSE(SujetPeutManquer(Coocs(Avec(Verbe(191, 326), A({.categorie = 45, .debut = 2}), 258, 2), Bit(0))));
    EXPECT_FALSE(NoyauEstLexie191Verbal(Verbe(191, 326, {}, 16)));
    EXPECT_FALSE(NoyauEstLexie191Verbal(Verbe(500, 326)));
    EXPECT_FALSE(NoyauEstLexie191Verbal(A({.categorie = 45, .lexie = 191})));
    // «mieux vaut partir»: valoir with «mieux» under function 52.
    auto vaut = [&](int lexieFils, uint16_t modes = 1) {
        return Avec(Verbe(350, 326, {}, modes), A({.categorie = 35, .lexie = lexieFils, .debut = 0}), 52, 1);
    };
    EXPECT_TRUE(NoyauEstLexie350Fils52Lexie826(vaut(826)));
    EXPECT_TRUE(SujetPeutManquer(Coocs(vaut(826), Bit(0))));
    EXPECT_FALSE(NoyauEstLexie350Fils52Lexie826(vaut(277)));
    EXPECT_FALSE(NoyauEstLexie350Fils52Lexie826(vaut(826, 16)));
    EXPECT_FALSE(NoyauEstLexie350Fils52Lexie826(Verbe(350, 326)));
    // «peu importe»: importer with a left child of function 52, not a
    // right one.
    EXPECT_TRUE(NoyauEstLexie741Fils52(Avec(Verbe(741, 326, {}, 1, 1, 4, 1), A({.categorie = 35}), 52, 1), 0, 0));
    EXPECT_FALSE(NoyauEstLexie741Fils52(Avec(Verbe(741, 326), A({.categorie = 35, .debut = 2}), 52, 2), 0, 0));
    EXPECT_FALSE(NoyauEstLexie741Fils52(Verbe(741, 326), 0, 0));
    EXPECT_FALSE(NoyauEstLexie741Fils52(nullptr, 0, 0));
}

TEST_F(CoocsAttendues, TheTwoSettingsAnswerOffUntilSet)
{
    EXPECT_EQ(ReglageObjetDirectCategorie424().load(), 0);
    EXPECT_EQ(ReglageObjetDirectLexie266().load(), 0);
}

TEST_F(CoocsAttendues, AnInfinitiveWithAIsAdmittedWhereItsFrameSuppliesItsObject)
{
    // The infinitive at token `debut`, «à» before it unless told.
    auto infinitif = [this](int debut, bool avecA = true) {
        SArbre* n = Verbe(600, 420, {}, 16, 1, 4, debut);
        if (avecA)
            Avec(n, A({.categorie = 5, .lexie = lexie::aPreposition, .debut = debut - 1, .forme = "à"_mr}), 224, 1);
        return n;
    };
    // «une machine à laver»: the noun.
    SArbre* machine = A({.categorie = 45, .debut = 1, .forme = "machine"});
    SArbre* laver = infinitif(3);
    const typCadreNoeud surMachine{nullptr, machine, 0, 0};
    const typCadreNoeud cadreLaver{&surMachine, laver, 89, 0};
    EXPECT_TRUE(EstInfinitifDeCadreAdmis(&cadreLaver));
    // «Ce texte est facile à lire.»: the verb's adjective attribute before it.
    SArbre* est = Avec(Verbe(lexie::etre, 321, {}, 1, 1, 4, 2), A({.categorie = 51, .debut = 3, .forme = "facile"}),
                       fonction::attributDuSujet, 2);
    SArbre* lire = infinitif(5);
    const typCadreNoeud surEst{nullptr, est, 0, 0};
    const typCadreNoeud cadreLire{&surEst, lire, 57, 0};
    EXPECT_TRUE(EstInfinitifDeCadreAdmis(&cadreLire));
    // «Il a du travail à faire.»: the noun object before it.
    SArbre* a = Avec(Verbe(lexie::avoir, 321, {}, 1, 1, 4, 1), A({.categorie = 45, .debut = 3, .forme = "travail"}),
                     fonction::objetDirect, 2);
    const typCadreNoeud surA{nullptr, a, 0, 0};
    const typCadreNoeud cadreFaire{&surA, infinitif(5), 57, 0};
    EXPECT_TRUE(EstInfinitifDeCadreAdmis(&cadreFaire));
}

TEST_F(CoocsAttendues, AnInfinitiveOfItsVerbsOwnConstructionIsNotAdmitted)
{
    // «Il aime lire.»: no «à».
    SArbre* aime = Verbe(601, 321, {}, 1, 1, 4, 1);
    const typCadreNoeud surAime{nullptr, aime, 0, 0};
    const typCadreNoeud cadreLire{&surAime, Verbe(600, 326, {}, 16, 1, 4, 2), fonction::objetDirect, 0};
    EXPECT_FALSE(EstInfinitifDeCadreAdmis(&cadreLire));
    // «Il commence à écrire une lettre.»: «à», a verb without object or
    // attribute before the infinitive.
    SArbre* commence = Verbe(602, 321, {}, 1, 1, 4, 1);
    SArbre* ecrire = Verbe(600, 420, {}, 16, 1, 4, 3);
    Avec(ecrire, A({.categorie = 5, .lexie = lexie::aPreposition, .debut = 2, .forme = "à"_mr}), 224, 1);
    const typCadreNoeud surCommence{nullptr, commence, 0, 0};
    const typCadreNoeud cadreEcrire{&surCommence, ecrire, 57, 0};
    EXPECT_FALSE(EstInfinitifDeCadreAdmis(&cadreEcrire));
    // An object after the infinitive is not the one it lacks («Il apprend à
    // lire le texte»): the infinitive keeps its check.
    Avec(commence, A({.categorie = 45, .debut = 5, .forme = "lettre"}), fonction::objetDirect, 2);
    EXPECT_FALSE(EstInfinitifDeCadreAdmis(&cadreEcrire));
    // At the root, or without a frame.
    const typCadreNoeud racine{nullptr, ecrire, 0, 0};
    EXPECT_FALSE(EstInfinitifDeCadreAdmis(&racine));
    EXPECT_FALSE(EstInfinitifDeCadreAdmis(nullptr));
}

TEST_F(CoocsAttendues, FaireWithADeterminedIndirectObject)
{
    // «faire … aux enfants»: the indirect object with its determiner.
    SArbre* enfants = Avec(A({.categorie = 45, .debut = 3, .forme = "enfants"}),
                           A({.categorie = 53, .debut = 2, .forme = "aux"}), fonction::determinant, 1);
    SArbre* faire = Avec(Verbe(lexie::faire, 420, {}, 16, 1, 4, 1), enfants, 78, 2);
    EXPECT_TRUE(NoyauEstLexie189Fils78Determine(faire));
    // «faire peur à quelqu'un» aside: an indirect object without
    // determiner, another verb, no indirect object.
    SArbre* nu =
        Avec(Verbe(lexie::faire, 420, {}, 16, 1, 4, 1), A({.categorie = 68, .debut = 3, .forme = "Paul"}), 78, 2);
    EXPECT_FALSE(NoyauEstLexie189Fils78Determine(nu));
    SArbre* autreEnfants = Avec(A({.categorie = 45, .debut = 3, .forme = "enfants"}),
                                A({.categorie = 53, .debut = 2, .forme = "aux"}), fonction::determinant, 1);
    EXPECT_FALSE(NoyauEstLexie189Fils78Determine(Avec(Verbe(600, 420, {}, 16, 1, 4, 1), autreEnfants, 78, 2)));
    EXPECT_FALSE(NoyauEstLexie189Fils78Determine(Verbe(lexie::faire, 420, {}, 16, 1, 4, 1)));
    EXPECT_FALSE(NoyauEstLexie189Fils78Determine(nullptr));
}

}  // namespace

TEST_F(CoocsAttendues, TheVerbsWhoseImpersonalSubjectIsLeftOutAtTheHeadOfTheirClause)
{
    struct Cas {
        const char* quoi;
        SArbre* n;
        bool attendu;
    };
    auto temps = [](SArbre* n, uint16_t t) {
        static_cast<MotInfinitifEssai*>(n->DonneNoyau())->temps = t;
        return n;
    };
    auto personnes = [](SArbre* n, uint16_t p) {
        static_cast<MotInfinitifEssai*>(n->DonneNoyau())->personnes = p;
        return n;
    };
    const Cas cas[] = {
        {"«Reste que…»", VerbeDe("rester", false), true},
        {"«Suffit de demander.»", VerbeDe("suffire", false), true},
        {"«Paraît que…»", VerbeDe("paraître"_mr, false), true},
        {"«N’empêche que…»", Avec(VerbeDe("empêcher"_mr, false), A({.categorie = 35, .debut = 0}), 187, 1), true},
        // «Il reste trois fichiers.»: the subject is there.
        {"«Il reste…»", VerbeDe("rester"), false},
        // «Le temps presse, reste à partir» aside, a word before the verb
        // that is no «ne» is the clause's own head.
        {"«Vite reste…»", Avec(VerbeDe("rester", false), A({.categorie = 35, .debut = 0}), 52, 1), false},
        // «Restent les questions.»: plural, its subject follows.
        {"«Restent…»", personnes(VerbeDe("rester", false), 32), false},
        {"«Restait que…»", temps(VerbeDe("rester", false), 2), false},
        {"«Reste !», an imperative", VerbeDe("rester", false, {}, 8), false},
        {"«Mange…», another verb", VerbeDe("manger", false), false},
    };
    for (const Cas& c : cas) EXPECT_EQ(SujetOmisSelonReglages(c.n, false), c.attendu) << c.quoi;
    EXPECT_TRUE(SujetPeutManquer(Coocs(VerbeDe("rester", false), Bit(0))));
    EXPECT_FALSE(SujetPeutManquer(Coocs(VerbeDe("manger", false), Bit(0))));
    EXPECT_FALSE(SujetOmisSelonReglages(nullptr, false));
    EXPECT_FALSE(SujetOmisSelonReglages(A({.categorie = 45, .forme = "reste"}), false));
}
