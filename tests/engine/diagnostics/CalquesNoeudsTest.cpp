// The calques and anglicisms of the node rules on fixture trees: the
// adjective put before the numeral, «laisser savoir» (with and without a
// subject), «bon matin» by region, «être là pour rester», «aller chez»,
// «aider» and «travailler pour» / «être pour» by function and governor,
// with the gravity that the settings give the calques.

#include "engine/diagnostics/CalquesNoeuds.h"

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/typLien.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ConstructionsEssai.h"

namespace {

using constructions_essai::AvecReglages;

// Only the code changes from one trait to the next; the governor of the «travailler pour» and
// «être pour» cases gets 2658 through it.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// Builds the trees by hand, token by token, so each test can change a single position, lexeme or
// trait and see whether the rule still fires. LaisserSavoir derives from it and adds its own
// builder.
class CalquesNoeuds : public ConstructionsEssai {
protected:
    // «les premiers trois jours»: the noun (semantic trait 1862 unless
    // said), its determiner (plural unless said), the adjective of that
    // lexeme and the numeral of that value, which starts where the
    // adjective ends unless `ecart`.
    struct Numeral {
        // The noun is what the rule is called on; the adjective is where the detection has to
        // land, so a test needs both.
        SArbre* nom;
        SArbre* adjectif;
    };
    // Tokens are les 0, premiers 1, trois 2 and jours 4. Token 3 is left free on purpose: with
    // `ecart` the numeral moves from 2 to 3, which opens a hole after the adjective while the
    // numeral still stands before the noun.
    Numeral LesPremiersTroisJours(int nom, int adjectif, int64_t valeur, bool ecart = false, uint16_t nombre = 2,
                                  bool temporel = true)
    {
        // When `temporel` is false the noun has no sememe at all, rather than one with another
        // trait.
        SArbre* jours = V({.categorie = 45,
                           .lexie = nom,
                           .sens = temporel ? std::vector<SememeLexie>{S(0, 1862)} : std::vector<SememeLexie>{},
                           .debut = 4,
                           .nombre = 2,
                           .forme = "jours"});
        SArbre* premiers = V({.categorie = 51, .lexie = adjectif, .debut = 1, .nombre = 2, .forme = "premiers"});
        SArbre* trois = V({.categorie = 69, .debut = ecart ? 3 : 2, .forme = "trois", .valeur = valeur});
        SArbre* les = V({.categorie = 53, .debut = 0, .nombre = nombre, .forme = "les"});
        // The noun governs the other three words directly, and the function numbers tell them
        // apart: 197 for the numeral, 138 for the adjective, 110 for the determiner. The numeral
        // is thus a sibling of the adjective, and only their positions show which one comes first.
        Avec(jours, trois, 197);
        Avec(jours, premiers, 138);
        Avec(jours, les, 110);
        return {jours, premiers};
    }
};

TEST_F(CalquesNoeuds, AdjectiveBeforeTheNumeralIsACalque)
{
    // Kept as a named local so that the default settings hold until the test ends. The gravity 1
    // expected below is the one that CalqueGravityFollowsTheSettings obtains with alerting on and
    // replacement off.
    const AvecReglages reglages;
    // The expected texts keep their \x07\x01 bytes as they are, since the detection is compared
    // before anything is put in their place. When editing, never let a hexadecimal digit or a
    // letter from a to f follow such an escape directly: C++ would read it as part of the escape.
    const std::string simple =
        "Cette formulation est un calque de l’anglais. En français, \x07\x01 se place plutôt entre le numéral et le "
        "nom: \x07\x01 \x07\x01 \x07\x01."_mr;
    const std::string indissociable =
        "Cette formulation est un calque de l’anglais. En français, \x07\x01 se place plutôt entre le numéral et le "
        "nom: \x07\x01 \x07\x01 \x07\x01 (à moins que le numéral et le nom forment une expression indissociable)."_mr;
    struct Cas {
        int nom, adjectif;
        int64_t valeur;
        const std::string* message;  // null: nothing raised
    };
    // The wording depends on noun, adjective and value together. With noun 726 and adjective 150,
    // the value 3 gives the simple text, 12 and 48 the one with the reservation, and 24 nothing;
    // adjective 996 with 24 does raise it. With noun 237, 6 and 12 take the reservation and 24
    // does not. Adjective 200 raises nothing even in the plain case.
    const Cas cas[] = {
        {0, 150, 3, &simple},           {0, 996, 3, &simple},           {0, 984, 3, &simple},
        {0, 200, 3, nullptr},           {726, 150, 24, nullptr},        {726, 996, 24, &indissociable},
        {726, 150, 12, &indissociable}, {726, 150, 48, &indissociable}, {726, 150, 3, &simple},
        {237, 150, 12, &indissociable}, {237, 150, 6, &indissociable},  {237, 150, 24, &simple},
    };
    // Each case gets a new tree, so a detection left on the adjective by one case cannot be
    // counted in the next.
    for (const Cas& c : cas) {
        const Numeral n = LesPremiersTroisJours(c.nom, c.adjectif, c.valeur);
        VerifieCalqueNumeralNom(n.nom);
        const auto v = Detections(n.adjectif);
        // Checked ahead of the branch so that it holds for silent and raised cases alike: the noun
        // passed to the rule never receives the detection itself.
        EXPECT_TRUE(Detections(n.nom).empty());
        // The `continue` also protects the comparison at the end of the loop, which dereferences
        // the message pointer.
        if (c.message == nullptr) {
            EXPECT_TRUE(v.empty()) << c.nom << " " << c.adjectif << " " << c.valeur;
            continue;
        }
        // ASSERT rather than EXPECT: with no detection, v[0] on the next lines would read outside
        // the vector.
        ASSERT_EQ(v.size(), 1u) << c.nom << " " << c.adjectif << " " << c.valeur;
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 1);
        EXPECT_EQ(v[0].numero, 99);
        EXPECT_EQ(v[0].categorie, 282);
        EXPECT_EQ(v[0].message, *c.message);
        // Four references for the four \x07\x01 fields of the message; the «aller chez» message,
        // with one field, expects one. A change in the number of fields has to be made in both
        // places.
        EXPECT_EQ(v[0].references, 4);
    }
}

TEST_F(CalquesNoeuds, NumeralCalqueNeedsItsWholeConstruction)
{
    // The starting point is noun 0, adjective 150, value 3, which the previous test shows to raise
    // the calque. Each variant below departs from it in one respect, so its silence can be put
    // down to that respect.
    const AvecReglages reglages;
    // A word between the adjective and the numeral, a singular determiner,
    // a noun that is not of time, an adjective with a child of its own.
    EXPECT_TRUE(Detections(LesPremiersTroisJours(0, 150, 3, true).adjectif).empty());
    // The arguments are positional: the second tree sets `nombre` to 1, and the third repeats the
    // defaults false and 2 only to reach `temporel`.
    for (auto n : {LesPremiersTroisJours(0, 150, 3, true), LesPremiersTroisJours(0, 150, 3, false, 1),
                   LesPremiersTroisJours(0, 150, 3, false, 2, false)}) {
        VerifieCalqueNumeralNom(n.nom);
        EXPECT_TRUE(Detections(n.adjectif).empty());
    }
    const Numeral n = LesPremiersTroisJours(0, 150, 3);
    // The tree is otherwise the one that raises; the child under the adjective is the sole
    // difference.
    Avec(n.adjectif, F(35, 1), 139);
    VerifieCalqueNumeralNom(n.nom);
    EXPECT_TRUE(Detections(n.adjectif).empty());
    // No expectation follows these two calls: returning normally from a null node and from a node
    // with no children is the whole check.
    VerifieCalqueNumeralNom(nullptr);
    VerifieCalqueNumeralNom(F(45));
}

TEST_F(CalquesNoeuds, CalqueGravityFollowsTheSettings)
{
    struct Cas {
        uint8_t alerter, remplacer;
        int gravite;
    };
    // Gravity is 1 only with alerting on and replacement off; the other three pairs give 2.
    // Turning alerting off does not silence these two rules, unlike «bon matin», which then raises
    // nothing.
    for (const Cas& c : {Cas{1, 0, 1}, Cas{1, 1, 2}, Cas{0, 0, 2}, Cas{0, 1, 2}}) {
        // Built inside the loop, so each pair of switches is in force for one pass only.
        const AvecReglages reglages([&](_Reglages& r) {
            r.expressionsAnglaises.alerterCalques = c.alerter;
            r.expressionsAnglaises.remplacerCalques = c.remplacer;
        });
        const Numeral n = LesPremiersTroisJours(0, 150, 3);
        VerifieCalqueNumeralNom(n.nom);
        // The switches are uint8_t and would print as characters; int{} makes a failure show 0 or
        // 1.
        EXPECT_EQ(Seule(n.adjectif).gravite, c.gravite) << int{c.alerter} << int{c.remplacer};

        // «Il est là pour rester.»
        SArbre* est = V({.categorie = 151, .lexie = 185, .debut = 1, .modes = 1, .temps = 1});
        // «pour» is token 3, attached under 223 to the infinitive group 436 whose head is token 4.
        // With «être» at 1 and «là» at 2, the four words follow one another without a hole.
        SArbre* rester = Reel(V({.categorie = 151, .lexie = 1042, .debut = 4, .modes = 16, .categorieArbre = 436}),
                              V({.categorie = 4, .lexie = 284, .debut = 3}), 223);
        // The last argument gives the side of the child: 2 for one that comes after its head, as
        // here, and 1 for one that comes before, as the subjects further down.
        Avec(est, rester, 57, 2);
        Avec(est, V({.categorie = 35, .debut = 2}), 52, 2);
        VerifieCalqueEtreLaPourRester(est);
        // The rule is called on «être» but the detection is read on the infinitive. It shares the
        // gravity of the numeral calque, not its type: 15 here, 12 there.
        const auto f = Seule(rester);
        EXPECT_EQ(f.gravite, c.gravite);
        EXPECT_EQ(f.type, 15);
        EXPECT_EQ(f.numero, 99);
        EXPECT_EQ(f.categorie, 273);
        EXPECT_EQ(f.message,
                  "L’expression \vGêtre là pour rester\vg constitue un calque de l’anglais «to be there to stay». En "
                  "français, on emploiera plutôt \vGpour de bon\vg, \vGirrévocable\vg ou \vGenraciné\vg."_mr);
    }
}

TEST_F(CalquesNoeuds, EtreLaPourResterAfterAWordApartOnlyWithY)
{
    const AvecReglages reglages;
    // The two passes build the same tree except for the lexeme of the word at token 2. Since
    // «pour» starts at 4, token 3 stays free, and across that hole only lexeme 367 still lets the
    // calque be raised.
    for (int lexie : {367, 0}) {
        // «Il est là-bas pour rester», «Il est y pour rester»: a word between.
        SArbre* est = V({.categorie = 151, .lexie = 185, .debut = 1, .modes = 1, .temps = 1});
        SArbre* rester = Reel(V({.categorie = 151, .lexie = 1042, .debut = 5, .modes = 16, .categorieArbre = 436}),
                              V({.categorie = 4, .lexie = 284, .debut = 4}), 223);
        Avec(est, rester, 57, 2);
        Avec(est, V({.categorie = 150, .lexie = lexie, .debut = 2}), 67, 2);
        VerifieCalqueEtreLaPourRester(est);
        EXPECT_EQ(Detections(rester).size(), lexie == 367 ? 1u : 0u) << lexie;
    }
    // Without «pour» the group is no calque.
    SArbre* est = V({.categorie = 151, .lexie = 185, .debut = 1});
    // The infinitive keeps its lexeme, its tree category 436 and its function 57 under «être», but
    // has no introducer under 223.
    SArbre* rester = V({.categorie = 151, .lexie = 1042, .debut = 3, .categorieArbre = 436});
    Avec(est, rester, 57, 2);
    Avec(est, V({.categorie = 35, .debut = 2}), 52, 2);
    VerifieCalqueEtreLaPourRester(est);
    EXPECT_TRUE(Detections(rester).empty());
}

class LaisserSavoir : public CalquesNoeuds {
protected:
    // «Je vous laisse savoir la date.»: «laisser» of the mood, with the
    // subject given (none for null), «vous» when asked, «savoir» and its
    // object.
    SArbre* Laisse(uint16_t modes, SArbre* sujet, bool vous = true)
    {
        // «laisser» is the head: «savoir» hangs from it under 76 after it, the pronoun under 59
        // and the subject under 270 before it. The date belongs to «savoir», not to «laisser».
        SArbre* laisse =
            V({.categorie = 151, .lexie = 767, .debut = 2, .nombre = 1, .modes = modes, .temps = 1, .forme = "laisse"});
        savoir = V({.categorie = 151, .lexie = 320, .debut = 3, .modes = 16, .forme = "savoir"});
        Avec(savoir, V({.categorie = 45, .debut = 5, .forme = "date"}), 74, 2);
        Avec(laisse, savoir, 76, 2);
        if (vous) Avec(laisse, V({.categorie = 108, .lexie = 365, .debut = 1, .forme = "vous"}), 59, 1);
        if (sujet != nullptr) Avec(laisse, sujet, 270, 1);
        return laisse;
    }
    // Both variants are the same pronoun, category 113 and lexeme 202; only sememe 1645 makes it a
    // person for the rule.
    SArbre* Je(bool personne)
    {
        return V({.categorie = 113,
                  .lexie = 202,
                  .sens = personne ? std::vector<SememeLexie>{S(0, 1645)} : std::vector<SememeLexie>{},
                  .debut = 0,
                  .forme = "je"});
    }
    // Laisse returns the head alone, so the infinitive is kept here for tests that attach more
    // children to it. Each call to Laisse replaces it; null before the first.
    SArbre* savoir = nullptr;
};

TEST_F(LaisserSavoir, RaisedWithAPersonAsSubjectOrInTheImperative)
{
    const AvecReglages reglages;
    struct Cas {
        uint16_t modes;
        int sujet;  // 0 none, 1 a person, 2 not a person
        bool attendu;
    };
    // Mode 1 needs a subject, and that subject must be a person; mode 8 is raised without one.
    // Mode 4 is tried with a subject that is not a person and stays silent.
    for (const Cas& c : {Cas{1, 1, true}, Cas{8, 0, true}, Cas{1, 2, false}, Cas{1, 0, false}, Cas{4, 2, false}}) {
        // The requests for readings pile up in the fixture, and the check below compares the whole
        // list, so it has to start empty for each case.
        demandes.clear();
        SArbre* laisse = Laisse(c.modes, c.sujet == 0 ? nullptr : Je(c.sujet == 1));
        // Taken before the rule runs, because the rule may change the head word of this very node;
        // comparing pointers afterwards shows whether it did.
        Mot* avant = laisse->DonneNoyau();
        const typLien lien{nullptr, laisse, 0, 0};
        VerifieCalqueLaisserSavoir(&lien);
        const auto v = Detections(laisse);
        if (!c.attendu) {
            // A silent case must leave the tree untouched as well: the word may not be exchanged
            // unless the detection is raised.
            EXPECT_EQ(laisse->DonneNoyau(), avant);
            EXPECT_TRUE(v.empty()) << c.modes << " " << c.sujet;
            continue;
        }
        // «faire» is the head word that carries the detection.
        EXPECT_EQ(demandes, (std::vector<std::pair<uint16_t, uint16_t>>{{189, 151}}));
        EXPECT_NE(laisse->DonneNoyau(), avant);
        EXPECT_TRUE(laisse->DonneNoyau()->EstLexie(189));
        ASSERT_EQ(v.size(), 1u) << c.modes << " " << c.sujet;
        EXPECT_EQ(v[0].type, 15);
        // Gravity 2 under the same default settings that give the numeral calque 1.
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 99);
        EXPECT_EQ(v[0].categorie, 273);
        EXPECT_EQ(v[0].message,
                  "L’expression \vGlaisser savoir\vg est un calque (traduction littérale) de l’anglais. En français, "
                  "on écrit plutôt \vGfaire savoir\vg, \vGprévenir\vg, \vGinformer\vg, \vGaviser\vg, etc."_mr);
    }
    VerifieCalqueLaisserSavoir(nullptr);
}

TEST_F(LaisserSavoir, WithoutTheReadingOfFaireTheWordStaysAndTheDetectionIsRaised)
{
    const AvecReglages reglages;
    // Has to be set before the rule is called: the request for the reading of «faire» then fails.
    // The tree itself is the imperative without subject that raised the calque in the previous
    // test.
    refuse = true;
    SArbre* laisse = Laisse(8, nullptr);
    Mot* avant = laisse->DonneNoyau();
    const typLien lien{nullptr, laisse, 0, 0};
    VerifieCalqueLaisserSavoir(&lien);
    // The exchange of the word is an extra, not a condition: it is given up, and the detection
    // goes to the node with its first head word.
    EXPECT_EQ(laisse->DonneNoyau(), avant);
    EXPECT_EQ(Seule(laisse).numero, 99);
}

TEST_F(LaisserSavoir, WithoutAPronounTheObjectOrAPersonAfterSavoirDecides)
{
    const AvecReglages reglages;
    // «Laissez savoir à Paul»: no pronoun child; an object of category 148
    // (masculine singular) asks for a person after «savoir».
    for (bool personne : {true, false}) {
        // Passing false drops «vous», so the rule cannot settle the case on the pronoun and has to
        // look at the object and at what follows «savoir».
        SArbre* laisse = Laisse(8, nullptr, false);
        // The object stands before «laisser» under 74, while the group that may be a person, tree
        // category 391, goes under «savoir» with 59. Only sememe 1645 on that group differs
        // between the two passes: one detection with it, none without.
        Avec(laisse, V({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1}), 74, 1);
        Avec(savoir,
             V({.categorie = 68,
                .sens = personne ? std::vector<SememeLexie>{S(0, 1645)} : std::vector<SememeLexie>{},
                .debut = 6,
                .categorieArbre = 391}),
             59, 2);
        const typLien lien{nullptr, laisse, 0, 0};
        VerifieCalqueLaisserSavoir(&lien);
        EXPECT_EQ(Detections(laisse).size(), personne ? 1u : 0u) << personne;
    }
    // Neither a pronoun, an object of 148 nor a verb under «savoir».
    SArbre* laisse = Laisse(8, nullptr, false);
    // The person after «savoir» is present here, as in the raised case above; it is the object of
    // category 148 that is lacking, so a person alone does not suffice.
    Avec(savoir, V({.categorie = 68, .sens = {S(0, 1645)}, .debut = 6, .categorieArbre = 391}), 59, 2);
    const typLien lien{nullptr, laisse, 0, 0};
    VerifieCalqueLaisserSavoir(&lien);
    EXPECT_TRUE(Detections(laisse).empty());
}

TEST_F(CalquesNoeuds, BonMatinOnlyInQuebecWithCalquesSignalled)
{
    struct Cas {
        uint8_t region, alerter;
        uint16_t categorie;
        bool attendu;
    };
    // The first case is the one that raises; each of the others changes a single value, in turn
    // the alerting, the region (2, then 0) and the tree category of the noun.
    for (const Cas& c :
         {Cas{3, 1, 1, true}, Cas{3, 0, 1, false}, Cas{2, 1, 1, false}, Cas{0, 1, 1, false}, Cas{3, 1, 2, false}}) {
        const AvecReglages reglages([&](_Reglages& r) {
            r.auteur.region = c.region;
            r.expressionsAnglaises.alerterCalques = c.alerter;
        });
        SArbre* matin = V({.categorie = 45, .lexie = 807, .debut = 1, .categorieArbre = c.categorie});
        Avec(matin, V({.categorie = 51, .lexie = 475, .debut = 0}), 138);
        VerifieBonMatin(matin);
        const auto v = Detections(matin);
        if (!c.attendu) {
            EXPECT_TRUE(v.empty()) << int{c.region} << int{c.alerter} << c.categorie;
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 1);
        EXPECT_EQ(v[0].numero, 489);
        EXPECT_EQ(v[0].categorie, 273);
        EXPECT_EQ(
            v[0].message,
            "Certains critiquent l’expression \vGbon matin\vg, y voyant un calque de l’anglais («good morning») "
            "qui entre en concurrence inutile avec les expressions \vGbonjour\vg ou \vGbon avant-midi\vg/\vGbonne "
            "avant-midi\vg. À vous de juger."_mr);
    }
    // «bon» apart from «matin».
    const AvecReglages reglages([](_Reglages& r) { r.auteur.region = 3; });
    // «bon» is token 0 and «matin» token 2, so token 1 separates them. Region 3 and tree category
    // 1 are those of the raised case, which leaves the distance as the reason for the silence.
    SArbre* matin = V({.categorie = 45, .lexie = 807, .debut = 2, .categorieArbre = 1});
    Avec(matin, V({.categorie = 51, .lexie = 475, .debut = 0}), 138);
    VerifieBonMatin(matin);
    EXPECT_TRUE(Detections(matin).empty());
}

TEST_F(CalquesNoeuds, AllerChezAPerson)
{
    const AvecReglages reglages;
    struct Cas {
        int verbe;
        bool compose;
        std::vector<SememeLexie> sens;
        const char* message;  // null: nothing
    };
    // These strings must outlive the table below, which keeps only the c_str() pointers into them.
    const std::string aller =
        "Si \vGaller\vg \x07\x07 signifie «se rendre chez quelqu’un», alors il s’agit d’un calque de l’anglais. "
        "Utilisez plutôt \vGchez.\vg"_mr;
    const std::string avoirEte =
        "Si \vGavoir été\vg \x07\x07 signifie «s’être rendu chez quelqu’un», alors il s’agit d’un calque de "
        "l’anglais. Utilisez plutôt \vGchez.\vg"_mr;
    // Verb 104 is raised in a simple tense, verb 185 only in a compound one. The noun must have
    // sememe 1645, and adding 1677 beside it cancels the detection even though 1645 is still
    // there.
    const Cas cas[] = {
        {104, false, {S(0, 1645)}, aller.c_str()},
        {185, true, {S(0, 1645)}, avoirEte.c_str()},
        {185, false, {S(0, 1645)}, nullptr},
        {104, false, {S(0, 1645), S(0, 1677)}, nullptr},
        {104, false, {}, nullptr},
        {110, false, {S(0, 1645)}, nullptr},
    };
    for (const Cas& c : cas) {
        // «Je vais au dentiste.», «J’ai été au dentiste.»
        const int d = c.compose ? 1 : 0;
        SArbre* va = V({.categorie = 151, .lexie = c.verbe, .debut = 1 + d, .modes = 1, .temps = 1});
        SArbre* au = V({.categorie = 5, .debut = 2 + d, .forme = "au"});
        // «au» is attached to the noun under 224, and the detection is read on it rather than on
        // the verb or the noun.
        SArbre* dentiste = Reel(V({.categorie = 45, .sens = c.sens, .debut = 3 + d, .forme = "dentiste"}), au, 224);
        Avec(va, dentiste, 53, 2);
        // The result must replace `va`: the subject and the link below have to refer to the node
        // that has the auxiliary.
        if (c.compose) va = va->AttacheSansEtendre(F(206, 1), 47, &tas);
        Avec(va, V({.categorie = 113, .lexie = 202, .sens = {S(0, 1645)}, .debut = 0}), 270, 1);
        const typLien lien{nullptr, va, 0, 0};
        VerifieCalqueAllerChez(&lien);
        const auto v = Detections(au);
        if (c.message == nullptr) {
            EXPECT_TRUE(v.empty()) << c.verbe << " " << c.compose;
            continue;
        }
        ASSERT_EQ(v.size(), 1u) << c.verbe;
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 100);
        EXPECT_EQ(v[0].categorie, 541);
        EXPECT_EQ(v[0].message, c.message);
        EXPECT_EQ(v[0].references, 1);
    }
}

TEST_F(CalquesNoeuds, AiderInAQuestionWithJeAndAPronoun)
{
    const AvecReglages reglages;
    // Either mark is enough by itself; with neither, the same words raise nothing, so it is the
    // mark and not the word order that makes the question.
    for (uint64_t marques : {uint64_t{0x1000}, uint64_t{0x4000}, uint64_t{0}}) {
        // «Est-ce que je peux vous aider?»
        SArbre* peux = V({.categorie = 151, .lexie = 285, .debut = 3, .modes = 1, .temps = 1, .marques = marques});
        SArbre* aider = V({.categorie = 151, .lexie = 393, .debut = 5, .modes = 16});
        // The pronoun hangs from the infinitive, whereas «je» hangs from «pouvoir». The rule
        // starts at «pouvoir» and must go down to the infinitive, which receives the detection.
        Avec(aider, V({.categorie = 108, .lexie = 365, .debut = 4}), 74, 1);
        Avec(peux, aider, 74, 2);
        Avec(peux, V({.categorie = 113, .lexie = 202, .debut = 2}), 270, 1);
        VerifieCalqueAider(peux);
        const auto v = Detections(aider);
        if (marques == 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 99);
        EXPECT_EQ(v[0].categorie, 273);
        EXPECT_EQ(v[0].message,
                  "Si, dans cette expression, \vGaider\vg signifie «être utile, servir», alors il s’agit d’un calque "
                  "de l’anglais. Utilisez plutôt \vGPuis-je vous être utile?\vg ou \vGEst-ce que je peux vous "
                  "servir?\vg"_mr);
    }
}

TEST_F(CalquesNoeuds, TravaillerPourAndEtrePourByFunctionAndGovernor)
{
    const AvecReglages reglages;
    const std::string travailler =
        "Dans ce contexte, \x07\x06 est un calque de l’anglais. En français, on dira plutôt «travailler pour… "
        "(chez…, à…)», «être employé par…», etc."_mr;
    const std::string travaillant =
        "Dans ce contexte, \x07\x06 est un calque de l’anglais. En français, on dira plutôt «qui travaille(nt) "
        "pour… (chez…, à…)», «employé(es) par…», etc."_mr;
    const std::string etre =
        "En français, l’expression \x07\x06 signifie «au profit de», «dans l’intérêt de»  en parlant de personnes. "
        "Ce n’est qu’en anglais qu’elle signifie «être d’accord avec» ou «être partisan de». On remplacera alors "
        "autant que possible \x07\x06 par \vGpour\vg, simplement."_mr;
    struct Cas {
        bool groupe;  // a group 437 whose introducer is of the lexeme, else the node is
        int lexie;
        uint16_t fonction;
        int gouverneur;  // -1 none, 0 without trait 2658, 1 with it, 2 lexeme 1165
        const std::string* message;
        int numero;
    };
    // A group of lexeme 399 needs no governor: function 52 gives the finite wording, 85 the
    // participial one. Lexeme 636 does without one under 85 but not under 52, where a governor
    // lacking trait 2658 is as silent as none. A node standing alone is raised under 61; for 399,
    // function 52 is then not enough. Lexeme 400 stays silent even with a suitable governor.
    const Cas cas[] = {
        {true, 399, 52, -1, &travailler, 99},  {true, 399, 85, -1, &travaillant, 99},
        {false, 399, 61, -1, &travailler, 99}, {false, 399, 52, -1, nullptr, 0},
        {true, 636, 85, -1, &etre, 90},        {true, 636, 52, 1, &etre, 90},
        {true, 636, 57, 2, &etre, 90},         {true, 636, 52, 0, nullptr, 0},
        {true, 636, 52, -1, nullptr, 0},       {false, 636, 61, 1, &etre, 90},
        {true, 400, 52, 1, nullptr, 0},
    };
    for (const Cas& c : cas) {
        // `n` is the node given to the rule and `t` the one expected to carry the detection. They
        // differ for a group, where `t` is the introducer under 223, and are the same node
        // otherwise.
        SArbre* t = nullptr;
        SArbre* n = nullptr;
        if (c.groupe) {
            t = V({.categorie = 4, .lexie = c.lexie, .debut = 2});
            n = Reel(V({.categorie = 45, .debut = 3, .categorieArbre = 437}), t, 223);
        } else {
            t = n = V({.categorie = 151, .lexie = c.lexie, .debut = 2});
        }
        SArbre* p = c.gouverneur < 0
                        ? nullptr
                        : V({.categorie = 151,
                             .lexie = c.gouverneur == 2 ? 1165 : 0,
                             .traits = c.gouverneur == 1 ? std::vector<TraitLexie>{T(2658)} : std::vector<TraitLexie>{},
                             .debut = 1});
        const typLien haut{nullptr, p, 0, 0};
        // The upper link is joined only when there is a governor, so -1 gives a link with no
        // parent rather than a parent link with a null node. The function is given twice, in the
        // link and as an argument, and the two must agree.
        const typLien lien{p != nullptr ? &haut : nullptr, n, c.fonction, 0};
        VerifieCalqueTravaillerPour(&lien, c.fonction);
        const auto v = Detections(t);
        if (c.message == nullptr) {
            EXPECT_TRUE(v.empty()) << c.lexie << " " << c.fonction << " " << c.gouverneur;
            continue;
        }
        ASSERT_EQ(v.size(), 1u) << c.lexie << " " << c.fonction << " " << c.gouverneur;
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 1);
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].categorie, 273);
        EXPECT_EQ(v[0].message, *c.message);
    }
    VerifieCalqueTravaillerPour(nullptr, 52);
}

TEST_F(CalquesNoeuds, PourUnWaitsForTheStatementTest)
{
    // «Pour une, il viendra»: every other test holds, but the group does not
    // stand as a statement of its own, so nothing.
    const AvecReglages reglages;
    // The candidate's token count is not set for this half, so the group of two tokens is not
    // taken for the whole sentence.
    SArbre* un = V({.categorie = 69, .lexie = 1137, .debut = 1, .genre = 2, .categorieArbre = 437});
    Avec(un, V({.categorie = 4, .lexie = 284, .debut = 0}), 223);
    VerifieAnglicismePourUn(un);
    EXPECT_TRUE(Detections(un).empty());
    // «Pour une.»: the group is the whole sentence (its two tokens).
    SArbre* seul = Reel(V({.categorie = 69, .lexie = 1137, .debut = 1, .genre = 2, .categorieArbre = 437}),
                        V({.categorie = 4, .lexie = 284, .debut = 0}), 223);
    seul->MetsCategorie(437);
    // The group covers tokens 0 and 1, so a count of 2 makes it fill the sentence. The count
    // belongs to the shared current candidate, hence the return to 0 straight after the call.
    DonneCandidatCourant()->nbJetons = 2;
    VerifieAnglicismePourUn(seul);
    DonneCandidatCourant()->nbJetons = 0;
    EXPECT_EQ(Detections(seul).size(), 1u);
    // The null calls have no expectation: each rule has to return without touching its argument.
    VerifieAnglicismePourUn(nullptr);
    VerifieFormuleFinaleCalque(nullptr);
    VerifieCalqueEtreLaPourRester(nullptr);
    VerifieBonMatin(nullptr);
    VerifieCalqueAider(nullptr);
}

}  // namespace
