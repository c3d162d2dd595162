// The repeated words, the adverb pleonasms, the rules of adverbial
// complements, the commas of complements and letter headings, and the
// final point and figures of a parenthesis, on fixture trees: the
// detection raised (number, gravity, list), the words marked or replaced,
// and the required commas asked of the rules' services.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/rules/PleonasmesAdverbe.h"
#include "engine/rules/PointFinalParenthese.h"
#include "engine/rules/VirgulesComplements.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"
#include "tests/engine/rules/VirgulesEnregistrees.h"

namespace {

using V = std::vector<int>;

// Runs the rules one at a time on small hand-built trees. A test makes a governor and a dependant,
// hangs further children on them, describes their link with a chain of typCadreNoeud frames that
// starts at function 0, calls the rule and reads the detections from the numbered lists of the
// words. Where a rule takes a final pass argument, 1 is the forced pass and 0 the ordinary one.
// Required commas are not read from the words: the VirgulesComplements fixture installs a recorder
// and the tests look at the calls it received.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class ComplementsEtRepetitions : public PremierParcoursEssai {
protected:
    // The frame of a link of the function from the governor's frame.
    static typCadreNoeud Cadre(const typCadreNoeud* parent, SArbre* noeud, uint16_t fonction, uint16_t drapeaux = 0)
    {
        // The frame keeps a bare pointer to its parent, so the parent frame must outlive it. The
        // tests hold each frame that serves as a parent in a named local for this reason.
        return typCadreNoeud{parent, noeud, fonction, drapeaux};
    }
};

// ---- Repeated words ------------------------------------------------------

TEST_F(ComplementsEtRepetitions, ARepeatedWordIsDeletedInAForcedPassAndRemarkedOtherwise)
{
    // The same pair is tried in both passes, with new nodes each time because detections stay on
    // the words.
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force);
        SArbre* g = A({.categorie = 151, .debut = 1, .forme = "est"});
        SArbre* d = A({.categorie = 151, .debut = 2, .forme = "est"});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 131);
        // The pass decides where 505 lands: 1 puts it in list 2 with gravity 2, 0 puts it in list
        // 1 with gravity 0. The other list must stay empty, which is why both are read below.
        VerifieRepetition(&lien, g, d, force ? 1 : 0);
        if (force) {
            EXPECT_EQ(Numeros(d, 2), V{505});
            EXPECT_TRUE(Numeros(d, 1).empty());
            EXPECT_EQ(Premiere(d, 2)->maGravite, 2);
            EXPECT_EQ(Premiere(d, 2)->maCategorie, 580);
            EXPECT_STREQ(Premiere(d, 2)->monMessage, "Ces mots semblent être répétés involontairement."_mr);
            // Only the forced pass marks the second word for deletion; the ordinary one leaves it
            // in place and gives advice.
            EXPECT_TRUE(d->DonneNoyau()->AIndicateurs(Mot::kIndicateurASupprimer));
        } else {
            EXPECT_EQ(Numeros(d, 1), V{505});
            EXPECT_TRUE(Numeros(d, 2).empty());
            EXPECT_EQ(Premiere(d)->maGravite, 0);
            EXPECT_STREQ(Premiere(d)->monMessage, "Enlevez ce mot, qui répète un mot qui précède."_mr);
            EXPECT_FALSE(d->DonneNoyau()->AIndicateurs(Mot::kIndicateurASupprimer));
        }
    }
}

TEST_F(ComplementsEtRepetitions, AnInsistingAdverbAndARepetitionInsideARepetition)
{
    // «très très»: the messages allow for an insistence.
    for (const bool force : {true, false}) {
        // Both words carry trait 1022, unlike the pair «est est» of the test above, and the
        // message gains its reservation about a deliberate insistence in either pass.
        SArbre* g = A({.categorie = 35, .traits = {T(1022)}, .debut = 1, .forme = "très"});
        SArbre* d = A({.categorie = 35, .traits = {T(1022)}, .debut = 2, .forme = "très"});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 131);
        VerifieRepetition(&lien, g, d, force ? 1 : 0);
        const typDetection* det = Premiere(d, force ? 2 : 1);
        ASSERT_NE(det, nullptr) << force;
        EXPECT_STREQ(det->monMessage,
                     force ? "Ces mots semblent être répétés involontairement, à moins qu’il ne s’agisse d’une "
                             "insistance délibérée."_mr
                           : "Enlevez ce mot, qui répète un mot qui précède, sauf s’il s’agit d’une insistance "
                             "délibérée."_mr);
    }
    // Told by the outer link only.
    SArbre* g = A({.categorie = 35, .debut = 2});
    SArbre* d = A({.categorie = 35, .debut = 3});
    const typCadreNoeud racine = Cadre(nullptr, F(35, 1), 0);
    // Two links of function 131 are stacked: the outer one leads to g and the inner one, checked
    // here, leads from g to d. Since the parent link is itself a repetition, the inner call adds
    // nothing to d, and three equal words in a row are not told twice.
    const typCadreNoeud externe = Cadre(&racine, g, 131);
    const typCadreNoeud lien = Cadre(&externe, d, 131);
    VerifieRepetition(&lien, g, d, 1);
    EXPECT_TRUE(Numeros(d, 2).empty());
    EXPECT_TRUE(Numeros(d, 1).empty());
}

TEST_F(ComplementsEtRepetitions, ARepeatedQueOnlyAfterAConjunctionEndingWithQue)
{
    // A case qualifies by its lexeme or by its trait: 314, 291 and 787 are enough alone, and trait
    // 1062 is enough with lexeme 0. Lexeme 185 without the trait raises nothing.
    struct Cas {
        int lexie;
        uint16_t trait;
        bool signale;
    };
    const Cas cas[] = {{314, 0, true}, {291, 0, true}, {787, 0, true}, {0, 1062, true}, {0, 0, false}, {185, 0, false}};
    for (const Cas& c : cas) {
        for (const bool force : {true, false}) {
            SCOPED_TRACE(std::to_string(c.lexie) + " " + std::to_string(c.trait) + (force ? " forced" : ""));
            std::vector<TraitLexie> traits;
            if (c.trait != 0) traits.push_back(T(c.trait));
            // The spelling «quoique» is the same for all the cases, including the two that raise
            // nothing, so the outcome depends on the lexeme and the trait and not on the letters.
            SArbre* g = A({.categorie = 174, .lexie = c.lexie, .traits = traits, .debut = 0, .forme = "quoique"});
            SArbre* d = A({.categorie = 170, .debut = 1, .forme = "que"});
            const typCadreNoeud racine = Cadre(nullptr, g, 0);
            const typCadreNoeud lien = Cadre(&racine, d, 131);
            VerifieRepetition(&lien, g, d, force ? 1 : 0);
            const typDetection* det = Premiere(d, force ? 2 : 1);
            ASSERT_EQ(det != nullptr, c.signale);
            if (det == nullptr) continue;
            EXPECT_EQ(det->monNoDetection, 505);
            const std::string texte = det->monMessage;
            const std::string debut = force ? "Le \vGque\vg répète la terminaison de la conjonction "_mr
                                            : "Enlevez le \vGque\vg, qui répète la terminaison de la conjonction "_mr;
            // Only the opening is compared, as this is the part that changes with the pass; what
            // follows it is left free.
            EXPECT_EQ(texte.substr(0, debut.size()), debut);
        }
    }
}

TEST_F(ComplementsEtRepetitions, TheDoublingsWrittenOnPurposeAreNotRepetitions)
{
    // «nous» and «vous» are given with lexeme 0, which leaves their spelling to set them apart
    // from an ordinary repeated word.
    for (const auto& [lexie, forme] : {std::tuple{189, "faire"}, std::tuple{0, "nous"}, std::tuple{0, "vous"}}) {
        SCOPED_TRACE(forme);
        SArbre* g = A({.categorie = 151, .lexie = lexie, .debut = 1, .forme = forme});
        SArbre* d = A({.categorie = 151, .lexie = lexie, .debut = 2, .forme = forme});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 131);
        VerifieRepetition(&lien, g, d, 1);
        // Both passes run on the same nodes before the lists are read, so one pair of checks
        // covers the two calls.
        VerifieRepetition(&lien, g, d, 0);
        EXPECT_TRUE(Numeros(d, 1).empty());
        EXPECT_TRUE(Numeros(d, 2).empty());
    }
}

TEST_F(ComplementsEtRepetitions, ARepetitionTheAnalyserAlreadyRaisedIsShownOnce)
{
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force);
        SArbre* g = A({.categorie = 45, .debut = 1, .forme = "chat"});
        SArbre* d = A({.categorie = 45, .debut = 2, .forme = "chat"});
        typContexte c;
        // Puts 505 in list 0 beforehand, as if the analyser had found the repetition. The rule
        // must notice it there: afterwards list 0 still holds a single 505 and lists 1 and 2 are
        // empty, in the forced pass as in the ordinary one.
        d->SignaleDetectionListe0(26, 0, 505, &c, 580, 1, 0);
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 131);
        VerifieRepetition(&lien, g, d, force ? 1 : 0);
        EXPECT_EQ(Numeros(d, 0), V{505});
        EXPECT_TRUE(Numeros(d, 1).empty());
        EXPECT_TRUE(Numeros(d, 2).empty());
    }
}

// ---- Adverb pleonasms ----------------------------------------------------

TEST_F(ComplementsEtRepetitions, TheLexemePairsOfPleonasm)
{
    struct Cas {
        int gouverneur;
        int dependant;
        int gravite;  // -1: nothing
    };
    // a (gravity 2), b (0), c (2), and a pair that is none.
    const Cas cas[] = {{285, 674, 2}, {154, 894, 0}, {1038, 894, 0}, {191, 894, 0}, {982, 1164, 2}, {285, 894, -1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.gouverneur) + "/" + std::to_string(c.dependant));
        SArbre* g = A({.categorie = 151, .lexie = c.gouverneur, .debut = 1});
        SArbre* d = A({.categorie = 35, .lexie = c.dependant, .debut = 2});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        // Function 59 is the link used for an adverb under its verb throughout these tests.
        const typCadreNoeud lien = Cadre(&racine, d, 59);
        VerifiePleonasmeAdverbe(g, &lien);
        const typDetection* det = Premiere(g);
        if (c.gravite < 0) {
            EXPECT_EQ(det, nullptr);
            EXPECT_EQ(Premiere(d), nullptr);
            continue;
        }
        // Raised on the dependant, whose meaning the governor holds.
        EXPECT_EQ(det, nullptr);
        det = Premiere(d);
        ASSERT_NE(det, nullptr);
        EXPECT_EQ(det->monNoDetection, 501);
        EXPECT_EQ(det->maGravite, c.gravite);
    }
}

TEST_F(ComplementsEtRepetitions, AVerbalDependantAndTheFinalRepetitionStep)
{
    // A verbal dependant: nothing, even for a listed pair.
    {
        SArbre* g = A({.categorie = 151, .lexie = 285, .debut = 1});
        // The lexemes are those of the first listed pair, 285 and 674; only the category of the
        // dependant changes, from 35 to 151.
        SArbre* d = A({.categorie = 151, .lexie = 674, .debut = 2});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 59);
        VerifiePleonasmeAdverbe(g, &lien);
        EXPECT_EQ(Premiere(g), nullptr);
    }
    // An adverb of repetition whose governor says none: the pairs are not
    // tried (pair a would match).
    {
        SArbre* g = A({.categorie = 151, .lexie = 285, .debut = 1});
        // Trait 1451 is given to the dependant alone, which sets this case apart from the next
        // one, where both words carry it.
        SArbre* d = A({.categorie = 35, .lexie = 674, .traits = {T(1451)}, .debut = 2});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 59);
        VerifiePleonasmeAdverbe(g, &lien);
        EXPECT_EQ(Premiere(g), nullptr);
    }
    // Both of repetition: 501 on the governor.
    {
        // No lexeme is given here, so the shared trait 1451 is what brings the detection. It goes
        // on the governor, whereas a listed pair is told on the dependant.
        SArbre* g = A({.categorie = 151, .traits = {T(1451)}, .debut = 1, .forme = "recommencer"});
        SArbre* d = A({.categorie = 35, .traits = {T(1451)}, .debut = 2, .forme = "encore"});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 59);
        VerifiePleonasmeAdverbe(g, &lien);
        ASSERT_NE(Premiere(g), nullptr);
        EXPECT_EQ(Premiere(g)->monNoDetection, 501);
        EXPECT_EQ(Premiere(g)->maCategorie, 298);
        const std::string texte = Premiere(g)->monMessage;
        // Only the fixed end of the sentence is searched for; the words that come before it are
        // not compared.
        EXPECT_NE(texte.find(" impliquent tous les deux l’idée de répétition, ce qui peut rendre cette expression "
                             "redondante. Reformulez."_mr),
                  std::string::npos);
    }
}

TEST_F(ComplementsEtRepetitions, ATimeComplementDeterminedSoLiftsThePleonasmOfTrait2123)
{
    // Governor and adverb both carry trait 2123, which is normally a pleonasm. Determiner 307 or
    // 961 on the time complement lifts it; with 0 in the same place the detection is raised on the
    // adverb.
    for (const int determinant : {307, 961, 0}) {
        SCOPED_TRACE(determinant);
        SArbre* g = A({.categorie = 151, .traits = {T(2123)}, .debut = 1});
        SArbre* q = A({.categorie = 45, .debut = 3});
        Avec(q, A({.categorie = 53, .lexie = determinant, .debut = 2}), 110, 1);
        // The complement hangs from the verb by function 268 and holds its determiner by 110, so
        // the rule has to go down two levels from the governor to find the lexeme.
        Avec(g, q, 268, 2);
        SArbre* d = A({.categorie = 35, .traits = {T(2123)}, .debut = 4});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 59);
        VerifiePleonasmeAdverbe(g, &lien);
        const bool attendu = determinant == 0;
        EXPECT_EQ(Premiere(d) != nullptr, attendu);
    }
}

TEST_F(ComplementsEtRepetitions, TheAdverbOfTrait1453OfTheVerbAbove)
{
    // The tree link and the frames are separate here: the adverb is a real child of the verb by
    // function 59, while milieu and d are reached through frames only. From d, the rule goes up
    // two frames to the verb, then looks among its children for a word that shares trait 1453.
    SArbre* verbe = A({.categorie = 151, .debut = 0});
    SArbre* adverbe = A({.categorie = 35, .traits = {T(1453)}, .debut = 1});
    Avec(verbe, adverbe, 59, 2);
    SArbre* milieu = A({.categorie = 45, .debut = 2});
    SArbre* d = A({.categorie = 45, .traits = {T(1453)}, .debut = 3});
    const typCadreNoeud racine = Cadre(nullptr, verbe, 0);
    const typCadreNoeud haut = Cadre(&racine, milieu, 74);
    const typCadreNoeud lien = Cadre(&haut, d, 36);
    VerifieRedondanceTrait1453DuLien(&lien);
    // The detection is placed on the adverb found under the verb, not on the word whose link was
    // checked.
    ASSERT_NE(Premiere(adverbe), nullptr);
    EXPECT_EQ(Premiere(adverbe)->monNoDetection, 501);
    EXPECT_EQ(Premiere(adverbe)->maGravite, 2);
    // Without a verb two links above: nothing.
    SArbre* d2 = A({.categorie = 45, .traits = {T(1453)}, .debut = 3});
    // The frame two links up now holds a node of category 45 instead of the verb, so there is no
    // place to look for an adverb.
    const typCadreNoeud racine2 = Cadre(nullptr, A({.categorie = 45, .debut = 0}), 0);
    const typCadreNoeud haut2 = Cadre(&racine2, milieu, 36);
    const typCadreNoeud lien2 = Cadre(&haut2, d2, 36);
    VerifieRedondanceTrait1453DuLien(&lien2);
    EXPECT_EQ(Premiere(d2), nullptr);
    // The adverb still holds the one detection of the first call, which shows that the second call
    // added nothing to it.
    EXPECT_EQ(detections_essai::Detections(adverbe->DonneNoyau(), 1).size(), 1u);
    // A null frame is accepted; the call only has to return.
    VerifieRedondanceTrait1453DuLien(nullptr);
}

// ---- Adverbial complements of a verb ---------------------------------------

TEST_F(ComplementsEtRepetitions, QuoiqueWhereQuoiQueMayBeMeant)
{
    for (const bool objet : {false, true}) {
        SCOPED_TRACE(objet);
        SArbre* g = A({.categorie = 151, .debut = 6, .forme = "aime"});
        SArbre* d = A({.categorie = 151, .traits = {T(2681)}, .debut = 2, .categorieArbre = 338, .forme = "fasses"});
        SArbre* r = A({.categorie = 174, .lexie = 314, .debut = 0, .forme = "Quoique"});
        // A dependent verb that already has an object by function 74 leaves no room for «quoi
        // que», where «quoi» would be that object. The detection is then absent.
        if (objet) Avec(d, A({.categorie = 45, .debut = 3}), 74, 2);
        Avec(d, r, 95, 1);
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 57);
        VerifieComplementAdverbialDeVerbe(&lien, g, d, 1);
        // The detection is read on the conjunction, which hangs from the dependent verb by
        // function 95, and not on either verb.
        const typDetection* det = Premiere(r);
        ASSERT_EQ(det != nullptr, !objet);
        if (det == nullptr) continue;
        EXPECT_EQ(det->monNoDetection, 151);
        EXPECT_EQ(det->maGravite, 0);
        EXPECT_EQ(det->maCategorie, 253);
        const std::string texte = det->monMessage;
        const std::string fin = "il aurait fallu écrire \vGquoi \vg\vGque\vg (en deux mots)."_mr;
        // Only the end of the message is compared, where the two-word spelling is proposed.
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
    }
}

TEST_F(ComplementsEtRepetitions, APluralInsideAnExpressionIsToldOnEachSingularWord)
{
    SArbre* g = A({.categorie = 151, .debut = 0});
    // Both m and a are singular inside the expression, and the rule goes down from m to a through
    // function 138, so each of them receives its own 36.
    SArbre* m = A({.categorie = 45, .traits = {T(233)}, .debut = 3, .nombre = 1, .categorieArbre = 437});
    SArbre* a = A({.categorie = 45, .lexie = 406, .debut = 2, .nombre = 1});
    Avec(a, A({.categorie = 35, .lexie = 277, .debut = 1}), 18, 1);
    Avec(m, a, 138, 1);
    Avec(m, A({.categorie = 4, .lexie = 284, .debut = 1}), 223, 1);
    const typCadreNoeud racine = Cadre(nullptr, g, 0);
    const typCadreNoeud lien = Cadre(&racine, m, 57);
    VerifieComplementAdverbialDeVerbe(&lien, g, m, 1);
    EXPECT_EQ(Numeros(a, 1), V{36});
    EXPECT_EQ(Numeros(m, 1), V{36});
    // Under another function: nothing more.
    const typCadreNoeud autre = Cadre(&racine, m, 55);
    VerifieComplementAdverbialDeVerbe(&autre, g, m, 1);
    EXPECT_EQ(Numeros(m, 1), V{36});
}

TEST_F(ComplementsEtRepetitions, TheVerbStaysThirdPersonSingularAfterAFixedComplement)
{
    // Third person already: singular only; another person: both messages.
    for (const uint16_t personnes : {4, 1}) {
        SCOPED_TRACE(personnes);
        // The verb starts in the plural, so 27 is raised for both values. With persons 4 nothing
        // else is needed; with persons 1, 43 follows it. In either case the agreement is rewritten
        // and ends at 4.
        SArbre* g = A({.categorie = 151, .lexie = 741, .debut = 1, .nombre = 2, .personnes = personnes});
        SArbre* d = A({.categorie = 35, .lexie = 272, .debut = 0});
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 52);
        VerifieComplementAdverbialDeVerbe(&lien, g, d, 1);
        EXPECT_EQ(Numeros(g, 1), personnes == 4 ? V{27} : (V{27, 43}));
        EXPECT_EQ(Accord(g)->personnes, 4);
    }
    // Another complement: nothing.
    SArbre* g = A({.categorie = 151, .lexie = 741, .debut = 1, .nombre = 2, .personnes = 1});
    // Lexeme 108 takes the place of 272. The verb is plural and not in the third person, as in the
    // case that raised both messages, so the complement alone makes the difference.
    SArbre* d = A({.categorie = 35, .lexie = 108, .debut = 0});
    const typCadreNoeud racine = Cadre(nullptr, g, 0);
    const typCadreNoeud lien = Cadre(&racine, d, 52);
    VerifieComplementAdverbialDeVerbe(&lien, g, d, 1);
    EXPECT_TRUE(Numeros(g, 1).empty());
}

// ---- Commas of complements and letter headings -----------------------------

class VirgulesComplements : public ComplementsEtRepetitions {
protected:
    // From here the rules' requests for commas go to the recorder, so a test can read the node,
    // side, reason, category and gravity asked for.
    VirgulesComplements() { InstalleServicesReglesPhrase(services.Services()); }
    // The body runs before the member services is destroyed, so the recorder is still alive while
    // the services are installed again.
    ~VirgulesComplements() override { InstalleServicesRegles(); }
    VirgulesEnregistrees services;
};

TEST_F(VirgulesComplements, TheCommaAfterAnInitialComplement)
{
    struct Cas {
        uint8_t alerte;
        int mots;  // words of the complement
        uint16_t modes;
        int raison;  // 0: none
        int gravite;
    };
    // With the setting at 1, a complement of two words gives reason 28 and gravity 0 before a verb
    // of modes 1, but reason 3 and gravity 2 before one of modes 8: the mood outweighs the length.
    const Cas cas[] = {
        {0, 5, 1, 0, 0},   // the setting at 0: no comma
        {1, 5, 1, 3, 2},   // four words or more
        {1, 2, 1, 28, 0},  // a short one
        {1, 2, 8, 3, 2},   // the complement of an imperative
        {2, 2, 16, 3, 2},  // of an infinitive
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.alerte) + " " + std::to_string(c.mots) + " " + std::to_string(c.modes));
        // The recorder serves the whole loop, so it is emptied before each case; otherwise the
        // count of one call would fail from the second request on.
        services.appels.clear();
        reglages.ponctuation.alerterVirgulesManquantes = c.alerte;
        // A complement of that many words (real children, which count).
        SArbre* m = A({.categorie = 45, .debut = 0});
        // Reel returns the node to go on with, hence the assignment. For 5 words the complement
        // holds positions 0 to 4 and the verb stands at 6.
        for (int i = 1; i < c.mots; ++i) m = Reel(m, A({.categorie = 45, .debut = i}), 106);
        SArbre* g = A({.categorie = 151, .debut = c.mots + 1, .modes = c.modes});
        // The governor's extent starts at 0 so that it covers the complement placed before it.
        g->MetsEtendue(0, static_cast<uint32_t>(c.mots + 3));
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, m, 57);
        VerifieVirguleComplementAdverbial(&lien, g, m, 1);
        if (c.raison == 0) {
            EXPECT_TRUE(services.appels.empty());
            continue;
        }
        ASSERT_EQ(services.appels.size(), 1u);
        const auto& a = services.appels[0];
        EXPECT_EQ(a.noeud, m);
        // The complement opens the sentence, so a comma is asked for after it and none before it.
        EXPECT_FALSE(a.avant);
        EXPECT_TRUE(a.apres);
        EXPECT_EQ(a.categorie, 592);
        EXPECT_EQ(a.raison, c.raison);
        EXPECT_EQ(a.gravite, c.gravite);
    }
}

TEST_F(VirgulesComplements, ADetachedComplementAfterItsVerb)
{
    // Category 513 needs no weight; 505 needs a weight of 69.
    struct Cas {
        uint16_t categorie;
        uint8_t poids;
        bool signale;
    };
    reglages.ponctuation.alerterVirgulesManquantes = 2;
    // Weight and category are both tested. With 505, a weight of 10 gives nothing and 128 gives
    // the comma; with 45, even 128 gives nothing.
    const Cas cas[] = {{513, 10, true}, {505, 10, false}, {505, 128, true}, {45, 128, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.categorie);
        services.appels.clear();
        SArbre* g = A({.categorie = 151, .debut = 0});
        // The weight is set on the governor, while the category that calls for it belongs to the
        // dependant.
        g->MetsPoids(c.poids);
        SArbre* d = A({.categorie = 45, .debut = 2, .categorieArbre = c.categorie});
        // The case of category 513 also gets a left child of tree category 129 by function 267,
        // which the other cases do not have.
        if (c.categorie == 513) Avec(d, A({.categorie = 45, .debut = 1, .categorieArbre = 129}), 267, 1);
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, d, 57);
        VerifieVirguleComplementAdverbial(&lien, g, d, 1);
        ASSERT_EQ(services.appels.size(), c.signale ? 1u : 0u);
        if (c.signale) {
            EXPECT_EQ(services.appels[0].raison, 5);
        }
        // Not in a forced pass: nothing.
        services.appels.clear();
        // The same link that may just have asked for a comma is checked again with 0 as the pass,
        // and must ask for none.
        VerifieVirguleComplementAdverbial(&lien, g, d, 0);
        EXPECT_TRUE(services.appels.empty());
    }
}

TEST_F(VirgulesComplements, TheSalutationCommaOfAHeadingThatIsTheRoot)
{
    reglages.ponctuation.alerterVirgulesManquantes = 1;
    // The root, its governor without a comma: the one-line formula and the
    // comma after the later element.
    SArbre* g = A({.categorie = 45, .debut = 1, .forme = "Monsieur"});
    SArbre* d = A({.categorie = 45, .debut = 0, .forme = "Cher"});
    const typCadreNoeud racine = Cadre(nullptr, g, 0);
    const typCadreNoeud lien = Cadre(&racine, d, 176);
    // One call gives two results: a comma request of reason 2 sent to the recorder, and 369 raised
    // directly on the word. Both concern g, which stands at 1, after d at 0.
    VerifieFormuleAppel(&lien, g, d, 1);
    ASSERT_EQ(services.appels.size(), 1u);
    EXPECT_EQ(services.appels[0].noeud, g);
    EXPECT_EQ(services.appels[0].raison, 2);
    EXPECT_EQ(services.appels[0].categorie, 684);
    EXPECT_EQ(Numeros(g, 1), V{369});
    // Not the root: nothing.
    services.appels.clear();
    // The governor is the same node, now reached by a link of function 74. Its frame has a parent
    // and is no longer the root, which is enough to silence the rule.
    const typCadreNoeud haut = Cadre(&racine, g, 74);
    const typCadreNoeud dessous = Cadre(&haut, d, 176);
    VerifieFormuleAppel(&dessous, g, d, 1);
    EXPECT_TRUE(services.appels.empty());
    // The governor already ends with a comma.
    SArbre* g2 = A({.categorie = 45, .debut = 1});
    // The comma is a real child of the governor by function 294, so the heading already ends as
    // required.
    g2 = Reel(g2, A({.categorie = 184, .debut = 2, .forme = ","}), 294);
    const typCadreNoeud racine2 = Cadre(nullptr, g2, 0);
    const typCadreNoeud lien2 = Cadre(&racine2, d, 176);
    VerifieFormuleAppel(&lien2, g2, d, 1);
    EXPECT_TRUE(services.appels.empty());
    // The setting at 0.
    reglages.ponctuation.alerterVirgulesManquantes = 0;
    // This is the very link that asked for a comma at the start, so the setting alone explains the
    // silence.
    VerifieFormuleAppel(&lien, g, d, 1);
    EXPECT_TRUE(services.appels.empty());
}

TEST_F(VirgulesComplements, PasWithNiAndTresBetweenTheAuxiliaryAndTheVerbWhateverTheSetting)
{
    // The setting for missing commas is tried at both ends, 0 and 2, because these two checks must
    // not depend on it.
    for (const uint8_t alerte : {0, 2}) {
        SCOPED_TRACE(alerte);
        reglages.ponctuation.alerterVirgulesManquantes = alerte;
        // «ni … pas»: «pas» marked for deletion, 89 in list 2.
        SArbre* g = A({.categorie = 151, .debut = 0, .categorieArbre = 168});
        SArbre* pas = A({.categorie = 21, .lexie = 269, .debut = 2, .forme = "pas"});
        Avec(pas, A({.categorie = 21, .lexie = 813, .debut = 1, .forme = "ni"}), 23, 1);
        const typCadreNoeud racine = Cadre(nullptr, g, 0);
        const typCadreNoeud lien = Cadre(&racine, pas, 28);
        // The pass is 0, yet 89 goes to list 2 and «pas» is marked for deletion. This differs from
        // VerifieRepetition, which keeps both for the forced pass.
        VerifieComplementAdverbial(&lien, g, pas, 0);
        EXPECT_EQ(Numeros(pas, 2), V{89});
        EXPECT_TRUE(pas->DonneNoyau()->AIndicateurs(Mot::kIndicateurASupprimer));
        // «a très mangé»: 495 on «très».
        SArbre* verbe = A({.categorie = 151, .debut = 2, .marques = 1, .forme = "mangé"});
        // The auxiliary stands at 0, «très» at 1 and the participle at 2. The adverb must have the
        // auxiliary before it for 495 to be raised.
        Avec(verbe, A({.categorie = 206, .debut = 0, .forme = "a"}), 47, 1);
        SArbre* tres = A({.categorie = 35, .lexie = 346, .debut = 1, .forme = "très"});
        const typCadreNoeud racine2 = Cadre(nullptr, verbe, 0);
        const typCadreNoeud lien2 = Cadre(&racine2, tres, 59);
        VerifieAdverbeDeVerbe(&lien2, verbe, tres, 0);
        EXPECT_EQ(Numeros(tres, 1), V{495});
        EXPECT_EQ(Premiere(tres)->maCategorie, 294);
        // Without the auxiliary before it: nothing.
        SArbre* seul = A({.categorie = 151, .debut = 2, .marques = 1});
        SArbre* tres2 = A({.categorie = 35, .lexie = 346, .debut = 1});
        const typCadreNoeud racine3 = Cadre(nullptr, seul, 0);
        const typCadreNoeud lien3 = Cadre(&racine3, tres2, 59);
        VerifieAdverbeDeVerbe(&lien3, seul, tres2, 0);
        EXPECT_TRUE(Numeros(tres2, 1).empty());
    }
    // Read once after both settings: neither check asks for a comma.
    EXPECT_TRUE(services.appels.empty());
}

// ---- The final point and figures of a parenthesis ---------------------------

TEST_F(ComplementsEtRepetitions, TheFinalPointOutsideAParenthesis)
{
    for (const bool pointInterieur : {true, false}) {
        SCOPED_TRACE(pointInterieur);
        // The right children first: each child is put in front.
        SArbre* p = A({.categorie = 151, .debut = 1, .categorieArbre = 268});
        Avec(p, A({.categorie = 179, .debut = 5, .forme = ")"}), 202, 2);
        if (pointInterieur) Avec(p, A({.categorie = 180, .debut = 4, .forme = "."}), 219, 2);
        Avec(p, A({.categorie = 179, .debut = 0, .forme = "("}), 203, 1);
        // The end of the extent is exclusive: 6 is just after the closing parenthesis and is where
        // the outer point starts.
        p->MetsEtendue(0, 6);
        SArbre* point = A({.categorie = 180, .debut = 6, .forme = "."});
        const typCadreNoeud racine = Cadre(nullptr, point, 0);
        const typCadreNoeud lien = Cadre(&racine, p, 51);
        VerifiePointFinalParenthese(&lien, point, p, 0);
        ASSERT_NE(Premiere(point), nullptr);
        // The number depends on the inner point: 335 when the parenthesis has its own, 336 when it
        // has none. The detection is on the outer point in both cases.
        EXPECT_EQ(Premiere(point)->monNoDetection, pointInterieur ? 335 : 336);
        EXPECT_EQ(Premiere(point)->maCategorie, 617);
    }
    // Without its closing parenthesis, or holding no clause (a gloss):
    // nothing.
    for (const bool fermee : {false, true}) {
        SCOPED_TRACE(fermee);
        // Each turn lacks exactly one condition: the closed parenthesis holds a noun instead of a
        // verb, and the one that holds a verb is not closed.
        SArbre* p = A({.categorie = fermee ? uint16_t{45} : uint16_t{151}, .debut = 1, .categorieArbre = 268});
        if (fermee) Avec(p, A({.categorie = 179, .debut = 5, .forme = ")"}), 202, 2);
        Avec(p, A({.categorie = 179, .debut = 0, .forme = "("}), 203, 1);
        SArbre* point = A({.categorie = 180, .debut = 6, .forme = "."});
        const typCadreNoeud racine = Cadre(nullptr, point, 0);
        const typCadreNoeud lien = Cadre(&racine, p, 51);
        VerifiePointFinalParenthese(&lien, point, p, 0);
        EXPECT_EQ(Premiere(point), nullptr);
    }
}

TEST_F(ComplementsEtRepetitions, TheFiguresThatRepeatANumberInLetters)
{
    // Figures that do not begin with a digit, or without a value: nothing.
    SArbre* lettres = A({.categorie = 69, .debut = 0, .forme = "douze", .valeur = 12});
    SArbre* sansChiffre = A({.categorie = 71, .debut = 2, .forme = "x12"});
    VerifieValeurNombreEntreParentheses(lettres, sansChiffre);
    EXPECT_EQ(sansChiffre->DonneNoyau(), sansChiffre->DonneNoyau());
    EXPECT_TRUE(Numeros(sansChiffre, 1).empty());
    // Either argument may be null; the rule then returns without doing anything.
    VerifieValeurNombreEntreParentheses(nullptr, sansChiffre);
    VerifieValeurNombreEntreParentheses(lettres, nullptr);
    // The same value: nothing; another one: the figures' word replaced by a
    // copy that carries the lettered value, 86 on it.
    SArbre* memes = A({.categorie = 71, .debut = 2, .forme = "12", .valeur = 12});
    Mot* avant = memes->DonneNoyau();
    VerifieValeurNombreEntreParentheses(lettres, memes);
    // With equal values the node keeps the very same word object, so no copy is made when there is
    // nothing to correct.
    EXPECT_EQ(memes->DonneNoyau(), avant);
    // A word of the engine's own class, which copies.
    auto* treize = new (&tas) Mot();
    treize->Initialise(2, 3, "13", "13", 2, 0, &Lexie(71));
    SArbre* autres = new (&tas) SArbre(treize, &tas);
    avant = autres->DonneNoyau();
    // These two checks make sure the texts to be compared really differ, «12» against «13», before
    // the rule is judged on its correction.
    ASSERT_EQ(DonneTexteValeurNombre(lettres), "12");
    ASSERT_EQ(avant->DonneTexteEntier(), "13");
    VerifieValeurNombreEntreParentheses(lettres, autres);
    // The node is kept and its word is replaced. The old word stays readable through avant, and 86
    // must be on the copy alone.
    ASSERT_NE(autres->DonneNoyau(), avant);
    EXPECT_STREQ(autres->DonneNoyau()->DonneForme(), "12");
    EXPECT_EQ(Numeros(autres, 1), V{86});
    EXPECT_TRUE(detections_essai::Detections(avant, 1).empty());
}

TEST_F(ComplementsEtRepetitions, ASumInLettersRepeatedInFiguresBetweenParentheses)
{
    // «douze dollars (13 $)»: the same sum raises nothing, other figures
    // are corrected with 86; a plain node has no cents.
    for (const char* figures : {"12", "13"}) {
        SCOPED_TRACE(figures);
        // Both nouns carry sense 1717, which makes the two amounts comparable.
        const std::vector<SememeLexie> somme = {SememeLexie{0, 1717, 0, 255, 0, 0}};
        SArbre* y = A({.categorie = 45, .sens = somme, .debut = 1, .forme = "dollars"});
        Avec(y, A({.categorie = 69, .debut = 0, .forme = "douze", .valeur = 12}), 184, 1);
        auto* mot = new (&tas) Mot();
        mot->Initialise(3, 4, figures, figures, 2, 0, &Lexie(71));
        SArbre* n = new (&tas) SArbre(mot, &tas);
        SArbre* x = A({.categorie = 45, .sens = somme, .debut = 4, .categorieArbre = 268, .forme = "$"});
        Avec(x, A({.categorie = 179, .debut = 5, .forme = ")"}), 202, 2);
        // A child goes in front of those already there, so the figures are attached before the
        // opening parenthesis to end up after it.
        Avec(x, n, 184, 1);
        Avec(x, A({.categorie = 179, .debut = 2, .forme = "("}), 203, 1);
        x->MetsEtendue(2, 6);
        const typCadreNoeud racine = Cadre(nullptr, y, 0);
        const typCadreNoeud lien = Cadre(&racine, x, 51);
        // The rule for the final point is also the way into the comparison of sums; here the
        // governor is the noun of the first amount instead of a point.
        VerifiePointFinalParenthese(&lien, y, x, 0);
        if (std::string(figures) == "12") {
            // Equal amounts leave the figures' word in place, and there is no correction to look
            // at.
            EXPECT_EQ(n->DonneNoyau(), mot);
            continue;
        }
        ASSERT_NE(n->DonneNoyau(), mot);
        EXPECT_STREQ(n->DonneNoyau()->DonneForme(), "12");
        EXPECT_EQ(Numeros(n, 1), V{86});
    }
    SArbre* simple = A({.categorie = 45, .debut = 0});
    SArbre* avant = simple;
    // Null is the answer for a node that holds no cents.
    EXPECT_EQ(ExtraitCentsDeMontant(simple), nullptr);
    EXPECT_EQ(simple, avant);
}

}  // namespace
