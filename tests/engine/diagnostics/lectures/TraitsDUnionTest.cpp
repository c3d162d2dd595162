// The hyphens that join a word to its neighbour and the capitals of fixed
// names, on sentences whose readings the test writes (categories, forms,
// known lexemes, traits, moods; a hyphen written before a word is its mark
// 4): the hyphen asked or kept, the remark with its values, the cases where
// nothing is raised. The word's own check (Mot::VerifieTraitDUnion) runs
// through the diagnostics installed for the process.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/TraitDUnionMot.h"
#include "engine/diagnostics/TraitsDUnionComposes.h"
#include "engine/diagnostics/TraitsDUnionPaires.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

struct Vue {
    int type, gravite, numero, categorie, drapeaux;
    std::string message;
};

std::vector<Vue> Detections(const Mot* mot)
{
    std::vector<Vue> v;
    const Liste* l = mot != nullptr ? mot->DonneListe(1) : nullptr;
    for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* d = static_cast<const typDetection*>(c->donnee);
        v.push_back({d->monType, d->maGravite, d->monNoDetection, d->maCategorie, d->mesIndicateurs,
                     d->monMessage != nullptr ? d->monMessage : ""});
    }
    return v;
}

std::vector<Vue> Detections(SArbre* n)
{
    return Detections(n != nullptr ? n->DonneNoyau() : nullptr);
}

// The record's case class (what the dictionary says of the lemma's
// capitals), which the significant-capital test reads.
struct CasseLexieEssai : LexieEssaiMot {
    static constexpr auto kCasse = &CasseLexieEssai::maCasse;
};
void MetsCasseLexie(Mot* m, uint8_t casse)
{
    m->DonneLexieLecture()->*CasseLexieEssai::kCasse = casse;
}

// A record of the rules' services that says whether every link concerns an
// address number.
class ServicesAdresse : public ServicesReglesPhrase {
public:
    bool LienConcerneNumeroDAdresse(const typLien*) override { return adresse; }
    bool adresse = true;
};

// The expected text of a message: "#NN" is the designation of a word or
// node in form code NN (hexadecimal), the other bytes as they are.
std::string Attendu(const std::string& texte)
{
    std::string r;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '#' && i + 2 < texte.size() && std::isxdigit(static_cast<unsigned char>(texte[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(texte[i + 2]))) {
            r += '\x07';
            r += static_cast<char>(std::stoi(texte.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            r += texte[i];
        }
    }
    return r;
}

constexpr uint8_t kTrait = 16;  // the hyphen written before the word

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

class TraitsDUnion : public PhrasesEssai {
protected:
    static void SetUpTestSuite() { InstalleDiagnosticsMot(); }
    void SetUp() override
    {
        PhrasesEssai::SetUp();
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        gAnalex = &analex;
        InstalleDonneurAnalexCourant([] { return gAnalex; });
    }
    void TearDown() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalex = nullptr;
        analex.MetsReglages(nullptr);
        InstalleServicesReglesPhrase(nullptr);
        PhrasesEssai::TearDown();
    }
    SArbre* Avec(SArbre* n, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        return noeuds_essai::Avec(tas, n, fils, fonction, sorte);
    }
    // The nodes of the readings, in order.
    std::vector<SArbre*> Noeuds(const std::vector<MotPhrase*>& p)
    {
        std::vector<SArbre*> n;
        for (MotPhrase* m : p) n.push_back(Noeud(m));
        return n;
    }

    static inline Analex* gAnalex = nullptr;
    _Reglages reglages{};
};

// ---------------------------------------------------------------------------
// Word pairs.

// A colour adjective: the hyphen kept when written; without it the remark
// that a true colour takes one, of gravity 0, on the word. Through the
// word's check, the exemption of lexeme 804 after lexeme 472.
TEST_F(TraitsDUnion, AColourAdjectiveKeepsOrIsToldOfItsHyphen)
{
    for (bool trait : {true, false}) {
        SCOPED_TRACE(trait);
        const auto p = Phrase({{.debut = 0, .categorie = 51, .forme = "bleu"},
                               {.debut = 1,
                                .categorie = 51,
                                .forme = "clair",
                                .marques = trait ? kTrait : uint8_t{0},
                                .sens = {S(0, 1547)}}});
        const auto n = Noeuds(p);
        SignaleCouleurSansTraitDUnion(p[1], n[0]);
        EXPECT_EQ(p[1]->AMarqueB4(), trait);
        const auto v = Detections(p[1]);
        if (trait) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 77);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 306);
        EXPECT_EQ(v[0].categorie, 360);
        EXPECT_EQ(v[0].message,
                  Attendu("Si #81 représente une véritable couleur (comme «jaune»), il doit s’unir à #01 avec un "
                          "trait d’union. Ce n’est pas le cas cependant si #81 est une simple nuance de #01."_mr));
    }

    // «bleu» (472) «roi» (804): no remark.
    const auto p = Phrase({{.debut = 0, .categorie = 51, .forme = "bleu", .lexie = 472},
                           {.debut = 1, .categorie = 51, .forme = "roi", .lexie = 804, .sens = {S(0, 1547)}}});
    const auto n = Noeuds(p);
    Avec(n[0], n[1], 15, 2);
    const typLien haut{nullptr, n[0], 0, 0};
    const typLien lien{&haut, n[1], 15, 0};
    p[1]->VerifieTraitDUnion(&lien, n[1], false);
    EXPECT_TRUE(Detections(p[1]).empty());
    EXPECT_FALSE(p[1]->AMarqueB4());
}

// Lexeme 166 as a preposition: a written hyphen is explained.
TEST_F(TraitsDUnion, APrepositionTakesNoHyphen)
{
    const auto p = Phrase({{.debut = 0, .categorie = 151, .forme = "Allez", .modes = 8},
                           {.debut = 1, .categorie = 4, .forme = "en", .lexie = 166, .marques = kTrait},
                           {.debut = 2, .categorie = 4, .forme = "en", .lexie = 166}});
    SignalePrepositionAvecTraitDUnion(p[1]);
    SignalePrepositionAvecTraitDUnion(p[2]);
    const auto v = Detections(p[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 308);
    EXPECT_EQ(v[0].categorie, 521);
    EXPECT_EQ(v[0].message, Attendu("#81, qui est ici préposition et non pronom, ne prend pas de trait d’union."_mr));
    EXPECT_TRUE(Detections(p[2]).empty());
}

// An adjective apposed to a cardinal point: only right after it.
TEST_F(TraitsDUnion, ACardinalPointAdjectiveOnlyWhenAdjacent)
{
    const auto p = Phrase({{.debut = 0, .categorie = 45, .forme = "nord"},
                           {.debut = 1, .categorie = 51, .forme = "est"},
                           {.debut = 2, .categorie = 45, .forme = "sud"},
                           {.debut = 3, .categorie = 35, .forme = "très"_mr},
                           {.debut = 4, .categorie = 51, .forme = "ouest"}});
    const auto n = Noeuds(p);
    const typLien haut{nullptr, n[0], 0, 0};
    const typLien lien{&haut, n[1], 157, 0};
    SignalePointCardinalSansTraitDUnion(&lien, p[1], n[0]);
    EXPECT_TRUE(p[1]->AMarqueB4());
    const auto v = Detections(p[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 308);
    EXPECT_EQ(v[0].categorie, 190);
    EXPECT_EQ(v[0].message, Attendu("Le trait d’union est requis quand #81 s’appose à un point cardinal."_mr));

    // «sud très ouest»: not adjacent, nothing asked.
    const typLien haut2{nullptr, n[2], 0, 0};
    const typLien loin{&haut2, n[4], 157, 0};
    SignalePointCardinalSansTraitDUnion(&loin, p[4], n[2]);
    EXPECT_FALSE(p[4]->AMarqueB4());
    EXPECT_TRUE(Detections(p[4]).empty());
}

// Lexemes 874 and 1009: with function 21 the hyphen is asked on the
// governing node's word and its remark goes on that node; with another
// function, a hyphen written there is needless.
TEST_F(TraitsDUnion, PrefixLikeWordsBeforeANoun)
{
    const auto p = Phrase({{.debut = 0, .categorie = 35, .forme = "non", .lexie = 874},
                           {.debut = 1, .categorie = 45, .forme = "violence"},
                           {.debut = 2, .categorie = 35, .forme = "non", .lexie = 874},
                           {.debut = 3, .categorie = 45, .forme = "agression", .marques = kTrait},
                           {.debut = 4, .categorie = 68, .forme = "Paul", .marques = kTrait}});
    const auto n = Noeuds(p);
    VerifieTraitDUnionAvecNom(p[0], n[1], 21);
    EXPECT_TRUE(p[1]->AMarqueB4());
    EXPECT_TRUE(Detections(p[0]).empty());
    auto v = Detections(n[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 306);
    EXPECT_EQ(v[0].categorie, 265);
    EXPECT_EQ(v[0].message, Attendu("#81 se joint à un nom par un trait d’union."_mr));

    // Written: kept, silent.
    VerifieTraitDUnionAvecNom(p[2], n[3], 21);
    EXPECT_TRUE(p[3]->AMarqueB4());
    EXPECT_TRUE(Detections(n[3]).empty());

    // Another function: the written hyphen is explained on the parent.
    VerifieTraitDUnionAvecNom(p[2], n[4], 85);
    v = Detections(n[4]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 308);
    EXPECT_EQ(v[0].message,
              Attendu("#81 requiert le trait d’union seulement s’il modifie un nom commun (ce qui n’est pas le cas ici "
                      "avec #0C)."_mr));
}

// Words always joined to the next word or noun: asked on the parent's
// word, the remark on the parent, with flags 2.
TEST_F(TraitsDUnion, WordsAlwaysJoinedToTheNextOne)
{
    const auto p = Phrase({{.debut = 0, .categorie = 35, .forme = "avant", .traits = {T(991)}},
                           {.debut = 1, .categorie = 45, .forme = "hier"},
                           {.debut = 2, .categorie = 51, .forme = "mi", .traits = {T(991)}},
                           {.debut = 3, .categorie = 45, .forme = "temps", .marques = kTrait}});
    const auto n = Noeuds(p);
    // Through the word's check: an adverb of trait 991 under function 23
    // right before its parent.
    Avec(n[1], n[0], 23, 1);
    const typLien haut{nullptr, n[1], 0, 0};
    const typLien lien{&haut, n[0], 23, 0};
    p[0]->VerifieTraitDUnion(&lien, n[0], false);
    EXPECT_TRUE(p[1]->AMarqueB4());
    auto v = Detections(n[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 306);
    EXPECT_EQ(v[0].categorie, 263);
    EXPECT_EQ(v[0].drapeaux, 2);
    EXPECT_EQ(v[0].message, Attendu("#8C s’unit toujours au mot qui suit avec un trait d’union."_mr));

    SignaleTraitDUnionNomSuivant(p[2], n[3]);
    EXPECT_TRUE(p[3]->AMarqueB4());
    EXPECT_TRUE(Detections(n[3]).empty());
}

// An adverbial particle after the noun it modifies: D8, D9, D10.
TEST_F(TraitsDUnion, ParticlesOfLocutions)
{
    // «ces jours ci»: right after the noun, not written: asked and explained.
    auto p = Phrase({{.debut = 0, .categorie = 45, .forme = "jours"}, {.debut = 1, .categorie = 34, .forme = "ci"}});
    auto n = Noeuds(p);
    VerifieTraitDUnionLocution(n[1], n[0]);
    EXPECT_TRUE(p[1]->AMarqueB4());
    auto v = Detections(n[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 306);
    EXPECT_EQ(v[0].categorie, 578);
    EXPECT_EQ(v[0].message,
              Attendu("#0D prend un trait d’union puisqu’elle suit directement #06, qu’elle modifie."_mr));

    // Separated from the noun, written: D10.
    p = Phrase({{.debut = 0, .categorie = 45, .forme = "jours"},
                {.debut = 1, .categorie = 51, .forme = "heureux"},
                {.debut = 2, .categorie = 34, .forme = "ci", .marques = kTrait}});
    n = Noeuds(p);
    VerifieTraitDUnionLocution(n[2], n[0]);
    v = Detections(n[2]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 308);
    EXPECT_EQ(v[0].message,
              Attendu("#0D ne prend pas de trait d’union quand elle est séparée du nom qu’elle modifie, #06."_mr));
}

// ---------------------------------------------------------------------------
// Personal pronouns after an imperative, through the word's check.

// A pronoun after an imperative: D11 when the hyphen is missing; marked
// silently when it is written.
TEST_F(TraitsDUnion, APronounAfterAnImperativeTakesAHyphen)
{
    for (bool trait : {false, true}) {
        SCOPED_TRACE(trait);
        const auto p = Phrase({{.debut = 0, .categorie = 151, .forme = "Donne", .modes = 8},
                               {.debut = 1, .categorie = 108, .forme = "moi", .marques = trait ? kTrait : uint8_t{0}},
                               {.debut = 2, .categorie = 53, .forme = "le"},
                               {.debut = 3, .categorie = 45, .forme = "livre"}});
        const auto n = Noeuds(p);
        Avec(n[0], n[1], 74, 2);
        const typLien haut{nullptr, n[0], 0, 0};
        const typLien lien{&haut, n[1], 74, 0};
        p[1]->VerifieTraitDUnion(&lien, n[1], false);
        EXPECT_TRUE(p[1]->AMarqueB4());
        const auto v = Detections(n[1]);
        if (trait) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 77);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 306);
        EXPECT_EQ(v[0].categorie, 521);
        EXPECT_EQ(v[0].message,
                  Attendu("#0C prend un trait d’union quand il est placé après un verbe impératif dont il est "
                          "complément."_mr));
    }
}

// «Dis-moi-le»: the direct pronoun after the indirect one gets the remark
// on their order (gravity 0), «tenez-vous-le» its own; «Dis-le-moi» none.
TEST_F(TraitsDUnion, TheOrderOfTwoPronounsAfterTheVerb)
{
    struct Cas {
        const char* quoi;
        bool inverse;
        bool tenez;
    } cas[] = {{"Dis-moi-le", true, false}, {"Tenez-vous-le pour dit", true, true}, {"Dis-le-moi", false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<LectureEcrite> l = {{.debut = 0,
                                         .categorie = 151,
                                         .forme = "Dis",
                                         .lexie = static_cast<uint16_t>(c.tenez ? 339 : 0),
                                         .modes = 8}};
        if (c.inverse) {
            l.push_back({.debut = 1, .categorie = 108, .forme = "moi", .nombre = 1, .marques = kTrait});
            l.push_back({.debut = 2, .categorie = 148, .forme = "le", .marques = kTrait});
        } else {
            l.push_back({.debut = 1, .categorie = 148, .forme = "le", .marques = kTrait});
            l.push_back({.debut = 2, .categorie = 108, .forme = "moi", .marques = kTrait});
        }
        l.push_back({.debut = 3, .categorie = 45, .forme = "dit", .lexie = 613});
        const auto p = Phrase(l);
        const auto n = Noeuds(p);
        SArbre* le = c.inverse ? n[2] : n[1];
        n[3]->MetsCategorie(364);
        if (c.tenez) Avec(n[0], n[3], 46, 2);
        Avec(n[0], n[2], 74, 2);
        Avec(n[0], n[1], 74, 2);
        const typLien haut{nullptr, n[0], 0, 0};
        const typLien lien{&haut, le, 74, 0};
        le->DonneNoyau()->VerifieTraitDUnion(&lien, le, true);
        EXPECT_TRUE(le->DonneNoyau()->AMarqueB4());
        const auto v = Detections(le);
        if (!c.inverse) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 12);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 502);
        EXPECT_EQ(v[0].categorie, 520);
        const std::string debut =
            "D’ordinaire, on préconise l’ordre inverse des pronoms afin que le complément direct #01 suive "
            "immédiatement le verbe"_mr;
        EXPECT_EQ(
            v[0].message,
            Attendu(debut + (c.tenez ? " («tenez-\vGle-vous\vg pour dit»). Dans cette expression, l’ordre indirect + "
                                       "direct est toutefois très fréquent («tenez-\vGvous-le\vg pour dit»). À vous de "
                                       "juger."_mr
                                     : ". Ex.: On préfère \vGDis-le-moi\vg plutôt que \vGDis-moi-le\vg."_mr)));
    }
}

// «Viens-le voir»: the pronoun of the infinitive after the imperative,
// written with a hyphen: D14 naming the infinitive. The look-ahead of the
// first check stops at the sentence's end.
TEST_F(TraitsDUnion, APronounOfTheFollowingInfinitiveTakesNoHyphen)
{
    const auto p = Phrase({{.debut = 0, .categorie = 151, .forme = "Viens", .modes = 8},
                           {.debut = 1, .categorie = 148, .forme = "le", .marques = kTrait},
                           {.debut = 2, .categorie = 151, .forme = "voir", .modes = 16}});
    const auto n = Noeuds(p);
    Avec(n[2], n[1], 74, 1);
    Avec(n[0], n[2], 76, 2);
    const typLien racine{nullptr, n[0], 0, 0};
    const typLien haut{&racine, n[2], 76, 0};
    const typLien lien{&haut, n[1], 74, 0};
    p[1]->VerifieTraitDUnion(&lien, n[1], false);
    const auto v = Detections(n[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 308);
    EXPECT_EQ(v[0].categorie, 521);
    EXPECT_EQ(v[0].message,
              Attendu("#0C ne prend pas de trait d’union, car il se rapporte au verbe qui le suit (#01) et non au "
                      "verbe impératif qui le précède."_mr));
}

// The first check stops the rule when a word after the pronoun may be a
// noun («Donne le livre», the pronoun reading kept by the tree), and a
// missing word ends the look-ahead: the rule goes on.
TEST_F(TraitsDUnion, TheLookAheadAfterTheImperative)
{
    auto p = Phrase({{.debut = 0, .categorie = 151, .forme = "Donne", .modes = 8},
                     {.debut = 1, .categorie = 148, .forme = "le"},
                     {.debut = 2, .categorie = 51, .forme = "petit"},
                     {.debut = 2, .categorie = 45, .forme = "petit"},
                     {.debut = 3, .categorie = 184, .forme = ","}});
    auto n = Noeuds(p);
    VerifieTraitDUnionImperatif(n[1], n[0], n[0], 148, false);
    EXPECT_TRUE(Detections(n[1]).empty());
    EXPECT_FALSE(p[1]->AMarqueB4());

    // «Prends le» at the end of the sentence: D11.
    p = Phrase(
        {{.debut = 0, .categorie = 151, .forme = "Prends", .modes = 8}, {.debut = 1, .categorie = 148, .forme = "le"}});
    n = Noeuds(p);
    candidat.nbJetons = 2;
    VerifieTraitDUnionImperatif(n[1], n[0], n[0], 148, false);
    EXPECT_EQ(Detections(n[1]).size(), 1u);
    candidat.nbJetons = 5;

    // Two words after the pronoun, then nothing: the look-ahead ends there.
    p = Phrase({{.debut = 0, .categorie = 151, .forme = "Mets", .modes = 8},
                {.debut = 1, .categorie = 148, .forme = "les"},
                {.debut = 2, .categorie = 35, .forme = "vite"},
                {.debut = 3, .categorie = 35, .forme = "ici"}});
    n = Noeuds(p);
    VerifieTraitDUnionImperatif(n[1], n[0], n[0], 148, false);
    EXPECT_TRUE(p[1]->AMarqueB4());
    EXPECT_EQ(Detections(n[1]).size(), 1u);
}

// A hyphen written where the pronoun does not belong to the imperative:
// D13 after a pronoun ending in an apostrophe, D15 otherwise.
TEST_F(TraitsDUnion, APronounNotOfTheImperative)
{
    auto p = Phrase({{.debut = 0, .categorie = 148, .forme = "l’"_mr, .nombre = 1},
                     {.debut = 1, .categorie = 146, .forme = "y", .marques = kTrait},
                     {.debut = 2, .categorie = 151, .forme = "mets", .modes = 8}});
    auto n = Noeuds(p);
    Avec(n[2], n[1], 74, 1);
    Avec(n[2], n[0], 74, 1);
    VerifieTraitDUnionImperatif(n[1], n[2], n[2], 146, true);
    auto v = Detections(n[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].message,
              Attendu("#01 ne prend pas de trait d’union quand il est précédé d’un pronom se terminant par une "
                      "apostrophe."_mr));

    p = Phrase({{.debut = 0, .categorie = 149, .forme = "nous", .nombre = 2, .marques = kTrait},
                {.debut = 1, .categorie = 151, .forme = "voyons", .modes = 8}});
    n = Noeuds(p);
    VerifieTraitDUnionImperatif(n[0], n[1], n[1], 149, true);
    v = Detections(n[0]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].message,
              Attendu("#0C ne prend pas de trait d’union quand il ne se rapporte pas au verbe impératif qui le "
                      "précède."_mr));
}

// ---------------------------------------------------------------------------
// Compounds and set names.

// The exclusion of a hyphenated word from the hyphen rules.
TEST_F(TraitsDUnion, TheExclusionOfAHyphenatedWord)
{
    const auto p = Phrase({{.debut = 0, .categorie = 2, .forme = "anti"},
                           {.debut = 1, .categorie = 45, .forme = "rides", .marques = kTrait},
                           {.debut = 2, .categorie = 45, .forme = "rides"},
                           {.debut = 3, .categorie = 51, .forme = "saint", .lexie = 1046},
                           {.debut = 4, .categorie = 68, .forme = "Jean", .marques = kTrait},
                           {.debut = 5, .categorie = 51, .forme = "mi", .traits = {T(991)}},
                           {.debut = 6, .categorie = 45, .forme = "temps", .marques = kTrait}});
    const auto n = Noeuds(p);
    EXPECT_FALSE(TraitDUnionApposeEstExclu(n[2]));  // not written
    EXPECT_FALSE(TraitDUnionApposeEstExclu(n[1]));
    Avec(n[1], n[0], 222, 1);
    EXPECT_TRUE(TraitDUnionApposeEstExclu(n[1]));
    // A proper noun after «saint» right before it.
    Avec(n[4], n[3], 138, 1);
    EXPECT_TRUE(TraitDUnionApposeEstExclu(n[4]));
    // An adjective of trait 991 under function 138.
    Avec(n[6], n[5], 138, 1);
    EXPECT_TRUE(TraitDUnionApposeEstExclu(n[6]));
    EXPECT_FALSE(TraitDUnionApposeEstExclu(nullptr));
}

// The apposition of a noun to another: the required hyphens (A1, A3, A4)
// raise nothing when written but are marked; A2 is a remark of gravity 0
// without a mark; A6 goes on the governing noun; done on every path.
TEST_F(TraitsDUnion, TheHyphenOfAnApposition)
{
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traitsP, traitsN;
        bool trait;
        bool marque;
        int numero;  // 0: nothing
        int gravite;
        bool surP;
        const char* message;
    } cas[] = {
        {"A1 missing",
         {T(1109)},
         {},
         false,
         true,
         306,
         2,
         false,
         "#01 prend un trait d’union quand il s’appose #2C."_mr},
        {"A1 written", {T(1109)}, {}, true, true, 0, 0, false, ""},
        {"A3b missing",
         {},
         {T(1150)},
         false,
         true,
         306,
         2,
         false,
         "Quand il est apposé à un autre nom, #0C prend toujours un trait d’union."_mr},
        {"A3a missing",
         {T(2051)},
         {T(2051)},
         false,
         true,
         306,
         2,
         false,
         "Quand il est apposé au nom, #01, #0C prend toujours un trait d’union."_mr},
        {"A3 written", {}, {T(1150)}, true, true, 0, 0, false, ""},
        {"A4 written", {T(372), T(1205)}, {T(372)}, true, true, 0, 0, false, ""},
        {"A4 missing",
         {T(372), T(1205)},
         {T(372)},
         false,
         true,
         306,
         2,
         false,
         "#01 requiert le trait d’union quand on lui appose un nom désignant une fonction sociale."_mr},
        {"A5",
         {T(372), T(1192)},
         {T(372)},
         true,
         false,
         308,
         2,
         false,
         "#01 se joint sans trait d’union à un nom désignant une fonction sociale."_mr},
        {"A6",
         {T(372)},
         {T(372)},
         false,
         false,
         306,
         0,
         true,
         "Deux noms de fonction sociale s’unissent généralement avec un trait d’union."_mr},
        {"A7",
         {T(1108)},
         {},
         true,
         false,
         308,
         2,
         false,
         "#01 ne prend pas de trait d’union quand on l’appose à un autre nom."_mr},
        {"kept", {}, {}, true, true, 0, 0, false, ""},
        {"nothing written", {}, {}, false, false, 0, 0, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto p = Phrase({{.debut = 1, .categorie = 45, .forme = "maire", .traits = c.traitsP},
                               {.debut = 2,
                                .categorie = 45,
                                .forme = "adjoint",
                                .traits = c.traitsN,
                                .marques = c.trait ? kTrait : uint8_t{0}}});
        const auto n = Noeuds(p);
        bool fait = false;
        VerifieTraitDUnionApposition(n[1], n[0], &fait);
        EXPECT_TRUE(fait);
        EXPECT_EQ(p[1]->AMarqueB4(), c.marque);
        const auto v = Detections(c.surP ? n[0] : n[1]);
        const auto autre = Detections(c.surP ? n[1] : n[0]);
        EXPECT_TRUE(autre.empty());
        if (c.numero == 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 77);
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].gravite, c.gravite);
        EXPECT_EQ(v[0].categorie, 262);
        EXPECT_EQ(v[0].message, Attendu(c.message));
    }

    // A2: a possible company name (both capitals significant), no mark.
    const auto p = Phrase({{.debut = 1, .categorie = 45, .forme = "Renault"},
                           {.debut = 2, .categorie = 45, .forme = "Frères"_mr, .traits = {T(1150)}}});
    MetsCasseLexie(p[1], 1);
    const auto n = Noeuds(p);
    bool fait = false;
    VerifieTraitDUnionApposition(n[1], n[0], &fait);
    EXPECT_TRUE(fait);
    EXPECT_FALSE(p[1]->AMarqueB4());
    const auto v = Detections(n[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 12);
    EXPECT_EQ(v[0].gravite, 0);
    EXPECT_EQ(v[0].message,
              Attendu("À moins que #01 #01 soit ici une raison sociale, #0C, en apposition, devrait prendre un "
                      "trait d’union."_mr));
}

// A street name: the hyphen of an address-number proper noun is always
// marked; the expressions of traits 1172-1174; done left clear when the
// operation stops.
TEST_F(TraitsDUnion, TheHyphenOfAStreetName)
{
    ServicesAdresse services;
    InstalleServicesReglesPhrase(&services);
    struct Cas {
        const char* quoi;
        uint16_t categorieP;
        std::vector<TraitLexie> traitsP;
        bool adresse, trait, majuscule;
        bool marque, fait, nonConcerne;
        int numero;
    } cas[] = {
        {"address, written", 68, {}, true, true, true, true, true, false, 0},
        {"address, missing", 68, {}, true, false, true, true, true, false, 306},
        {"proper noun, capital", 68, {}, false, true, true, true, true, false, 0},
        {"proper noun, lower case", 68, {}, false, true, false, false, false, false, 0},
        {"trait 1174", 45, {T(1174)}, false, true, false, true, true, false, 0},
        {"trait 1173", 45, {T(1173)}, false, false, false, true, true, false, 306},
        {"trait 1172", 45, {T(1172)}, false, true, false, false, true, false, 308},
        {"none", 45, {}, false, true, false, false, false, true, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        services.adresse = c.adresse;
        const auto p = Phrase({{.debut = 1, .categorie = 51, .forme = c.majuscule ? "Saint" : "saint", .lexie = 1046},
                               {.debut = 2,
                                .categorie = c.categorieP,
                                .forme = "Denis",
                                .traits = c.traitsP,
                                .marques = c.trait ? kTrait : uint8_t{0}}});
        const auto n = Noeuds(p);
        const typLien haut{nullptr, n[1], 0, 0};
        const typLien lien{&haut, n[0], 138, 0};
        bool fait = false;
        bool nonConcerne = false;
        VerifieTraitDUnionVoie(&lien, n[1], &fait, &nonConcerne);
        EXPECT_EQ(p[1]->AMarqueB4(), c.marque);
        EXPECT_EQ(fait, c.fait);
        EXPECT_EQ(nonConcerne, c.nonConcerne);
        const auto v = Detections(n[1]);
        if (c.numero == 0) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].categorie, 196);
    }
}

// «avant midi», «après midi»: a remark of gravity 0 after an adverb of
// trait 1012; nothing without that word, nor when the hyphen is written.
TEST_F(TraitsDUnion, MidiAfterAvantOrApres)
{
    struct Cas {
        const char* quoi;
        uint16_t introducteur;
        bool adverbe, trait;
        uint16_t fonction;
        const char* v;  // null: nothing
    } cas[] = {
        {"avant midi", 451, true, false, 52, "avant"},        {"après midi", 420, true, false, 57, "après"_mr},
        {"no adverb before", 451, false, false, 52, nullptr}, {"written", 451, true, true, 52, nullptr},
        {"function 85", 451, true, false, 85, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto p = Phrase(
            {{.debut = 0,
              .categorie = 35,
              .forme = "demain",
              .traits = c.adverbe ? std::vector<TraitLexie>{T(1012)} : std::vector<TraitLexie>{}},
             {.debut = 1, .categorie = 4, .forme = "avant", .lexie = c.introducteur},
             {.debut = 2, .categorie = 45, .forme = "midi", .lexie = 825, .marques = c.trait ? kTrait : uint8_t{0}}});
        const auto n = Noeuds(p);
        VerifieTraitDUnionMidi(n[2], n[1], c.fonction);
        const auto v = Detections(n[2]);
        if (c.v == nullptr) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].gravite, 0);
        EXPECT_EQ(v[0].numero, 306);
        EXPECT_EQ(v[0].categorie, 258);
        EXPECT_EQ(v[0].message,
                  Attendu(std::string("#01 #01 s’écrit effectivement sans trait d’union si l’expression peut être "
                                      "remplacée par «"_mr) +
                          c.v +
                          " deux heures». Cependant, si #01 #01 peut être remplacé par «soir» ou «matin», il "
                          "s’agit du nom commun et le trait d’union est alors requis."_mr));
    }
}

// A date opening a root line: the determiner in lower case gets the
// capital; not after an introducer, not below the root, not later in the
// sentence.
TEST_F(TraitsDUnion, TheCapitalOfADate)
{
    struct Cas {
        const char* quoi;
        int debut;
        uint16_t fonction;
        bool introducteur;
        bool majuscule;
    } cas[] = {
        {"le 5 mai", 0, 0, false, true},
        {"with an introducer", 0, 0, true, false},
        {"not the root", 0, 41, false, false},
        {"later", 1, 0, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto p = Phrase({{.debut = 0, .categorie = 4, .forme = c.debut == 0 ? "x" : "depuis"},
                               {.debut = c.debut, .categorie = 53, .forme = "le", .traits = {T(1066)}},
                               {.debut = 2, .categorie = 71, .forme = "5"},
                               {.debut = 3, .categorie = 45, .forme = "mai"}});
        // The determiner read without the analyser's sentence (whose start
        // kind would say whether a capital is already asked there).
        static_cast<LexieEssaiMot*>(p[1]->DonneLexieLecture())->MetsAnalex(nullptr);
        const auto n = Noeuds(p);
        Avec(n[3], n[1], 110, 1);
        if (c.introducteur) Avec(n[3], n[0], 223, 1);
        VerifieMajusculeDansDate(n[3], n[1], c.fonction);
        EXPECT_EQ(p[1]->AMajusculeInitiale(), c.majuscule);
        const auto v = Detections(n[1]);
        if (!c.majuscule) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 18);
        EXPECT_EQ(v[0].gravite, 2);
        EXPECT_EQ(v[0].numero, 348);
        EXPECT_EQ(v[0].categorie, 677);
        EXPECT_EQ(v[0].message, Attendu("Dans la mention de la date, #01 demande la majuscule."_mr));
    }
}

// «tour de l’Île de Montréal»: the capital of «tour», the lower case of
// «île», and indicator 16 on both words, even when both are right.
TEST_F(TraitsDUnion, TheCapitalsOfTourDeLIle)
{
    for (bool faute : {true, false}) {
        SCOPED_TRACE(faute);
        const auto p = Phrase({{.debut = 1, .categorie = 45, .forme = faute ? "tour" : "Tour"},
                               {.debut = 1, .categorie = 45, .forme = faute ? "tour" : "Tour", .lexie = 1127},
                               {.debut = 2, .categorie = 4, .forme = "de"},
                               {.debut = 3, .categorie = 53, .forme = "l’"_mr, .traits = {T(1066)}, .nombre = 1},
                               {.debut = 4, .categorie = 45, .forme = faute ? "Île"_mr : "île"_mr, .lexie = 737},
                               {.debut = 5, .categorie = 4, .forme = "de"},
                               {.debut = 6, .categorie = 68, .forme = "Montréal"_mr, .lexie = 847}});
        MetsCasseLexie(p[4], 1);
        const auto n = Noeuds(p);
        n[4]->MetsCategorie(407);
        n[6]->MetsCategorie(407);
        Avec(n[6], n[5], 227, 1);
        Avec(n[4], n[6], 85, 2);
        Avec(n[4], n[3], 110, 1);
        Avec(n[4], n[2], 227, 1);
        Avec(n[0], n[4], 85, 2);
        VerifieMajusculesTourDeLIle(n[0]);
        EXPECT_TRUE(p[0]->AIndicateurs(16));
        EXPECT_TRUE(p[4]->AIndicateurs(16));
        const auto e1 = Detections(n[0]);
        const auto e2 = Detections(n[4]);
        if (!faute) {
            EXPECT_TRUE(e1.empty());
            EXPECT_TRUE(e2.empty());
            continue;
        }
        EXPECT_TRUE(p[0]->AMajusculeInitiale());
        ASSERT_EQ(e1.size(), 1u);
        EXPECT_EQ(e1[0].numero, 348);
        EXPECT_EQ(e1[0].categorie, 179);
        EXPECT_EQ(e1[0].message,
                  Attendu("Dans l’expression \vGTour de l’ile de Montréal\vg, \vGtour\vg devrait s’écrire avec une "
                          "majuscule."_mr));
        ASSERT_EQ(e2.size(), 1u);
        EXPECT_EQ(e2[0].numero, 347);
        EXPECT_EQ(
            e2[0].message,
            Attendu(
                "Dans l’expression \vGTour de l’ile de Montréal\vg, \vGile\vg doit s’écrire avec une minuscule."_mr));
    }
}

// ---------------------------------------------------------------------------
// The hyphen of a word in the tree.

// A word not written with a hyphen never gets the default remark; a
// written one does, with the adjective's wording under function 137; at
// the start of the sentence or under function 1 the hyphen is marked.
TEST_F(TraitsDUnion, TheDefaultRemark)
{
    struct Cas {
        const char* quoi;
        int debut;
        bool trait;
        uint16_t fonction;
        bool marque;
        const char* message;  // null: nothing
    } cas[] = {
        {"un livre-rouge", 2, true, 137, false,
         "Le trait d’union n’est pas requis ici puisqu’il s’agit d’un simple adjectif à droite d’un nom."_mr},
        {"un livre rouge", 2, false, 137, false, nullptr},
        {"another function", 2, true, 85, false, "Le trait d’union n’est pas requis ici."_mr},
        {"function 1", 2, true, 1, true, nullptr},
        {"sentence start", 0, true, 137, true, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto p =
            Phrase({{.debut = 1, .categorie = 45, .forme = "livre"},
                    {.debut = c.debut, .categorie = 51, .forme = "rouge", .marques = c.trait ? kTrait : uint8_t{0}}});
        const auto n = Noeuds(p);
        Avec(n[0], n[1], c.fonction, 2);
        const typLien haut{nullptr, n[0], 0, 0};
        const typLien lien{&haut, n[1], c.fonction, 0};
        p[1]->VerifieTraitDUnion(&lien, n[1], false);
        EXPECT_EQ(p[1]->AMarqueB4(), c.marque);
        const auto v = Detections(p[1]);
        if (c.message == nullptr) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 77);
        EXPECT_EQ(v[0].numero, 308);
        EXPECT_EQ(v[0].categorie, 258);
        EXPECT_EQ(v[0].message, Attendu(c.message));
    }
}

// A pronoun of category 113 after the verb (function 258): remark F
// without the hyphen; marked silently with it.
TEST_F(TraitsDUnion, APronounAfterTheVerb)
{
    for (bool trait : {false, true}) {
        SCOPED_TRACE(trait);
        const auto p = Phrase({{.debut = 0, .categorie = 151, .forme = "viendra", .modes = 1},
                               {.debut = 1, .categorie = 113, .forme = "il", .marques = trait ? kTrait : uint8_t{0}}});
        const auto n = Noeuds(p);
        Avec(n[0], n[1], 258, 2);
        const typLien haut{nullptr, n[0], 0, 0};
        const typLien lien{&haut, n[1], 258, 0};
        p[1]->VerifieTraitDUnion(&lien, n[1], false);
        EXPECT_TRUE(p[1]->AMarqueB4());
        const auto v = Detections(p[1]);
        if (trait) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 306);
        EXPECT_EQ(v[0].categorie, 522);
        EXPECT_EQ(v[0].message, Attendu("#8C prend un trait d’union quand il est placé après le verbe."_mr));
    }
}

// A prefix of trait 972 joined by a hyphen: the vowel meetings that keep
// it («anti-inflammatoire», «micro-informatique», «extra-utérin»), the
// others told to drop it (K); «post» before a «t» keeps it unless the
// rectified spelling is required. A one-letter word is read on its first
// letter alone.
TEST_F(TraitsDUnion, TheHyphenAfterAPrefix)
{
    struct Cas {
        const char* prefixe;
        const char* mot;
        uint8_t reglage;
        bool k;
    } cas[] = {
        {"anti", "inflammatoire", 0, false}, {"micro", "informatique", 0, false},
        {"extra", "utérin"_mr, 0, false},    {"anti", "-inflammatoire", 0, false},
        {"contre", "attaque", 0, true},      {"contre", "a", 0, true},
        {"post", "traumatique", 0, false},   {"post", "traumatique", 2, false},
        {"post", "traumatique", 1, true},    {"mini", "jupe", 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.prefixe) + "-" + c.mot + " " + std::to_string(c.reglage));
        reglages.rectification.choixRectificationOrthographe = c.reglage;
        const auto p = Phrase({{.debut = 1, .categorie = 2, .forme = c.prefixe, .traits = {T(972)}},
                               {.debut = 2, .categorie = 51, .forme = c.mot, .marques = kTrait}});
        const auto n = Noeuds(p);
        Avec(n[1], n[0], 222, 1);
        const typLien haut{nullptr, n[1], 0, 0};
        const typLien lien{&haut, n[0], 222, 0};
        p[0]->VerifieTraitDUnion(&lien, n[0], false);
        EXPECT_EQ(p[1]->AMarqueB4(), !c.k);
        const auto v = Detections(n[1]);
        if (!c.k) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].numero, 308);
        EXPECT_EQ(v[0].categorie, 259);
        EXPECT_EQ(v[0].message,
                  Attendu("Les mots construits avec le préfixe #81\vG-\vg ne prennent généralement pas le trait "
                          "d’union: #81#01."_mr));
    }
}

// A prefix written apart: H (the hyphen asked) unless the prefix has trait
// 2087; a prefix without trait 972 joined by a hyphen: J.
TEST_F(TraitsDUnion, APrefixWrittenApartOrWithoutItsTrait)
{
    auto p = Phrase({{.debut = 1, .categorie = 2, .forme = "ex"}, {.debut = 2, .categorie = 45, .forme = "mari"}});
    auto n = Noeuds(p);
    VerifieTraitDUnionApresPrefixe(p[0], n[1]);
    EXPECT_TRUE(p[1]->AMarqueB4());
    auto v = Detections(n[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 306);
    EXPECT_EQ(v[0].message, Attendu("Un nom formé avec le préfixe #81\vG- \vgprend généralement un trait d’union."_mr));

    p = Phrase({{.debut = 1, .categorie = 2, .forme = "re"},
                {.debut = 2, .categorie = 151, .forme = "faire", .marques = kTrait}});
    n = Noeuds(p);
    VerifieTraitDUnionApresPrefixe(p[0], n[1]);
    EXPECT_FALSE(p[1]->AMarqueB4());
    v = Detections(n[1]);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].numero, 308);
    EXPECT_EQ(v[0].message, Attendu("Un mot formé avec le préfixe #81 s’écrit généralement sans trait d’union."_mr));

    VerifieTraitDUnionApresPrefixe(nullptr, n[1]);
    VerifieTraitDUnionApresPrefixe(p[0], nullptr);
}

}  // namespace
