// The explanations of ill-formed words and of a wrong character where a
// hyphen is required: the message of each case (as filed, the designated
// words as byte 7 and their form codes), its detection values, and the
// cases that file nothing.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/Analex.h"
#include "engine/words/FormesFautives.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/typDetection.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

// The known lexemes of the tests: code n is lexeme number 1000 + n.
void ChargeLexiesConnues()
{
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    for (int code : {308, 517, 660, 734, 754}) numeros[static_cast<std::size_t>(code)] = 1000u + code;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
}

class FormesFautives : public ::testing::Test {
protected:
    void SetUp() override { ChargeLexiesConnues(); }
    void TearDown() override { OublieTableLexiesConnues(); }

    // A reading of a record of the category, traits, semantic traits and
    // lexeme number given.
    Mot* Lecture(uint16_t categorie, std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sememes = {},
                 int32_t noLexie = 7, int32_t ecart = 0)
    {
        lexies.emplace_back(&tas, categorie, traits, sememes, noLexie);
        Mot* mot = NouveauMot(tas, lexies.back(), "chevals", ecart);
        mot->MetsCategorie(categorie);
        return mot;
    }
    static const typDetection* Detection(const Mot* mot)
    {
        const Liste* l = mot->DonneListe(0);
        return l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee) : nullptr;
    }
    static int NbDetections(const Mot* mot)
    {
        const Liste* l = mot->DonneListe(0);
        return l != nullptr ? l->Grandeur : 0;
    }

    Tas tas{65536, 65536};
    // Records that live as long as the test (a deque never moves them).
    std::deque<LexieEssaiMot> lexies;
};

struct Attendu {
    uint16_t type, numero, drapeaux;
    int32_t categorie;
    std::string message;
};

void Verifie(const typDetection* d, const Attendu& a, const std::string& cas)
{
    ASSERT_NE(d, nullptr) << cas;
    EXPECT_EQ(d->monType, a.type) << cas;
    EXPECT_EQ(d->monNoDetection, a.numero) << cas;
    EXPECT_EQ(d->mesIndicateurs, a.drapeaux) << cas;
    EXPECT_EQ(d->maCategorie, a.categorie) << cas;
    EXPECT_EQ(d->maGravite, 2) << cas;
    EXPECT_EQ(d->monOctetRegle, 0) << cas;
    EXPECT_EQ(std::string(d->monMessage), a.message) << cas;
}

// The nouns and adjectives by the family of the fault, the adverbs and the
// other categories outside 42 to 150, in the order the cases are tried.
TEST_F(FormesFautives, EachCaseFilesItsMessage)
{
    struct Cas {
        const char* nom;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        std::vector<SememeLexie> sememes;
        int32_t noLexie;
        uint8_t sorte;
        Attendu attendu;
    };
    const std::vector<Cas> cas = {
        {"ill-formed noun",
         45,
         {},
         {},
         7,
         0,
         {58, 319, 1, 120, "\x07\x83 est une forme fautive \x07\xCD; \x07\x81 est la forme correcte."}},
        {"cheval",
         45,
         {},
         {},
         1517,
         0,
         {58, 40, 2, 137, "La forme plurielle \x07\x83 est incorrecte; seul le pluriel \vGchevaux\vg est accept\x8E."}},
        {"journal, high bits of the kind ignored",
         45,
         {},
         {},
         1754,
         0x10,
         {58, 40, 2, 137,
          "La forme plurielle \x07\x83 est incorrecte; seul le pluriel \vGjournaux\vg est accept\x8E."}},
        {"person's proper noun",
         68,
         {T(1213)},
         {},
         7,
         6,
         {12, 71, 1, 140, "Les noms propres de personnes sont g\x8En\x8Eralement invariables."}},
        {"illustrious family",
         68,
         {T(1213), T(1215)},
         {},
         7,
         6,
         {12, 71, 1, 140,
          "Le pluriel \x07\x83 n\xD5"
          "est correct que s\xD5il s\xD5"
          "agit de la famille illustre."}},
        {"place name",
         68,
         {},
         {S(0, 1811)},
         7,
         6,
         {12, 71, 1, 139,
          "Les noms propres g\x8Eographiques sont g\x8En\x8Eralement invariables. Note: le pluriel n\xD5"
          "est "
          "acceptable que si \x07\x82 est employ\x8E m\x8Etaphoriquement. Assurez-vous que c\xD5"
          "est le cas ici."}},
        {"other proper noun", 68, {}, {}, 7, 6, {58, 41, 1, 120, "\x07\x8D est invariable."}},
        {"colour adjective", 51, {}, {S(0, 1547)}, 7, 6, {58, 41, 1, 359, "Cet adjectif de couleur est invariable."}},
        {"lexeme 660",
         45,
         {},
         {},
         1660,
         6,
         {58, 41, 1, 368, "\x07\x81 varie en genre seulement.  Son nombre est toujours invariable."}},
        {"cardinal", 69, {}, {}, 7, 6, {58, 41, 2, 484, "Le nombre \x07\x82 est toujours invariable."}},
        {"Himalaya",
         45,
         {},
         {},
         1734,
         4,
         {58, 41, 2, 137,
          "Bien que \vGl\xD5Himalaya\vg se compose de plusieurs montagnes, sa d\x8Enomination officielle est toujours "
          "au singulier. Pour le pluriel, on utilisera la forme explicite \vGles montagnes de l\xD5Himalaya\vg."}},
        {"no plural",
         45,
         {},
         {},
         7,
         4,
         {58, 41, 2, 137,
          "\x07\x8D n\xD5"
          "a pas de pluriel."}},
        {"lexeme 308 before the adverb rule",
         35,
         {},
         {},
         1308,
         0,
         {58, 71, 1, 144,
          "\x07\x81, quand il est adverbe, s\xD5\x8E"
          "crit sans \xC7s\xC8."}},
        {"adverb",
         35,
         {},
         {},
         7,
         0,
         {58, 71, 2, 141,
          "Un adverbe ne s\xD5"
          "accorde jamais au pluriel."}},
        {"other category", 5, {}, {}, 7, 6, {58, 71, 2, 120, "\x07\x8C ne prend jamais la marque du pluriel."}},
        {"participle without canonical form",
         205,
         {},
         {},
         7,
         0,
         {22, 48, 1, 135, "\x07\x83 est une forme fautive pour \x07\x81."}},
    };
    for (const Cas& c : cas) {
        Mot* mot = Lecture(c.categorie, c.traits, c.sememes, c.noLexie);
        SignaleFormeFautive(mot, c.sorte);
        EXPECT_EQ(NbDetections(mot), 1) << c.nom;
        Verifie(Detection(mot), c.attendu, c.nom);
        EXPECT_TRUE(mot->AMarqueForme1()) << c.nom;
    }
}

// The references follow the control bytes: the word itself for its forms,
// the value 1 for the word that receives the detection.
TEST_F(FormesFautives, ReferencesNameTheWordOrTheReceivingWord)
{
    Mot* mot = Lecture(45);
    SignaleFormeFautive(mot, 0);
    const typDetection* d = Detection(mot);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->mesReferences, nullptr);
    std::vector<void*> references;
    for (Cellule* c = d->mesReferences->Debut; c != nullptr; c = c->suivant) references.push_back(c->donnee);
    EXPECT_EQ(references, (std::vector<void*>{mot, mot, kReferenceMotDetection}));
}

// A verb with its infinitive names it; one whose moods include the
// infinitive gets the short message.
TEST_F(FormesFautives, VerbFormsNameTheirInfinitive)
{
    VerbeEssai verbe(&tas, FormesAimer());
    Mot_Verbe* mot = NouveauVerbe(tas, verbe, "aimme");
    mot->MetsMorphoVerbe(1, 1, 4, 0, 1);
    SignaleFormeFautive(mot, 0);
    Verifie(Detection(mot),
            {22, 48, 1, 135, "\x07\x83 est une forme fautive du verbe \vGaimer\vg; \x07\x81 est la forme correcte."},
            "verb");
    Mot_Verbe* infinitif = NouveauVerbe(tas, verbe, "aimmer");
    infinitif->MetsMorphoVerbe(16, 1, 7, 0, 3);
    SignaleFormeFautive(infinitif, 0);
    Verifie(Detection(infinitif), {22, 48, 1, 135, "\x07\x83 est une forme fautive pour \x07\x81."}, "infinitive");
}

// Nothing is filed for a spelling correction, a word of trait 56 or 57, or
// no word; the form is marked all the same.
TEST_F(FormesFautives, CorrectionsAndMarkedWordsFileNothing)
{
    Mot* correction = Lecture(45, {}, {}, 7, 2);
    Mot* trait56 = Lecture(45, {T(56)});
    Mot* trait57 = Lecture(45, {T(57)});
    for (Mot* mot : {correction, trait56, trait57}) {
        SignaleFormeFautive(mot, 0);
        EXPECT_EQ(NbDetections(mot), 0);
        EXPECT_TRUE(mot->AMarqueForme1());
    }
    SignaleFormeFautive(nullptr, 0);
}

// Nothing either while the word's analyser reads a single form (states 1
// and 2); in a sentence the message is filed.
TEST_F(FormesFautives, SingleFormAnalysisFilesNothing)
{
    Analex analex;
    for (uint8_t etat : {1, 2, 5}) {
        lexies.emplace_back(&tas, 45);
        lexies.back().MetsAnalex(&analex);
        Mot* mot = NouveauMot(tas, lexies.back(), "chevals");
        analex.MetsEtat(etat);
        SignaleFormeFautive(mot, 0);
        EXPECT_EQ(NbDetections(mot), etat == 5 ? 1 : 0) << int(etat);
    }
}

// The character where the hyphen belongs: a space, the dashes and the
// apostrophes file their message and mark the form (mark 1 only); a tab or
// a letter nothing.
TEST_F(FormesFautives, HyphenMessagesByCharacter)
{
    const std::string tiret =
        "C\xD5"
        "est un trait d\xD5union qu\xD5il faut ici, et non un tiret.";
    const std::string apostrophe =
        "C\xD5"
        "est un trait d\xD5union qu\xD5il faut ici, et non une apostrophe.";
    const struct {
        char c;
        uint16_t numero;
        std::string message;
    } cas[] = {{' ', 306, "Il faut un trait d\xD5union entre le verbe et le \xC7t\xC8 qui suit."},
               {'\xD0', 477, tiret},
               {'\xD1', 477, tiret},
               {'\'', 477, apostrophe},
               {'`', 477, apostrophe},
               {'\xAB', 477, apostrophe},
               {'\xD4', 477, apostrophe},
               {'\xD5', 477, apostrophe}};
    for (const auto& c : cas) {
        Mot* mot = Lecture(151);
        SignaleTraitDUnion(mot, c.c);
        Verifie(Detection(mot), {26, c.numero, 1, 571, c.message}, std::string(1, c.c));
        EXPECT_TRUE(mot->AMarqueForme1());
    }
    for (char c : {'\t', 'a', '-'}) {
        Mot* mot = Lecture(151);
        SignaleTraitDUnion(mot, c);
        EXPECT_EQ(NbDetections(mot), 0) << c;
        EXPECT_FALSE(mot->AMarqueForme1()) << c;
    }
    SignaleTraitDUnion(nullptr, ' ');
}

}  // namespace
