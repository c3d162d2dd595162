// The confusion tests of the homophone records on small sentences of
// hand-written readings: the searches at the edges of the sentence, the
// morphology tests, the participles that the analysis added, the test that
// reads the writer's settings, and the registration of every test under its
// own name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/predicates/mots/SuitesConfusion.h"
#include "engine/predicates/mots/VerbesAvantConfusion.h"
#include "engine/words/ConditionsHomophones.h"
#include "engine/words/TableHomophones.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code};
}

// A homophone row of «a» whose word test the case names.
LigneHomophone LigneSimple(const char* test)
{
    LigneHomophone l;
    l.lexieConnue = 1;
    l.premierEnsemble = PaqueteNumeros({110});
    l.pourcentPoids = 60;
    l.noDetection = 120;
    l.message = "Ne pas confondre.";
    l.categorieDetection = 227;
    l.conditionMot = test;
    return l;
}

// The analyser whose settings the predicates read.
Analex* gAnalexConfusions = nullptr;

class ConfusionsHomophones : public PhrasesEssai {
protected:
    ConfusionsHomophones()
    {
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
        gAnalexConfusions = &analex;
        InstalleDonneurAnalexCourant([] { return gAnalexConfusions; });
    }
    ~ConfusionsHomophones() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        gAnalexConfusions = nullptr;
        analex.MetsReglages(nullptr);
    }
    _Reglages reglages;

    // A sentence's readings given word by word: each word's readings laid at
    // its position.
    static std::vector<LectureEcrite> ParMots(const std::vector<std::vector<LectureEcrite>>& mots)
    {
        std::vector<LectureEcrite> lectures;
        for (std::size_t i = 0; i < mots.size(); ++i)
            for (LectureEcrite l : mots[i]) {
                l.debut = static_cast<int32_t>(i);
                lectures.push_back(l);
            }
        return lectures;
    }
};

// «avoir» (known lexeme 110) is found one, two or three readings back, not
// four; nothing is found before the first word.
TEST_F(ConfusionsHomophones, AvoirAtMostThreeReadingsBack)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "a", .lexie = 110},
        {.debut = 1, .forme = "un"},
        {.debut = 2, .forme = "deux"},
        {.debut = 3, .forme = "trois"},
        {.debut = 4, .forme = "quatre"},
    });
    const std::vector<bool> attendu = {false, true, true, true, false};
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(TesteMotConfusion58(p[i]), attendu[i]) << i;
    // A search backwards from the first word finds nothing: false, and true
    // behind "not".
    EXPECT_FALSE(TesteMotConfusion52(p[0]));
    EXPECT_TRUE(TesteMotConfusion165(p[0]));
    EXPECT_FALSE(TesteMotConfusion58(nullptr));
}

// Present subjunctive in the first or second person singular or the third
// person plural, and nothing else.
TEST_F(ConfusionsHomophones, PresentSubjunctiveOfThreePersons)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie, modes, temps, nombre, personnes;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"1s", 151, 2, 1, 1, 1, true},
        {"2s", 151, 2, 1, 1, 2, true},
        {"3p", 151, 2, 1, 2, 4, true},
        {"3p auxiliary", 206, 2, 1, 2, 4, true},
        {"3s", 151, 2, 1, 1, 4, false},
        {"1p", 151, 2, 1, 2, 1, false},
        {"indicative 1s", 151, 1, 1, 1, 1, false},
        {"subjunctive and indicative", 151, 3, 1, 1, 1, false},
        {"imperfect subjunctive", 151, 2, 2, 1, 1, false},
        {"a noun", 45, 2, 1, 1, 1, false},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({{.categorie = c.categorie,
                                .forme = "aille",
                                .nombre = c.nombre,
                                .personnes = c.personnes,
                                .modes = c.modes,
                                .temps = c.temps}});
        EXPECT_EQ(TesteMotConfusion11(p[0]), c.attendu) << c.quoi;
    }
}

// «il a mangé»: the participle that follows counts unless the analysis added
// it (kind 1 to 5).
TEST_F(ConfusionsHomophones, AddedParticiplesAreLeftOut)
{
    for (uint8_t sorte : {0, 1, 3, 5, 6}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "a", .lexie = 110, .genre = 1, .nombre = 1},
            {.debut = 1, .categorie = 205, .forme = "mang\x8E", .sorte = sorte},
        });
        const bool compte = sorte == 0 || sorte > 5;
        EXPECT_EQ(TesteMotConfusion159(p[0]), compte) << int{sorte};
        EXPECT_EQ(TesteMotConfusion160(p[0]), !compte) << int{sorte};
        EXPECT_EQ(TesteMotConfusion236(p[1]), false);
        EXPECT_EQ(MotEstParticipeNonAjoute(p[1]), compte) << int{sorte};
    }
}

// «Sa va bien.»: a feminine singular «sa» passes; «son» and a marked «sa»
// do not.
TEST_F(ConfusionsHomophones, FeminineSingularDeterminer)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "Sa", .genre = 2, .nombre = 1},
        {.debut = 1, .categorie = 53, .forme = "Son", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 53, .forme = "sa", .genre = 2, .nombre = 1, .marques = 16},
    });
    EXPECT_TRUE(TesteMotConfusion253(p[0]));
    EXPECT_FALSE(TesteMotConfusion253(p[1]));
    EXPECT_FALSE(TesteMotConfusion253(p[2]));
}

// «Le repas et prêt.»: «et» before an adjective or a participle may stand
// for «est»; «Le pain et le vin.»: before a determiner it may not.
TEST_F(ConfusionsHomophones, EtBeforeAnAttribute)
{
    struct Cas {
        uint16_t categorie;
        const char* forme;
        bool attendu;
    };
    for (const Cas& c : {Cas{51, "pr\x90t", true}, Cas{205, "cr\x8E\x8E", true}, Cas{53, "le", false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 157, .forme = "et", .lexie = 183},
            {.debut = 1, .categorie = c.categorie, .forme = c.forme},
        });
        EXPECT_EQ(TesteMotEtAvantAttribut(p[0]), c.attendu) << c.forme;
    }
    // «La porte et fermée.»: the participle still read as a verb in the
    // past participle's mode (the lexical stage adds its participle
    // readings later); «et ferme»: a finite verb is no attribute.
    struct CasVerbe {
        uint16_t modes;
        bool attendu;
    };
    for (const CasVerbe& c : {CasVerbe{64, true}, CasVerbe{1, false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 157, .forme = "et", .lexie = 183},
            {.debut = 1,
             .categorie = 151,
             .forme = c.modes == 64 ? "ferm\x8E"
                                      "e"
                                    : "ferme",
             .modes = c.modes},
        });
        EXPECT_EQ(TesteMotEtAvantAttribut(p[0]), c.attendu) << c.modes;
    }
    // «et normalement créé»: an adverb between; «et souvent le»: not
    // before an attribute.
    for (const Cas& c : {Cas{205, "cr\x8E\x8E", true}, Cas{53, "le", false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 157, .forme = "et", .lexie = 183},
            {.debut = 1, .categorie = 35, .forme = "souvent"},
            {.debut = 2, .categorie = c.categorie, .forme = c.forme},
        });
        EXPECT_EQ(TesteMotEtAvantAttribut(p[0]), c.attendu) << c.forme;
    }
    // «le serveur et donc arrêté»: the conjunction «donc» between, as an
    // adverb; «et donc le»: not before an attribute.
    for (const Cas& c : {Cas{205, "arr\x90t\x8E", true}, Cas{53, "le", false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 157, .forme = "et", .lexie = 183},
            {.debut = 1, .categorie = 155, .forme = "donc"},
            {.debut = 2, .categorie = c.categorie, .forme = c.forme},
        });
        EXPECT_EQ(TesteMotEtAvantAttribut(p[0]), c.attendu) << "donc " << c.forme;
    }
}

// «… de mémoire est fonctionne vite.»: «est» before a verb may stand for
// «et»; before an adjective («est noir»), or another form of «être» before
// a verb, it may not.
TEST_F(ConfusionsHomophones, EstBeforeAVerb)
{
    struct Cas {
        const char* forme;
        uint16_t categorie;
        const char* suivant;
        bool attendu;
    };
    for (const Cas& c : {Cas{"est", 151, "fonctionne", true}, Cas{"est", 51, "noir", false},
                         Cas{"sont", 151, "fonctionnent", false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = c.forme, .lexie = 185},
            {.debut = 1, .categorie = c.categorie, .forme = c.suivant},
        });
        EXPECT_EQ(TesteMotEstAvantVerbe(p[0]), c.attendu) << c.suivant;
    }
    // «ouvrez le fichier est donc modifiez la ligne»: «donc» between;
    // «est donc noir»: no verb after it.
    for (const Cas& c : {Cas{"est", 151, "modifiez", true}, Cas{"est", 51, "noir", false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = c.forme, .lexie = 185},
            {.debut = 1, .categorie = 155, .forme = "donc"},
            {.debut = 2, .categorie = c.categorie, .forme = c.suivant},
        });
        EXPECT_EQ(TesteMotEstAvantVerbe(p[0]), c.attendu) << "donc " << c.suivant;
    }
}

// «… le manuel est les exemples.»: «est» before a plural determiner or a
// subject pronoun may stand for «et»; after a subject pronoun («il est
// les»), before a singular determiner or a bare noun, or another form of
// «être», it may not.
TEST_F(ConfusionsHomophones, EstBeforeAPluralDeterminer)
{
    struct Cas {
        const char* avant;
        uint16_t categorieAvant;
        const char* forme;
        uint16_t categorie;
        uint16_t nombre;
        const char* suivant;
        bool attendu;
    };
    for (const Cas& c :
         {Cas{"manuel", 45, "est", 53, 2, "les", true}, Cas{"facultative", 51, "est", 113, 1, "je", true},
          Cas{"il", 113, "est", 53, 2, "les", false}, Cas{"manuel", 45, "est", 53, 1, "le", false},
          Cas{"messages", 45, "est", 45, 2, "documents", false}, Cas{"manuels", 45, "sont", 53, 2, "les", false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = c.categorieAvant, .forme = c.avant},
            {.debut = 1, .categorie = 151, .forme = c.forme, .lexie = 185},
            {.debut = 2, .categorie = c.categorie, .forme = c.suivant, .nombre = c.nombre},
        });
        EXPECT_EQ(TesteMotEstAvantGroupe(p[1]), c.attendu) << c.avant << " " << c.suivant;
    }
}

// The homophone row's own test of «est» for «et» before a plural
// determiner: the clause before must already hold its finite verb and open
// the sentence or follow a comma. «Vous devriez lire le manuel est les
// exemples» and «Sinon, vous lisez le manuel est les exemples» take «et»;
// «Mes amis est mes voisins» (no verb before: «est» is the verb),
// «Passez : tu viendras est les futurs» (a clause after a colon, cited),
// «Ce que vous lisez est les exemples» (the verb is the relative's) and
// «Vous devez partir est les ...» before a singular word, do not.
TEST_F(ConfusionsHomophones, EstBeforeAGroupAfterAClauseWithItsVerb)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> avant;
        uint16_t nombreApres;
        bool attendu;
    };
    const LectureEcrite vous{.categorie = 113, .forme = "vous"};
    const LectureEcrite le{.categorie = 53, .forme = "le", .nombre = 1};
    const LectureEcrite manuel{.categorie = 45, .forme = "manuel", .nombre = 1};
    const std::vector<Cas> cas = {
        {"vous devriez lire le manuel",
         {vous,
          {.categorie = 151, .forme = "devriez", .modes = 2},
          {.categorie = 151, .forme = "lire", .modes = 16},
          le,
          manuel},
         2,
         true},
        {"sinon , vous lisez le manuel",
         {{.categorie = 35, .forme = "sinon"},
          {.categorie = 181, .forme = ","},
          vous,
          {.categorie = 151, .forme = "lisez", .modes = 1},
          le,
          manuel},
         2,
         true},
        {"mes amis",
         {{.categorie = 53, .forme = "mes", .nombre = 2}, {.categorie = 45, .forme = "amis", .nombre = 2}},
         2,
         false},
        {"passez : tu viendras",
         {{.categorie = 151, .forme = "passez", .modes = 8},
          {.categorie = 185, .forme = ":"},
          {.categorie = 113, .forme = "tu"},
          {.categorie = 151, .forme = "viendras", .modes = 1}},
         2,
         false},
        {"ce que vous lisez",
         {{.categorie = 119, .forme = "ce"},
          {.categorie = 160, .forme = "que"},
          vous,
          {.categorie = 151, .forme = "lisez", .modes = 1}},
         2,
         false},
        {"vous lisez le manuel, before a singular determiner",
         {vous, {.categorie = 151, .forme = "lisez", .modes = 1}, le, manuel},
         1,
         false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures;
        for (LectureEcrite l : c.avant) {
            l.debut = static_cast<int32_t>(lectures.size());
            lectures.push_back(l);
        }
        const auto n = static_cast<int32_t>(lectures.size());
        lectures.push_back({.debut = n, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1});
        lectures.push_back({.debut = n + 1, .categorie = 53, .forme = "les", .nombre = c.nombreApres});
        lectures.push_back({.debut = n + 2, .categorie = 45, .forme = "exemples", .nombre = 2});
        const auto p = Phrase(lectures);
        EXPECT_EQ(EstAvantGroupeApresVerbe(p[static_cast<std::size_t>(n)]), c.attendu) << c.quoi;
    }
}

// «est» closing a list's item that a comma opens after a clause holding
// its verb: the item is a plural group («des dossiers»), which «est» in the
// singular cannot have as subject, so the comma opens no second clause.
// A singular item, an item opened by a singular determiner, or a list with
// no verb before the comma leaves «est» alone.
TEST_F(ConfusionsHomophones, EstAfterAListItemThatACommaOpens)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> avant;
        bool attendu;
    };
    const LectureEcrite il{.categorie = 113, .forme = "il"};
    const LectureEcrite copie{.categorie = 151, .forme = "copie", .modes = 1};
    const LectureEcrite des{.categorie = 53, .forme = "des", .nombre = 2};
    const LectureEcrite fichiers{.categorie = 45, .forme = "fichiers", .nombre = 2};
    const LectureEcrite virgule{.categorie = 181, .forme = ","};
    const LectureEcrite dossiers{.categorie = 45, .forme = "dossiers", .nombre = 2};
    const std::vector<Cas> cas = {
        {"il copie des fichiers , des dossiers", {il, copie, des, fichiers, virgule, des, dossiers}, true},
        {"il copie le fichier , le dossier",
         {il,
          copie,
          {.categorie = 53, .forme = "le", .nombre = 1},
          {.categorie = 45, .forme = "fichier", .nombre = 1},
          virgule,
          {.categorie = 53, .forme = "le", .nombre = 1},
          {.categorie = 45, .forme = "dossier", .nombre = 1}},
         false},
        {"il copie des fichiers , la liste des dossiers",
         {il,
          copie,
          des,
          fichiers,
          virgule,
          {.categorie = 53, .forme = "la", .nombre = 1},
          {.categorie = 45, .forme = "liste", .nombre = 1},
          des,
          dossiers},
         false},
        {"des fichiers , des dossiers", {des, fichiers, virgule, des, dossiers}, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures;
        for (LectureEcrite l : c.avant) {
            l.debut = static_cast<int32_t>(lectures.size());
            lectures.push_back(l);
        }
        const auto n = static_cast<int32_t>(lectures.size());
        lectures.push_back({.debut = n, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1});
        lectures.push_back({.debut = n + 1, .categorie = 53, .forme = "des", .nombre = 2});
        lectures.push_back({.debut = n + 2, .categorie = 45, .forme = "liens", .nombre = 2});
        const auto p = Phrase(lectures);
        EXPECT_EQ(EstAvantGroupeApresVerbe(p[static_cast<std::size_t>(n)]), c.attendu) << c.quoi;
    }
}

// The lexicon reads the third person plural of a verb in «-er» («créent»)
// also as a present participle; no present participle ends otherwise than
// in «-ant», so that reading is no reading as written: the word is the
// clause's finite verb, and the list's item after the comma takes «et».
TEST_F(ConfusionsHomophones, PresentParticipleTheFormCannotBe)
{
    const std::string creent = std::string("cr\x8e") + "ent";
    const std::string creant = std::string("cr\x8e") + "ant";
    const std::string creantMajuscules = std::string("CR\x83") + "ANT";
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = creent.c_str(), .modes = 32},
        {.debut = 1, .categorie = 151, .forme = creant.c_str(), .modes = 32},
        {.debut = 2, .categorie = 151, .forme = creantMajuscules.c_str(), .modes = 32},
        {.debut = 3, .categorie = 151, .forme = creent.c_str(), .modes = 3},
        {.debut = 4, .categorie = 45, .forme = "client", .nombre = 1},
    });
    const std::vector<bool> attendu = {true, false, false, false, false};
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(EstParticipePresentSansForme(p[i]), attendu[i]) << i;

    struct Cas {
        const char* quoi;
        uint16_t modesAutreLecture;
        bool attendu;
    };
    // Another reading that is no finite verb (an infinitive) still leaves
    // the clause without a sure verb.
    const std::vector<Cas> cas = {
        {"they create files, folders: a finite verb", 32, true},
        {"the verb also read as an infinitive", 16, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures = {
            {.debut = 0, .categorie = 113, .forme = "ils"},
            {.debut = 1, .categorie = 151, .forme = creent.c_str(), .modes = 3},
            {.debut = 1, .categorie = 151, .forme = creent.c_str(), .modes = c.modesAutreLecture},
            {.debut = 2, .categorie = 53, .forme = "des", .nombre = 2},
            {.debut = 3, .categorie = 45, .forme = "fichiers", .nombre = 2},
            {.debut = 4, .categorie = 181, .forme = ","},
            {.debut = 5, .categorie = 53, .forme = "des", .nombre = 2},
            {.debut = 6, .categorie = 45, .forme = "dossiers", .nombre = 2},
            {.debut = 7, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1},
            {.debut = 8, .categorie = 53, .forme = "des", .nombre = 2},
            {.debut = 9, .categorie = 45, .forme = "liens", .nombre = 2},
        };
        const auto q = Phrase(lectures);
        EXPECT_EQ(EstAvantGroupeApresVerbe(q[8]), c.attendu) << c.quoi;
    }
}

// «est» before a noun group that has its own finite verb stands for «et»
// («le texte est l’image sont alignés»); before a group whose next verb
// reading is also a participle, or that a relative opens first, and after
// a subject pronoun, «est» is the verb.
TEST_F(ConfusionsHomophones, EstBeforeAGroupWithItsOwnVerb)
{
    struct Cas {
        const char* quoi;
        LectureEcrite avant;
        std::vector<LectureEcrite> apres;
        bool attendu;
    };
    const LectureEcrite texte{.categorie = 45, .forme = "texte", .nombre = 1};
    const LectureEcrite il{.categorie = 113, .forme = "il"};
    const LectureEcrite sont{.categorie = 151, .forme = "sont", .modes = 1};
    const LectureEcrite qui{.categorie = 141, .forme = "qui"};
    const std::vector<Cas> cas = {
        {"le texte est l' image sont", texte, {sont}, true},
        {"le texte est l' image align\x8e"
         "e",
         texte,
         {{.categorie = 205,
           .forme = "align\x8e"
                    "e"}},
         false},
        {"le texte est l' image qui sont", texte, {qui, sont}, false},
        {"il est l' image sont", il, {sont}, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures = {{.categorie = 53, .forme = "le", .nombre = 1}, c.avant};
        lectures.push_back({.categorie = 151, .forme = "est", .lexie = 185, .modes = 1});
        lectures.push_back({.categorie = 53, .forme = "l'", .nombre = 1});
        lectures.push_back({.categorie = 45, .forme = "image", .nombre = 1});
        for (const LectureEcrite& l : c.apres) lectures.push_back(l);
        for (std::size_t i = 0; i < lectures.size(); ++i) lectures[i].debut = static_cast<int32_t>(i);
        const auto p = Phrase(lectures);
        EXPECT_EQ(EstAvantGroupeEtSonVerbe(p[2]), c.attendu) << c.quoi;
    }
}

// The clause's verb may be «est» itself, read also as the noun of the
// cardinal point, where the word before cannot open that noun: «le mode
// est une option utile est les réglages» takes «et»; after a determiner
// or a preposition («à l’est», «vent d’est») it is the noun, and the
// clause holds no verb.
TEST_F(ConfusionsHomophones, EstCountsAsTheClauseVerbWhereNoNounOfItOpens)
{
    struct Cas {
        const char* quoi;
        LectureEcrite avantEst;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"le mode est une option", {.categorie = 45, .forme = "mode", .nombre = 1}, true},
        {"à l’est une option", {.categorie = 53, .forme = "l'", .nombre = 1}, false},
        {"vent d’est une option", {.categorie = 6, .forme = "d'"}, false},
        {"nord est une option", {.categorie = 45, .forme = "nord", .nombre = 1}, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures = {{.categorie = 53, .forme = "le", .nombre = 1}, c.avantEst};
        lectures.push_back({.categorie = 151, .forme = "est", .lexie = 185, .modes = 1});
        lectures.push_back({.categorie = 45, .forme = "est", .nombre = 1});
        lectures.push_back({.categorie = 53, .forme = "une", .nombre = 1});
        lectures.push_back({.categorie = 45, .forme = "option", .nombre = 1});
        lectures.push_back({.categorie = 151, .forme = "est", .lexie = 185, .modes = 1});
        lectures.push_back({.categorie = 53, .forme = "les", .nombre = 2});
        lectures.push_back({.categorie = 45, .forme = "r\x8eglages", .nombre = 2});
        const int32_t debuts[] = {0, 1, 2, 2, 3, 4, 5, 6, 7};
        for (std::size_t i = 0; i < lectures.size(); ++i) lectures[i].debut = debuts[i];
        const auto p = Phrase(lectures);
        EXPECT_EQ(EstAvantGroupeApresVerbe(p[6]), c.attendu) << c.quoi;
    }
}

// The same before a singular article, after a word read only as a noun
// that ends the object of the clause's verb: «vous lisez le manuel est la
// page» takes «et»; «le résultat obtenu est le bon» (no verb before), «vous
// lisez le manuel complet est la page» (an adjective before «est») do not.
TEST_F(ConfusionsHomophones, EstBeforeASingularArticleAfterTheObjectOfAVerb)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> avant;
        bool attendu;
    };
    const LectureEcrite vous{.categorie = 113, .forme = "vous"};
    const LectureEcrite lisez{.categorie = 151, .forme = "lisez", .modes = 1};
    const LectureEcrite le{.categorie = 53, .forme = "le", .nombre = 1};
    const LectureEcrite manuel{.categorie = 45, .forme = "manuel", .nombre = 1};
    const std::vector<Cas> cas = {
        {"vous lisez le manuel", {vous, lisez, le, manuel}, true},
        {"le r\x8esultat obtenu",
         {le, {.categorie = 45, .forme = "r\x8esultat", .nombre = 1}, {.categorie = 205, .forme = "obtenu"}},
         false},
        {"vous lisez le manuel complet", {vous, lisez, le, manuel, {.categorie = 51, .forme = "complet"}}, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures;
        for (LectureEcrite l : c.avant) {
            l.debut = static_cast<int32_t>(lectures.size());
            lectures.push_back(l);
        }
        const auto n = static_cast<int32_t>(lectures.size());
        lectures.push_back({.debut = n, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1});
        lectures.push_back({.debut = n + 1, .categorie = 53, .forme = "la", .nombre = 1});
        lectures.push_back({.debut = n + 2, .categorie = 45, .forme = "page", .nombre = 1});
        const auto p = Phrase(lectures);
        EXPECT_EQ(EstAvantGroupeApresVerbe(p[static_cast<std::size_t>(n)]), c.attendu) << c.quoi;
    }
}

// «est» before a reflexive clitic and a verb may stand for «et» («est
// s’adaptent»); before the clitic and an adjective it may not.
TEST_F(ConfusionsHomophones, EstBeforeAReflexiveClitic)
{
    struct Cas {
        uint16_t categorie;
        const char* suivant;
        bool attendu;
    };
    for (const Cas& c : {Cas{151, "adaptent", true}, Cas{51, "noir", false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "est", .lexie = 185},
            {.debut = 1, .categorie = 108, .forme = "s'"},
            {.debut = 2, .categorie = c.categorie, .forme = c.suivant},
        });
        EXPECT_EQ(TesteMotEstAvantVerbe(p[0]), c.attendu) << c.suivant;
    }
}

// «mes» read as «mais» before a determiner, a subject pronoun, «plutôt», a
// preposition, the negation, «si» or «vous»; not before a noun, a number,
// «très» or «plus» («mes deux fils», «mes très chers amis», «mes plus
// beaux jours»), and «tes» never.
TEST_F(ConfusionsHomophones, MesBeforeWhatTheConjunctionOpens)
{
    struct Cas {
        const char* forme;
        const char* suivant;
        uint16_t categorie;
        bool attendu;
    };
    for (const Cas& c : {Cas{"mes", "le", 53, true}, Cas{"mes", "il", 113, true}, Cas{"mes", "plut\x99t", 35, true},
                         Cas{"mes", "livres", 45, false}, Cas{"mes", "deux", 53, false},
                         Cas{"mes", "tr\x8fs", 35, false}, Cas{"tes", "le", 53, false}, Cas{"mes", "pour", 4, true},
                         Cas{"mes", "ne", 35, true}, Cas{"mes", "vous", 113, true}, Cas{"mes", "si", 35, true},
                         Cas{"mes", "plus", 35, false}, Cas{"mes", "en-t\x90tes", 45, false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 53, .forme = c.forme, .nombre = 2},
            {.debut = 1, .categorie = c.categorie, .forme = c.suivant},
        });
        EXPECT_EQ(MesAvantMotDeMais(p[0]), c.attendu) << c.forme << " " << c.suivant;
    }
}

// «la» read as «là» right after a form of «être» before a preposition, an
// adverb of time or the clause's closing mark; not before «plus» or a noun
// (the article of the attribute), not after another verb, and «le» never.
TEST_F(ConfusionsHomophones, LaAfterEtreBeforeWhatTheAdverbTakes)
{
    struct Cas {
        const char* avant;
        const char* forme;
        const char* apres;
        uint16_t categorie;
        bool attendu;
    };
    for (const Cas& c : {Cas{"est", "la", "depuis", 4, true}, Cas{"\x8etait", "la", "hier", 35, true},
                         Cas{"sont", "la", "pour", 4, true}, Cas{"est", "la", ".", 180, true},
                         Cas{"est", "la", "plus", 35, false}, Cas{"est", "la", "suivante", 51, false},
                         Cas{"voit", "la", "depuis", 4, false}, Cas{"est", "le", "depuis", 4, false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = c.avant, .nombre = 1, .personnes = 4, .modes = 1},
            {.debut = 1, .categorie = 53, .forme = c.forme, .genre = 2, .nombre = 1},
            {.debut = 2, .categorie = c.categorie, .forme = c.apres},
        });
        EXPECT_EQ(LaApresEtreAvantComplement(p[1]), c.attendu) << c.avant << " " << c.forme << " " << c.apres;
    }
    EXPECT_TRUE(EstApresLaAdverbe("aujourd'hui"));
    EXPECT_FALSE(EstApresLaAdverbe("m\x90me"));
}

// «Mais» read as «Mes» opening the sentence before a word read only as a
// plural noun and a plural verb of the third person; not after a word, not
// before a singular noun, a determiner or a noun with no verb after it.
TEST_F(ConfusionsHomophones, MaisOpeningBeforeABarePluralNounAndItsVerb)
{
    struct Cas {
        bool enTete;
        const char* nom;
        uint16_t categorie;
        uint16_t nombre;
        uint16_t categorieApres;
        bool attendu;
    };
    for (const Cas& c : {Cas{true, "amis", 45, 2, 151, true}, Cas{false, "amis", 45, 2, 151, false},
                         Cas{true, "ami", 45, 1, 151, false}, Cas{true, "les", 53, 2, 151, false},
                         Cas{true, "amis", 45, 2, 4, false}}) {
        const int32_t d = c.enTete ? 0 : 1;
        std::vector<LectureEcrite> lectures;
        if (!c.enTete) lectures.push_back({.debut = 0, .categorie = 35, .forme = "enfin"});
        lectures.push_back({.debut = d, .categorie = 167, .forme = "mais"});
        lectures.push_back({.debut = d + 1, .categorie = c.categorie, .forme = c.nom, .genre = 1, .nombre = c.nombre});
        lectures.push_back({.debut = d + 2,
                            .categorie = c.categorieApres,
                            .forme = "arrivent",
                            .nombre = 2,
                            .personnes = 4,
                            .modes = 1});
        const auto p = Phrase(lectures);
        EXPECT_EQ(MaisEnTeteAvantNomPluriel(p[c.enTete ? 0 : 1]), c.attendu) << c.enTete << " " << c.nom;
    }
}

// «leurs» read as the pronoun «leur» between a subject pronoun or «ne» and
// a word read only as a finite verb; not before a noun, not after a verb,
// and «leur» never.
TEST_F(ConfusionsHomophones, LeursBetweenASubjectAndAVerb)
{
    struct Cas {
        const char* avant;
        uint16_t categorieAvant;
        const char* forme;
        uint16_t categorieApres;
        bool attendu;
    };
    for (const Cas& c :
         {Cas{"je", 113, "leurs", 151, true}, Cas{"ne", 35, "leurs", 151, true}, Cas{"je", 113, "leurs", 45, false},
          Cas{"donnent", 151, "leurs", 151, false}, Cas{"je", 113, "leur", 151, false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = c.categorieAvant, .forme = c.avant},
            {.debut = 1, .categorie = 53, .forme = c.forme, .nombre = 2},
            {.debut = 2, .categorie = c.categorieApres, .forme = "parle", .nombre = 1, .personnes = 1, .modes = 1},
        });
        EXPECT_EQ(LeursEntreSujetEtVerbe(p[1]), c.attendu) << c.avant << " " << c.forme << " " << c.categorieApres;
    }
}

// «et» read as «est» before a noun group taken as attribute: a superlative
// or «un» after a subject group that opens the sentence, a determiner after
// «qui»; not before a plain second noun, not after a finite verb, not
// before «comment».
TEST_F(ConfusionsHomophones, EtBeforeANounGroupAttribute)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> lectures;
        std::size_t et;
        bool attendu;
    };
    const LectureEcrite et{.categorie = 157, .forme = "et", .lexie = 183};
    const std::vector<Cas> cas = {
        {"cette solution et la meilleure",
         {{.categorie = 53, .forme = "cette"},
          {.forme = "solution"},
          et,
          {.categorie = 53, .forme = "la"},
          {.categorie = 51, .forme = "meilleure"}},
         2,
         true},
        {"le système et un outil",
         {{.categorie = 53, .forme = "le"},
          {.forme = "syst\x8fme"},
          et,
          {.categorie = 53, .forme = "un"},
          {.forme = "outil"}},
         2,
         true},
        {"Debian et un système",
         {{.categorie = 68, .forme = "Debian"}, et, {.categorie = 53, .forme = "un"}, {.forme = "syst\x8fme"}},
         1,
         true},
        {"fichiers et un dossier",
         {{.forme = "fichiers"}, et, {.categorie = 53, .forme = "un"}, {.forme = "dossier"}},
         1,
         false},
        {"il voit Paul et un ami",
         {{.categorie = 113, .forme = "il"},
          {.categorie = 151, .forme = "voit", .modes = 1},
          {.categorie = 68, .forme = "Paul"},
          et,
          {.categorie = 53, .forme = "un"},
          {.forme = "ami"}},
         3,
         false},
        {"le pain et la confiture",
         {{.categorie = 53, .forme = "le"},
          {.forme = "pain"},
          et,
          {.categorie = 53, .forme = "la"},
          {.forme = "confiture"}},
         2,
         false},
        {"il mange le pain et un fruit",
         {{.categorie = 113, .forme = "il"},
          {.categorie = 151, .forme = "mange", .modes = 1},
          {.categorie = 53, .forme = "le"},
          {.forme = "pain"},
          et,
          {.categorie = 53, .forme = "un"},
          {.forme = "fruit"}},
         4,
         false},
        {"un format qui et le nom",
         {{.categorie = 53, .forme = "un"},
          {.forme = "format"},
          {.categorie = 121, .forme = "qui"},
          et,
          {.categorie = 53, .forme = "le"},
          {.forme = "nom"}},
         3,
         true},
        {"qui et comment", {{.categorie = 121, .forme = "qui"}, et, {.categorie = 35, .forme = "comment"}}, 1, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures;
        for (LectureEcrite l : c.lectures) {
            l.debut = static_cast<int32_t>(lectures.size());
            lectures.push_back(l);
        }
        const auto p = Phrase(lectures);
        EXPECT_EQ(EtAvantAttributNominal(p[c.et]), c.attendu) << c.quoi;
    }
}

// The subject group before «et» may hold a word read both as a noun and as
// a finite verb when a determiner that no clitic shares its form with
// stands before it, or an article that opens the sentence («Cette
// commande et la plus simple.», «La commande et la plus simple.»); after
// a subject pronoun and a clitic it is the verb («il la commande et la
// plus simple…»).
TEST_F(ConfusionsHomophones, EtAfterANounThatIsAlsoAVerb)
{
    struct Cas {
        const char* quoi;
        std::vector<const char*> avant;
        std::vector<uint16_t> categories;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"cette commande et la plus", {"cette"}, {53}, true},
        {"La commande et la plus", {"La"}, {53}, true},
        {"il la commande et la plus", {"il", "la"}, {113, 53}, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures;
        int32_t d = 0;
        for (std::size_t i = 0; i < c.avant.size(); ++i)
            lectures.push_back({.debut = d++, .categorie = c.categories[i], .forme = c.avant[i]});
        const int32_t commande = d++;
        lectures.push_back({.debut = commande, .categorie = 45, .forme = "commande"});
        lectures.push_back({.debut = commande, .categorie = 151, .forme = "commande", .modes = 1});
        const int32_t et = d++;
        lectures.push_back({.debut = et, .categorie = 157, .forme = "et", .lexie = 183});
        lectures.push_back({.debut = d++, .categorie = 53, .forme = "la"});
        lectures.push_back({.debut = d++, .categorie = 35, .forme = "plus"});
        const auto p = Phrase(lectures);
        EXPECT_EQ(EtAvantAttributNominal(p[static_cast<std::size_t>(et) + 1]), c.attendu) << c.quoi;
    }
}

// «est» read as «et» between two words read as attributes (an adjective
// that is also a noun counts), or before «d’autres» after a clause that
// holds its verb; not after a noun alone nor before a finite verb.
TEST_F(ConfusionsHomophones, EstBetweenTwoAttributes)
{
    const LectureEcrite est{.categorie = 151, .forme = "est", .lexie = 185, .modes = 1};
    const auto essaie = [&](std::vector<LectureEcrite> lectures, std::size_t i) {
        return EstEntreAttributs(Phrase(lectures)[i]);
    };
    LectureEcrite estApresNoir = est;
    estApresNoir.debut = 1;
    EXPECT_TRUE(essaie({{.debut = 0, .categorie = 51, .forme = "noir"},
                        {.debut = 0, .categorie = 45, .forme = "noir"},
                        estApresNoir,
                        {.debut = 2, .categorie = 51, .forme = "blanc"}},
                       2))
        << "noir est blanc";
    EXPECT_FALSE(essaie({{.debut = 0, .categorie = 45, .forme = "chat"},
                         {.debut = 1, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1},
                         {.debut = 2, .categorie = 51, .forme = "blanc"}},
                        1))
        << "chat est blanc";
    EXPECT_FALSE(essaie({{.debut = 0, .categorie = 51, .forme = "noir"},
                         {.debut = 1, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1},
                         {.debut = 2, .categorie = 151, .forme = "mange", .modes = 1}},
                        1))
        << "noir est mange";
    EXPECT_TRUE(essaie({{.debut = 0, .categorie = 113, .forme = "il"},
                        {.debut = 1, .categorie = 151, .forme = "installe", .modes = 1},
                        {.debut = 2, .categorie = 53, .forme = "des", .nombre = 2},
                        {.debut = 3, .forme = "logiciels", .nombre = 2},
                        {.debut = 4, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1},
                        {.debut = 5, .categorie = 4, .forme = "d'"},
                        {.debut = 6, .categorie = 51, .forme = "autres"}},
                       4))
        << "il installe des logiciels est d'autres";
}

// «est» read as «et» before a word that is only a plural noun with no
// determiner; not before a singular bare noun («est médecin»), a noun that
// is also an adjective, a plural determiner, nor after a subject pronoun or
// at the sentence's start.
TEST_F(ConfusionsHomophones, EstBeforeABarePluralNoun)
{
    const auto essaie = [&](std::vector<LectureEcrite> lectures) {
        std::size_t est = 0;
        for (std::size_t i = 0; i < lectures.size(); ++i) {
            if (lectures[i].debut < 0) lectures[i].debut = static_cast<int32_t>(i);
            if (std::string(lectures[i].forme) == "est") est = i;
        }
        return EstAvantNomPluriel(Phrase(lectures)[est]);
    };
    const LectureEcrite est{.debut = -1, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1};
    EXPECT_TRUE(essaie({{.debut = -1, .categorie = 53, .forme = "des", .nombre = 2},
                        {.debut = -1, .forme = "livres", .nombre = 2},
                        est,
                        {.debut = -1, .forme = "journaux", .nombre = 2}}))
        << "des livres est journaux";
    EXPECT_FALSE(essaie({{.debut = -1, .categorie = 113, .forme = "il"},
                         est,
                         {.debut = -1,
                          .forme = "m\x8e"
                                   "decin",
                          .nombre = 1}}))
        << "il est médecin";
    EXPECT_FALSE(essaie({{.debut = -1, .categorie = 53, .forme = "le", .nombre = 1},
                         {.debut = -1, .forme = "probl\x8fme", .nombre = 1},
                         est,
                         {.debut = -1, .forme = "fichiers", .nombre = 2},
                         {.debut = 3, .categorie = 51, .forme = "fichiers", .nombre = 2}}))
        << "noun that is also an adjective";
    EXPECT_FALSE(
        essaie({{.debut = -1, .categorie = 113, .forme = "ils"}, est, {.debut = -1, .forme = "livres", .nombre = 2}}))
        << "after a subject pronoun";
    EXPECT_FALSE(essaie({est, {.debut = -1, .forme = "livres", .nombre = 2}})) << "sentence start";
}

// The homophone row's own test of «a» for «à» before «l’aide de» and like
// phrases: «a l’aide de» and «a l’égard du» take «à»; «a l’aide» at the
// end, «a l’air de» and «l’aide» after «il» do not.
TEST_F(ConfusionsHomophones, ABeforeAPhraseOfThePreposition)
{
    struct Cas {
        const char* forme;
        const char* nom;
        const char* apres;
        bool attendu;
    };
    for (const Cas& c : {Cas{"a", "aide", "de", true}, Cas{"a", "\x8egard", "du", true}, Cas{"a", "aide", ".", false},
                         Cas{"a", "air", "de", false}, Cas{"il", "aide", "de", false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = c.forme, .lexie = 110, .modes = 1},
            {.debut = 1, .categorie = 53, .forme = "l'"},
            {.debut = 2, .categorie = 45, .forme = c.nom},
            {.debut = 3, .categorie = 4, .forme = c.apres},
        });
        EXPECT_EQ(AvantLocutionDeA(p[0]), c.attendu) << c.forme << " " << c.nom << " " << c.apres;
    }
}

// «a» before «le» or «les» right after the verb of a subject pronoun that
// opens the sentence takes «à» («Il va a le marché», «Il pense a les
// vacances»); without the verb («Il a le temps»), with a word before the
// pronoun («qu'il dit a le mérite») or before another word («il va a
// Paris») it does not.
TEST_F(ConfusionsHomophones, ABeforeAnArticleAfterTheVerbOfASubject)
{
    struct Cas {
        std::vector<const char*> avant;
        const char* apres;
        bool attendu;
    };
    const Cas cas[] = {
        {{"Il", "va"}, "le", true},    {{"Il", "pense"}, "les", true},      {{"nous", "allons"}, "le", true},
        {{"Il"}, "le", false},         {{"qu'", "il", "dit"}, "le", false}, {{"Il", "va"}, "Paris", false},
        {{"Le", "chat"}, "le", false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> mots;
        int32_t debut = 0;
        for (const char* f : c.avant) {
            const bool verbe = std::string(f) == "va" || std::string(f) == "pense" || std::string(f) == "allons" ||
                               std::string(f) == "dit";
            const bool pronom = std::string(f) == "Il" || std::string(f) == "il" || std::string(f) == "nous";
            mots.push_back({.debut = debut++,
                            .categorie = static_cast<uint16_t>(verbe    ? 151
                                                               : pronom ? 113
                                                                        : 45),
                            .forme = f,
                            .modes = static_cast<uint16_t>(verbe ? 1 : 0)});
        }
        const std::size_t a = mots.size();
        mots.push_back({.debut = debut++, .categorie = 151, .forme = "a", .lexie = 110, .modes = 1});
        mots.push_back({.debut = debut++, .categorie = 53, .forme = c.apres});
        mots.push_back({.debut = debut, .categorie = 45, .forme = "temps"});
        const auto p = Phrase(mots);
        EXPECT_EQ(ApresVerbeDeSujetAvantArticle(p[a]), c.attendu) << c.avant.back() << " a " << c.apres;
    }
}

// «Ces un bon film.»: a singular determiner follows; «Ces livres»: a plural
// noun follows.
TEST_F(ConfusionsHomophones, PluralDeterminerBeforeASingularOne)
{
    const auto un = Phrase({
        {.debut = 0, .categorie = 53, .forme = "Ces", .nombre = 2},
        {.debut = 1, .categorie = 53, .forme = "un", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 51, .forme = "bon", .genre = 1, .nombre = 1},
        {.debut = 3, .categorie = 45, .forme = "film", .genre = 1, .nombre = 1},
    });
    EXPECT_TRUE(TesteMotConfusion35(un[0]));
    const auto livres = Phrase({
        {.debut = 0, .categorie = 53, .forme = "Ces", .nombre = 2},
        {.debut = 1, .categorie = 45, .forme = "livres", .genre = 1, .nombre = 2},
        {.debut = 2, .categorie = 151, .forme = "sont"},
    });
    EXPECT_FALSE(TesteMotConfusion35(livres[0]));
}

// «Ou est le chat ?»: «ou» starts the sentence; «Du thé ou du café ?»: it
// stands between two groups.
TEST_F(ConfusionsHomophones, OuAtTheStartOrBetweenTwoGroups)
{
    const auto debut = Phrase({
        {.debut = 0, .categorie = 17, .forme = "Ou"},
        {.debut = 1, .categorie = 151, .forme = "est"},
        {.debut = 2, .categorie = 53, .forme = "le", .genre = 1, .nombre = 1},
        {.debut = 3, .categorie = 45, .forme = "chat", .genre = 1, .nombre = 1},
    });
    EXPECT_TRUE(TesteMotConfusion175(debut[0]));
    EXPECT_FALSE(TesteMotConfusion177(debut[0]));
    const auto milieu = Phrase({
        {.debut = 0, .categorie = 53, .forme = "Du", .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "th\x8E", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 17, .forme = "ou"},
        {.debut = 3, .categorie = 53, .forme = "du", .genre = 1, .nombre = 1},
        {.debut = 4, .categorie = 45, .forme = "caf\x8E", .genre = 1, .nombre = 1},
    });
    EXPECT_FALSE(TesteMotConfusion175(milieu[2]));
    EXPECT_TRUE(TesteMotConfusion177(milieu[2]));
}

// The three branches of the test that reads the writer's settings: after a
// dash (mark bit 0) only a pronoun before counts; otherwise a masculine
// determiner before a noun next counts, for a writer who is not a French
// speaker only at skill level 2.
TEST_F(ConfusionsHomophones, PronounOrDeterminerBySettings)
{
    struct Cas {
        const char* quoi;
        bool pronomAvant;
        uint8_t marques;
        uint8_t nonFrancophone, habilete;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"after a dash, pronoun before", true, 1, 0, 0, true},
        {"after a dash, determiner next only", false, 1, 0, 0, false},
        {"French speaker, determiner next", false, 0, 0, 0, true},
        {"French speaker, pronoun before", true, 0, 0, 1, true},
        {"not a French speaker, level 2", false, 0, 1, 2, true},
        {"not a French speaker, level 1", false, 0, 1, 1, false},
        {"not a French speaker, pronoun before", true, 0, 1, 0, true},
    };
    for (const Cas& c : cas) {
        reglages.auteur.nonFrancophone = c.nonFrancophone;
        reglages.auteur.habilete = c.habilete;
        const auto p = Phrase({
            {.debut = 0, .categorie = c.pronomAvant ? uint16_t{113} : uint16_t{35}, .forme = "il"},
            {.debut = 1, .categorie = 151, .forme = "a", .marques = c.marques},
            {.debut = 2, .categorie = 53, .forme = "le", .traits = {T(1066)}, .genre = 1, .nombre = 1},
            {.debut = 3, .categorie = 45, .forme = "chat", .genre = 1, .nombre = 1},
        });
        EXPECT_EQ(MotSuitPronomOuPrecedeDeterminantSelonReglages(p[1]), c.attendu) << c.quoi;
    }
}

// A determiner of more than three bytes, or before a feminine noun, is not
// the masculine determiner the test looks for.
TEST_F(ConfusionsHomophones, MasculineDeterminerBeforeANoun)
{
    struct Cas {
        const char* quoi;
        const char* forme;
        uint16_t nombre, genreNom;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"le chat", "le", 1, 1, true},
        {"le table", "le", 1, 2, false},
        {"quel chat", "quel", 1, 1, false},
        {"les tables", "les", 2, 2, true},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 53, .forme = c.forme, .traits = {T(1066)}, .genre = 1, .nombre = c.nombre},
            {.debut = 1, .categorie = 45, .forme = "nom", .genre = c.genreNom, .nombre = c.nombre},
        });
        EXPECT_EQ(MotEstDeterminantMasculinAvantNom(p[0]), c.attendu) << c.quoi;
    }
}

// The verb before the word, directly or over one adverb; the word is not
// masculine singular and does not agree with a noun before it.
TEST_F(ConfusionsHomophones, VerbBeforeTheWordOverOneAdverb)
{
    struct Cas {
        const char* quoi;
        uint16_t categorieAvant;  // the reading between the verb and the word
        uint16_t genreNom, nombreNom;
        uint16_t genre, nombre;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"a verb just before", 151, 0, 0, 2, 1, true},       {"an adverb between", 35, 0, 0, 2, 1, true},
        {"a pronoun between", 113, 0, 0, 2, 1, false},       {"masculine singular", 151, 0, 0, 1, 1, false},
        {"after a noun that agrees", 45, 2, 1, 2, 1, false}, {"after a noun of another number", 45, 2, 2, 2, 1, false},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "fait", .lexie = 189},
            {.debut = 1,
             .categorie = c.categorieAvant,
             .forme = "bien",
             .lexie = c.categorieAvant == 151 ? uint16_t{189} : uint16_t{0},
             .genre = c.genreNom,
             .nombre = c.nombreNom},
            {.debut = 2, .categorie = 45, .forme = "mot", .genre = c.genre, .nombre = c.nombre},
        });
        EXPECT_EQ(TesteConfusionAux35(p[2]), c.attendu) << c.quoi;
        EXPECT_EQ(TesteMotConfusion189(p[2]), c.attendu) << c.quoi;
        EXPECT_FALSE(TesteMotConfusion190(p[2])) << c.quoi;
    }
    // The verb found is the nearest one: «fait» read as another lexeme just
    // before the word is not known lexeme 189.
    const auto autre = Phrase({
        {.debut = 0, .categorie = 151, .forme = "fait", .lexie = 189},
        {.debut = 1, .categorie = 151, .forme = "dit"},
        {.debut = 2, .categorie = 45, .forme = "mot", .genre = 2, .nombre = 1},
    });
    EXPECT_TRUE(TesteConfusionAux35(autre[2]));
    EXPECT_FALSE(TesteMotConfusion189(autre[2]));
    // Nothing before the first word.
    const auto seul = Phrase({{.categorie = 45, .forme = "mot", .genre = 2, .nombre = 1}});
    EXPECT_EQ(TesteConfusionAux34(seul[0]), nullptr);
    EXPECT_FALSE(TesteConfusionAux35(seul[0]));
    EXPECT_EQ(TesteConfusionAux34(nullptr), nullptr);
}

// The pronoun «je» or «tu» of category 113 is found at the word or up to
// four readings before it, not five.
TEST_F(ConfusionsHomophones, PronounAtMostFourReadingsBack)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 113, .forme = "je", .nombre = 1, .personnes = 1},
        {.debut = 1, .forme = "un"},
        {.debut = 2, .forme = "deux"},
        {.debut = 3, .forme = "trois"},
        {.debut = 4, .forme = "quatre"},
        {.debut = 5, .forme = "cinq"},
    });
    const std::vector<bool> attendu = {true, true, true, true, true, false};
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(TesteConfusionAux65(p[i]), attendu[i]) << i;
    EXPECT_FALSE(TesteConfusionAux65(nullptr));
}

// «il va souvent», «il va très souvent»: runs of adverbs back to «va»
// (known lexeme 104) after masculine singular «il» (200); not after «vient».
TEST_F(ConfusionsHomophones, AdverbsBackToAllerAfterIl)
{
    struct Cas {
        const char* quoi;
        uint16_t lexieVerbe;
        int nbAdverbes;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"il va souvent", 104, 1, true},
        {"il va tres souvent", 104, 2, true},
        {"il va tres tres souvent", 104, 3, true},
        {"il vient souvent", 105, 1, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> l = {
            {.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .nombre = 1},
            {.debut = 1, .categorie = 151, .forme = "va", .lexie = c.lexieVerbe, .nombre = 1, .personnes = 4},
        };
        for (int i = 0; i < c.nbAdverbes; ++i) l.push_back({.debut = 2 + i, .categorie = 35, .forme = "souvent"});
        // A second adverb reading at each token: the paths multiply, the
        // answer does not change.
        for (int i = 0; i < c.nbAdverbes; ++i) l.push_back({.debut = 2 + i, .categorie = 35, .forme = "souvent"});
        const auto p = Phrase(l);
        EXPECT_EQ(TesteConfusionAux12(p[static_cast<std::size_t>(1 + c.nbAdverbes)]), c.attendu) << c.quoi;
        EXPECT_EQ(TesteConfusionAux12(p.back()), c.attendu) << c.quoi;
    }
    // The auxiliary «être» (206, known lexeme 185) may stand between «il»
    // and «va».
    const auto etre = Phrase({
        {.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 206, .forme = "est", .lexie = 185},
        {.debut = 2, .categorie = 151, .forme = "va", .lexie = 104, .nombre = 1},
        {.debut = 3, .categorie = 35, .forme = "souvent"},
    });
    EXPECT_TRUE(TesteConfusionAux12(etre[3]));
    EXPECT_FALSE(TesteConfusionAux12(etre[0]));
    EXPECT_FALSE(TesteConfusionAux12(nullptr));
}

// «il le lui»: a run of personal pronouns back to masculine «il» (200);
// a pronoun asked a hyphen breaks it. Twenty positions of two pronoun
// readings each are tested once each, not along every path.
TEST_F(ConfusionsHomophones, PronounsBackToIl)
{
    for (bool trait : {false, true}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .nombre = 1},
            {.debut = 1, .categorie = 148, .forme = "le"},
            {.debut = 2, .categorie = 149, .forme = "lui"},
            {.debut = 3, .categorie = 151, .forme = "dit"},
        });
        if (trait) p[1]->MetsTraitDUnionRequis();
        EXPECT_EQ(TesteMotConfusion92(p[3]), !trait);
        EXPECT_EQ(TesteConfusionAux95(p[2]), !trait);
    }
    std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 108, .forme = "elle", .genre = 2, .nombre = 1}};
    for (int i = 1; i <= 20; ++i) {
        l.push_back({.debut = i, .categorie = 148, .forme = "le"});
        l.push_back({.debut = i, .categorie = 149, .forme = "lui"});
    }
    const auto dense = Phrase(l);
    EXPECT_FALSE(TesteConfusionAux95(dense.back()));
    EXPECT_FALSE(TesteConfusionAux95(nullptr));
}

// A run of adjectives before a noun of trait 246.
TEST_F(ConfusionsHomophones, AdjectivesBeforeTheTrait)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 51, .forme = "grand"},
        {.debut = 1, .categorie = 51, .forme = "beau"},
        {.debut = 2, .categorie = 45, .forme = "mot", .traits = {T(246)}},
        {.debut = 3, .categorie = 51, .forme = "seul"},
    });
    EXPECT_TRUE(TesteConfusionAux84(p[0]));
    EXPECT_TRUE(TesteConfusionAux84(p[2]));
    EXPECT_FALSE(TesteConfusionAux84(p[3]));
}

// The trait is read on the next noun, and on nothing else.
TEST_F(ConfusionsHomophones, TraitOfTheNextNoun)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        uint16_t trait;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"noun of trait 218", 45, 218, true},
        {"noun of trait 199", 45, 199, true},
        {"noun of another trait", 45, 200, false},
        {"adjective of trait 218", 51, 218, false},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 53, .forme = "la"},
            {.debut = 1, .categorie = c.categorie, .forme = "mot", .traits = {T(c.trait)}},
        });
        EXPECT_EQ(TesteMotConfusion12(p[0]), c.attendu) << c.quoi;
        EXPECT_FALSE(TesteMotConfusion12(p[1])) << c.quoi;
    }
}

// The hyphen asked before a word (the second marks byte's bit 4) turns the
// tests that read it: «-il» after «a» is not the pronoun «il» of a
// statement, and the record that wants it finds it.
TEST_F(ConfusionsHomophones, HyphenAskedBeforeTheWord)
{
    for (bool trait : {false, true}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 206, .forme = "a", .lexie = 110, .nombre = 1, .personnes = 4},
            {.debut = 1, .categorie = 108, .forme = "il", .lexie = 200, .genre = 1, .nombre = 1},
            {.debut = 2,
             .categorie = 151,
             .forme = "eut",
             .lexie = 110,
             .nombre = 1,
             .personnes = 4,
             .modes = 1,
             .temps = 8},
        });
        if (trait) p[1]->MetsTraitDUnionRequis();
        EXPECT_EQ(p[1]->AMarqueB4(), trait);
        EXPECT_EQ(TesteConfusionAux22(p[1]), !trait);
        EXPECT_EQ(TesteMotConfusion37(p[1]), !trait);
        EXPECT_EQ(TesteMotConfusion127(p[1]), false);
        // «eut» after «il»: the record of «eut» wants the statement «il»,
        // not «-il».
        EXPECT_EQ(TesteMotConfusion174(p[2]), false);
        EXPECT_EQ(TesteMotConfusion174(p[1]), true);
        // A determiner of trait 1066 asked a hyphen is not one.
        const auto d = Phrase({
            {.debut = 0, .categorie = 53, .forme = "le", .traits = {T(1066)}},
            {.debut = 1, .categorie = 45, .forme = "mot"},
        });
        if (trait) d[0]->MetsTraitDUnionRequis();
        EXPECT_EQ(TesteMotConfusion171(d[1]), !trait);
        EXPECT_EQ(TesteMotConfusion172(d[1]), trait);
    }
}

// The verb after the word: a verb next; else the participle after the
// auxiliary that follows, or after that auxiliary and a pronoun 113. No
// verb lexeme gives a construction list, so the test itself stays false.
TEST_F(ConfusionsHomophones, VerbAfterTheWordOverTheAuxiliary)
{
    const auto verbe = Phrase({
        {.debut = 0, .categorie = 35, .forme = "pas"},
        {.debut = 1, .categorie = 151, .forme = "dit"},
    });
    EXPECT_EQ(VerbeApresConfusion219(verbe[0]), verbe[1]);
    const auto auxiliaire = Phrase({
        {.debut = 0, .categorie = 35, .forme = "pas"},
        {.debut = 1, .categorie = 206, .forme = "a"},
        {.debut = 2, .categorie = 205, .forme = "dit"},
    });
    EXPECT_EQ(VerbeApresConfusion219(auxiliaire[0]), auxiliaire[2]);
    const auto pronom = Phrase({
        {.debut = 0, .categorie = 35, .forme = "pas"},
        {.debut = 1, .categorie = 206, .forme = "a"},
        {.debut = 2, .categorie = 113, .forme = "il"},
        {.debut = 3, .categorie = 205, .forme = "dit"},
    });
    EXPECT_EQ(VerbeApresConfusion219(pronom[0]), pronom[3]);
    EXPECT_FALSE(TesteMotConfusion219(pronom[0]));
    const auto rien = Phrase({
        {.debut = 0, .categorie = 35, .forme = "pas"},
        {.debut = 1, .categorie = 206, .forme = "a"},
        {.debut = 2, .categorie = 45, .forme = "dit"},
    });
    EXPECT_EQ(VerbeApresConfusion219(rien[0]), nullptr);
    EXPECT_EQ(VerbeApresConfusion219(rien[2]), nullptr);
    EXPECT_EQ(VerbeApresConfusion219(nullptr), nullptr);
}

// A noun next to the word; after an adjective of trait 1003 (or else a
// numeral) the noun test is asked of that reading itself, so a noun one
// word further does not count.
TEST_F(ConfusionsHomophones, NounNextOrTheAdjectiveOrNumeralItself)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
    };
    const std::vector<Cas> cas = {
        {"a numeral then a noun", 69, {}},
        {"an adjective of trait 1003 then a noun", 51, {T(1003)}},
        {"another adjective then a noun", 51, {}},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 206, .forme = "a"},
            {.debut = 1, .categorie = c.categorie, .forme = "deux", .traits = c.traits},
            {.debut = 2, .categorie = 45, .forme = "ans"},
        });
        EXPECT_FALSE(TesteConfusionAux79(p[0])) << c.quoi;
        EXPECT_TRUE(TesteConfusionAux79(p[1])) << c.quoi;
    }
    const auto direct = Phrase({
        {.debut = 0, .categorie = 206, .forme = "a"},
        {.debut = 1, .categorie = 45, .forme = "ans"},
    });
    EXPECT_TRUE(TesteConfusionAux79(direct[0]));
    EXPECT_FALSE(TesteConfusionAux79(direct[1]));
}

// A capital inside the sentence that nothing requires keeps the records
// that read it silent; at the start of the sentence it counts for nothing.
TEST_F(ConfusionsHomophones, CapitalThatNothingRequires)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "Tout"},
        {.debut = 1, .categorie = 45, .forme = "Mot"},
        {.debut = 2, .categorie = 45, .forme = "mot"},
    });
    EXPECT_TRUE(TesteMotConfusion258(p[0]));
    EXPECT_EQ(TesteMotConfusion258(p[1]), !p[1]->AMajusculeSignificative(false));
    EXPECT_TRUE(TesteMotConfusion258(p[2]));
    EXPECT_EQ(TesteMotConfusion249(p[2]), !TesteMotConfusion248(p[2]));
}

// Every word test of the library resolves by name in the homophone
// registry once the library is installed.
TEST_F(ConfusionsHomophones, EveryTestIsRegisteredUnderItsName)
{
    InstallePredicatsLexicauxGrammaire();
    for (const char* nom : {"TesteMotConfusion58", "TesteSuivantConfusion4", "TesteConfusionAux01", "MotEstLexie346",
                            "MotSuitPronomOuPrecedeDeterminantSelonReglages", "MotEstVerbeConjugue"}) {
        const std::vector<uint8_t> octets = TableHomophones::Ecris({LigneSimple(nom)});
        TableHomophones t;
        std::string erreur;
        ASSERT_TRUE(t.Lis(octets.data(), octets.size(), &erreur)) << nom << ": " << erreur;
        EXPECT_NE(t.DonneLignes()[0].testMot, nullptr) << nom;
    }
    // Every test of the records, word tests (202), following-word tests (28)
    // and helpers, is in the registry; the two helpers that return a
    // reading or take a depth are called only by other tests.
    int mots = 0, suivants = 0, aides = 0;
    for (std::size_t i = 0; i < kNbAppelsMembresMots; ++i) {
        const std::string nom = kAppelsMembresMots[i].nom;
        if (nom.rfind("TesteMotConfusion", 0) == 0) ++mots;
        if (nom.rfind("TesteSuivantConfusion", 0) == 0) ++suivants;
        if (nom.rfind("TesteConfusionAux", 0) == 0) ++aides;
    }
    EXPECT_EQ(mots, 202);
    EXPECT_EQ(suivants, 28);
    EXPECT_EQ(aides, 109);
    // A name no member has refuses its row.
    const std::vector<uint8_t> octets = TableHomophones::Ecris({LigneSimple("TesteMotConfusionInconnu")});
    TableHomophones t;
    std::string erreur;
    EXPECT_TRUE(t.Lis(octets.data(), octets.size(), &erreur)) << erreur;
    EXPECT_TRUE(t.DonneLignes().empty());
    EXPECT_EQ(t.DonneRefus().size(), 1u);
}

// «voir» offers the conjunction «voire» where, right after a comma, it
// stands before «même» or between two adjectives (participles) or two
// adverbs; a verb of a list before a determiner, a verb after its
// auxiliary, a conjugated form or a word with no comma before it keep the
// verb alone.
TEST_F(ConfusionsHomophones, VoirBetweenTwoWordsOfOneKindAfterAComma)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> lectures;  // the word tested is «voir» or «vois»
        bool attendu;
    };
    const LectureEcrite virgule{.categorie = 184, .forme = ","};
    const LectureEcrite voir{.categorie = 151, .forme = "voir", .lexie = 361, .modes = 16};
    const LectureEcrite difficile{.categorie = 51, .forme = "difficile", .nombre = 1};
    const LectureEcrite impossible{.categorie = 51, .forme = "impossible", .nombre = 1};
    const LectureEcrite fatigue{.categorie = 205, .forme = "fatigué", .modes = 64};
    const LectureEcrite epuise{.categorie = 205, .forme = "épuisé", .modes = 64};
    const LectureEcrite souvent{.categorie = 35, .forme = "souvent"};
    const LectureEcrite toujours{.categorie = 35, .forme = "toujours"};
    const LectureEcrite meme{.categorie = 35, .forme = "même"_mr};
    const LectureEcrite livres{.categorie = 45, .forme = "livres", .nombre = 2};
    const LectureEcrite des{.categorie = 53, .forme = "des", .nombre = 2};
    const LectureEcrite films{.categorie = 45, .forme = "films", .nombre = 2};
    const std::vector<Cas> cas = {
        {"difficile , voir impossible", {difficile, virgule, voir, impossible}, true},
        {"fatigué , voir épuisé", {fatigue, virgule, voir, epuise}, true},
        {"souvent , voir toujours", {souvent, virgule, voir, toujours}, true},
        {"livres , voir même", {livres, virgule, voir, meme}, true},
        {"livres , voir des films", {livres, virgule, voir, des, films}, false},
        {"difficile , voir toujours", {difficile, virgule, voir, toujours}, false},
        {"difficile voir impossible", {difficile, voir, impossible}, false},
        {"je vais voir un film",
         {{.categorie = 113, .forme = "je"},
          {.categorie = 151, .forme = "vais", .modes = 1},
          voir,
          {.categorie = 53, .forme = "un", .nombre = 1},
          {.categorie = 45, .forme = "film", .nombre = 1}},
         false},
        {"difficile , vois impossible",
         {difficile, virgule, {.categorie = 151, .forme = "vois", .lexie = 361, .modes = 1}, impossible},
         false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures;
        std::size_t teste = 0;
        for (LectureEcrite l : c.lectures) {
            l.debut = static_cast<int32_t>(lectures.size());
            if (l.lexie == 361) teste = lectures.size();
            lectures.push_back(l);
        }
        const auto p = Phrase(lectures);
        EXPECT_EQ(MotEstInfinitifSelonContexte(p[teste]), c.attendu) << c.quoi;
    }
}

// «est» read as «et» between the last two items of a list after the
// clause's verb, the three groups opened by one determiner; not after a
// comma (an apposition to the subject), nor before a group of another
// determiner or an attribute, nor with no verb before the list.
TEST_F(ConfusionsHomophones, EstBetweenTheLastItemsOfAList)
{
    struct Cas {
        const char* quoi;
        std::vector<LectureEcrite> lectures;  // the word tested is «est»
        bool attendu;
    };
    const LectureEcrite virgule{.categorie = 184, .forme = ","};
    const LectureEcrite est{.categorie = 151, .forme = "est", .lexie = 185, .modes = 1};
    const LectureEcrite choisissez{.categorie = 151, .forme = "choisissez", .modes = 1};
    const LectureEcrite le{.categorie = 53, .forme = "le", .nombre = 1};
    const LectureEcrite une{.categorie = 53, .forme = "une", .nombre = 1};
    const LectureEcrite point{.categorie = 45, .forme = "point", .nombre = 1};
    const LectureEcrite tiret{.categorie = 45, .forme = "tiret", .nombre = 1};
    const LectureEcrite trait{.categorie = 45, .forme = "trait", .nombre = 1};
    const LectureEcrite liste{.categorie = 45, .forme = "liste", .nombre = 1};
    const LectureEcrite vide{.categorie = 51, .forme = "vide", .nombre = 1};
    const std::vector<Cas> cas = {
        {"choisissez le point , le tiret est le trait",
         {choisissez, le, point, virgule, le, tiret, est, le, trait},
         true},
        {"choisissez le point , le tiret est une liste",
         {choisissez, le, point, virgule, le, tiret, est, une, liste},
         false},
        {"choisissez le point , le tiret est vide", {choisissez, le, point, virgule, le, tiret, est, vide}, false},
        {"le point , le tiret est le trait", {le, point, virgule, le, tiret, est, le, trait}, false},
        {"choisissez le point , le tiret , est le trait",
         {choisissez, le, point, virgule, le, tiret, virgule, est, le, trait},
         false},
        {"choisissez le point le tiret est le trait", {choisissez, le, point, le, tiret, est, le, trait}, false},
    };
    for (const Cas& c : cas) {
        std::vector<LectureEcrite> lectures;
        std::size_t teste = 0;
        for (LectureEcrite l : c.lectures) {
            l.debut = static_cast<int32_t>(lectures.size());
            if (l.lexie == 185) teste = lectures.size();
            lectures.push_back(l);
        }
        const auto p = Phrase(lectures);
        EXPECT_EQ(EstEntreItemsDeListe(p[teste]), c.attendu) << c.quoi;
    }
}

// «est» before «du» after a group that «du» opens, after a clause that
// holds its verb: the verb takes two partitive objects; after a subject
// group that «du» does not open, «être» takes the group as attribute.
// And «est» before a plural group after a verb that is also a noun right
// after the subject group that opens the sentence; a noun right after its
// determiner is no such verb.
TEST_F(ConfusionsHomophones, EstBeforeASecondPartitiveOrAfterAVerbThatIsAlsoANoun)
{
    struct Cas {
        const char* quoi;
        std::vector<std::vector<LectureEcrite>> mots;
        bool attendu;
    };
    const LectureEcrite il{.categorie = 113, .forme = "il"};
    const LectureEcrite mange{.categorie = 151, .forme = "mange", .personnes = 4, .modes = 1};
    const LectureEcrite du{.categorie = 53, .forme = "du", .genre = 1, .nombre = 1};
    const LectureEcrite le{.categorie = 53, .forme = "le", .genre = 1, .nombre = 1};
    const LectureEcrite la{.categorie = 53, .forme = "la", .genre = 2, .nombre = 1};
    const LectureEcrite les{.categorie = 53, .forme = "les", .nombre = 2};
    const LectureEcrite des{.categorie = 53, .forme = "des", .nombre = 2};
    const LectureEcrite est{.categorie = 151, .forme = "est", .lexie = 185, .modes = 1};
    const LectureEcrite copieVerbe{.categorie = 151, .forme = "copie", .nombre = 1, .personnes = 4, .modes = 1};
    const LectureEcrite copieNom{.categorie = 45, .forme = "copie", .genre = 2, .nombre = 1};
    const LectureEcrite fichiers{.categorie = 45, .forme = "fichiers", .nombre = 2};
    const LectureEcrite reglages{.categorie = 45, .forme = "r\x8eglages", .nombre = 2};
    const std::vector<Cas> cas = {
        {"il mange du pain est du fromage",
         {{il},
          {mange},
          {du},
          {{.categorie = 45, .forme = "pain", .nombre = 1}},
          {est},
          {du},
          {{.categorie = 45, .forme = "fromage", .nombre = 1}}},
         true},
        {"le probl\x8fme est du c\x99t\x8e",
         {{le},
          {{.categorie = 45, .forme = "probl\x8fme", .nombre = 1}},
          {est},
          {du},
          {{.categorie = 45, .forme = "c\x99t\x8e", .nombre = 1}}},
         false},
        {"le script copie les fichiers est les r\x8eglages",
         {{le},
          {{.categorie = 45, .forme = "script", .nombre = 1}},
          {copieVerbe, copieNom},
          {les},
          {fichiers},
          {est},
          {les},
          {reglages}},
         true},
        {"la copie des fichiers est les r\x8eglages",
         {{la}, {copieVerbe, copieNom}, {des}, {fichiers}, {est}, {les}, {reglages}},
         false},
        {"le script copie , est les r\x8eglages",
         {{le},
          {{.categorie = 45, .forme = "script", .nombre = 1}},
          {copieVerbe, copieNom},
          {{.categorie = 181, .forme = ","}},
          {est},
          {les},
          {reglages}},
         false},
    };
    for (const Cas& c : cas) {
        const std::vector<LectureEcrite> lectures = ParMots(c.mots);
        std::size_t teste = 0;
        for (std::size_t i = 0; i < lectures.size(); ++i)
            if (lectures[i].lexie == 185) teste = i;
        const auto p = Phrase(lectures);
        EXPECT_EQ(EstAvantGroupeApresVerbe(p[teste]), c.attendu) << c.quoi;
    }
}

// «où» between two nouns each after a definite article, no verb after: the
// second noun may also read as a verb after the article read as a clitic
// («le bus»); a verb after it, or a first group of another article, leaves
// the relative.
TEST_F(ConfusionsHomophones, OuBetweenTwoGroupsOfDefiniteArticles)
{
    struct Cas {
        const char* quoi;
        std::vector<std::vector<LectureEcrite>> mots;
        bool attendu;
    };
    const LectureEcrite le{.categorie = 53, .forme = "le", .genre = 1, .nombre = 1};
    const LectureEcrite leClitique{.categorie = 108, .forme = "le", .genre = 1, .nombre = 1};
    const LectureEcrite un{.categorie = 53, .forme = "un", .genre = 1, .nombre = 1};
    const LectureEcrite train{.categorie = 45, .forme = "train", .genre = 1, .nombre = 1};
    const LectureEcrite ou{.categorie = 143, .forme = "o\x9d"};
    const LectureEcrite busNom{.categorie = 45, .forme = "bus", .genre = 1};
    const LectureEcrite busVerbe{.categorie = 151, .forme = "bus", .nombre = 1, .personnes = 3, .modes = 1};
    const LectureEcrite point{.categorie = 185, .forme = "."};
    const std::vector<Cas> cas = {
        {"le train o\x9d le bus .", {{le}, {train}, {ou}, {le, leClitique}, {busNom, busVerbe}, {point}}, true},
        {"un train o\x9d le bus .", {{un}, {train}, {ou}, {le, leClitique}, {busNom, busVerbe}, {point}}, false},
        {"le train o\x9d le bus passe .",
         {{le},
          {train},
          {ou},
          {le, leClitique},
          {busNom, busVerbe},
          {{.categorie = 151, .forme = "passe", .nombre = 1, .personnes = 4, .modes = 1}},
          {point}},
         false},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase(ParMots(c.mots));
        EXPECT_EQ(OuEntreGroupesSansVerbe(p[2]), c.attendu) << c.quoi;
    }
}

}  // namespace
