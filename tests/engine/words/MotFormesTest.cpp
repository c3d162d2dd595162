// Written forms of a reading set, replaced and regenerated after a change of
// morphology (plain, nominal and verb readings, contractions, hyphens and
// elision), detections moved to the neighbouring words, the linked reading,
// the shared form codes and the parts of a number's form.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

// A record with a lemma, a gender and number, and inflected forms by gender
// and number ("/" between alternatives).
class LexieFormes : public LexieEssaiMot {
public:
    LexieFormes(Tas* tas, uint16_t categorie, const char* lemme, std::vector<TraitLexie> traits = {})
        : LexieEssaiMot(tas, categorie, std::move(traits)), monLemme(lemme)
    {
        maForme = monLemme.data();
        maLongueurForme = static_cast<int>(monLemme.size());
    }
    void DonneFormeFlechie(int, int genre, int nombre, int, int options, char* dest, int capacite, int& longueur,
                           char* /*marque*/) override
    {
        dernieresOptions = options;
        const std::string& f = formes[(genre - 1) * 2 + (nombre - 1)];
        longueur = static_cast<int>(f.size()) < capacite ? static_cast<int>(f.size()) : 0;
        std::memcpy(dest, f.data(), static_cast<size_t>(longueur));
        dest[longueur] = 0;
    }
    int DonneGenre() const override { return 0; }
    int DonneNombre() const override { return 0; }

    std::string monLemme;
    std::string formes[4];
    int dernieresOptions = 0;
};

void Signale(Mot* mot, uint16_t liste, uint16_t numero, uint16_t sorte = 1)
{
    typContexte contexte;
    contexte.AjouteTexte("message");
    mot->SignaleDetection(sorte, 1, numero, &contexte, 200, liste, 1, 0);
}

int32_t Nombre(const Mot* mot, uint16_t liste)
{
    return mot->DonneListe(liste) != nullptr ? mot->DonneListe(liste)->Grandeur : 0;
}

class MotFormes : public ::testing::Test {
protected:
    Tas tas{65536, 65536};
};

TEST_F(MotFormes, SetFormsCopiesIntoThePool)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "chat");
    char forme[] = "Chats!";
    mot->MetsFormes(forme, "chats", 5, 0);
    forme[0] = 'X';
    EXPECT_STREQ(mot->DonneForme(), "Chats");
    // A null text leaves its form; a length of 0 is the C length.
    mot->MetsFormes(nullptr, "souris", 0);
    EXPECT_STREQ(mot->DonneForme(), "Chats");
    mot->MetsFormesInitiales("Chat", "chat", 0);
    EXPECT_STREQ(mot->DonneFormeFigee(), "Chat");
    EXPECT_STREQ(mot->DonneFormeMinusculeFigee(), "chat");
}

TEST_F(MotFormes, ReplaceFormChangesTheEntryButNotTheFixedForms)
{
    LexieFormes lexie(&tas, 71, "12");
    Mot* mot = NouveauMot(tas, lexie, "12");
    mot->Fige();
    mot->RemplaceForme("1 200", 0);
    EXPECT_STREQ(mot->DonneForme(), "1 200");
    EXPECT_STREQ(mot->DonneFormeLexie(), "1 200");
    EXPECT_STREQ(mot->DonneFormeFigee(), "12");
}

TEST_F(MotFormes, PlainReadingRegeneratedAfterAHyphenAndWithElision)
{
    LexieFormes moi(&tas, 110, "moi");
    Mot* mot = NouveauMot(tas, moi, "moi");
    mot->Fige();
    // Unchanged and not after a hyphen: nothing to do.
    EXPECT_FALSE(mot->RegenereForme(nullptr, 0));
    EXPECT_STREQ(mot->DonneForme(), "moi");
    mot->MetsEtatBit4(true);
    EXPECT_TRUE(mot->RegenereForme(nullptr, 0));
    EXPECT_STREQ(mot->DonneForme(), "-moi");

    // A euphonic reading with trait 1228: an apostrophe for its last letter.
    LexieFormes le(&tas, 108, "le", {T(1228)});
    Mot* l = NouveauMot(tas, le, "le");
    l->Fige();
    l->MetsEtatBit2(true);
    EXPECT_TRUE(l->RegenereForme(nullptr, 0));
    EXPECT_STREQ(l->DonneForme(), "l'");
}

TEST_F(MotFormes, ContractionFollowsItsArticle)
{
    LexieFormes a(&tas, 5, "\x88");  // à
    LexieFormes les(&tas, 53, "les");
    Mot* preposition = NouveauMot(tas, a, "\x88");
    auto* article = new (&tas) Mot_AvecMorpho();
    article->InitialiseAvecMorpho(1, 2, "les", "les", 3, 0, &les, 1, 2);
    preposition->Fige();
    preposition->MetsEtatBit0(true);
    EXPECT_TRUE(preposition->RegenereForme(article, 0));
    EXPECT_STREQ(preposition->DonneForme(), "aux");
    // A contraction that was not one when fixed is a change.
    EXPECT_TRUE(preposition->EstModifie());
}

TEST_F(MotFormes, NominalReadingRegeneratedInItsNewGenderAndNumber)
{
    LexieFormes chat(&tas, 45, "chat");
    chat.formes[0] = "chat";
    chat.formes[1] = "chats";
    chat.formes[2] = "chatte";
    chat.formes[3] = "chattes";
    auto* mot = new (&tas) Mot_AvecMorpho();
    mot->InitialiseAvecMorpho(0, 1, "chat", "chat", 4, 0, &chat, 1, 1);
    mot->Fige();
    EXPECT_FALSE(mot->RegenereForme(nullptr, 0));
    mot->ImposeGenre(2);
    mot->ImposeNombre(2);
    EXPECT_TRUE(mot->RegenereForme(nullptr, 0));
    EXPECT_TRUE(mot->EstModifie());
    EXPECT_STREQ(mot->DonneForme(), "chattes");
    // The variant code goes with bit 10 set.
    EXPECT_NE(chat.dernieresOptions & 0x400, 0);

    // A narrowing (both numbers to plural) is no change by itself.
    auto* deux = new (&tas) Mot_AvecMorpho();
    deux->InitialiseAvecMorpho(0, 1, "chat", "chat", 4, 0, &chat, 1, 3);
    deux->Fige();
    deux->ImposeNombre(2);
    EXPECT_FALSE(deux->RegenereForme(nullptr, 0));
    EXPECT_STREQ(deux->DonneForme(), "chat");
}

// A possessive of one possessor made feminine singular by the agreement is
// written in its masculine form before a vowel or a mute h («son amie»,
// «son histoire»), keeps the feminine before an aspirated h or a consonant
// («sa hache», «sa table»); «cette» (its masculine «ce», not a possessive)
// stays as it is before a vowel.
TEST_F(MotFormes, FeminineSingularPossessiveBeforeAVowelTakesItsMasculineForm)
{
    LexieFormes son(&tas, 53, "son", {T(1072)});
    son.formes[0] = "son";
    son.formes[1] = "ses";
    son.formes[2] = "sa";
    son.formes[3] = "ses";
    LexieFormes ce(&tas, 53, "ce", {T(1072)});
    ce.formes[0] = "ce";
    ce.formes[1] = "ces";
    ce.formes[2] = "cette";
    ce.formes[3] = "ces";
    struct Cas {
        LexieFormes* determinant;
        const char* nom;
        bool aspire;
        const char* attendue;
    };
    // The table keeps one row per determiner: the formatter would split the
    // Mac Roman names written as two literals.
    // clang-format off
    const Cas cas[] = {
        {&son, "amie", false, "son"},     {&son, "\x8e" "cole", false, "son"}, {&son, "id\x8e" "e", false, "son"},
        {&son, "histoire", false, "son"}, {&son, "hache", true, "sa"},      {&son, "table", false, "sa"},
        {&ce, "amie", false, "cette"},
    };
    // clang-format on
    for (const Cas& c : cas) {
        LexieFormes nom(&tas, 45, c.nom, c.aspire ? std::vector<TraitLexie>{T(1230)} : std::vector<TraitLexie>{});
        for (std::string& f : nom.formes) f = c.nom;
        auto* suivant = new (&tas) Mot_AvecMorpho();
        suivant->InitialiseAvecMorpho(1, 2, c.nom, c.nom, static_cast<int32_t>(std::strlen(c.nom)), 0, &nom, 2, 1);
        suivant->Fige();
        auto* determinant = new (&tas) Mot_AvecMorpho();
        determinant->InitialiseAvecMorpho(0, 1, "son", "son", 3, 0, c.determinant, 1, 1);
        determinant->Fige();
        determinant->ImposeGenre(2);
        EXPECT_TRUE(determinant->RegenereForme(suivant, 0)) << c.nom;
        EXPECT_STREQ(determinant->DonneForme(), c.attendue) << c.nom;
        // With no word after it, the agreement's form.
        EXPECT_TRUE(determinant->RegenereForme(nullptr, 0)) << c.nom;
        EXPECT_STREQ(determinant->DonneForme(), c.determinant == &son ? "sa" : "cette") << c.nom;
    }
}

// A special form of the pattern table stands on a stand-in lexeme ("objet"
// here); its corrected form, written by the lexical stage, is kept.
TEST_F(MotFormes, SpecialFormKeepsTheCorrectionTheLexicalStageWrote)
{
    LexieFormes objet(&tas, 45, "objet");
    for (std::string& f : objet.formes) f = "objet";
    struct Cas {
        bool nominal;
        bool formeSpeciale;
        const char* attendue;
    };
    for (const Cas& c :
         {Cas{false, true, "22 h"}, Cas{true, true, "22 h"}, Cas{false, false, "objet"}, Cas{true, false, "objet"}}) {
        Mot* mot = nullptr;
        if (c.nominal) {
            auto* m = new (&tas) Mot_AvecMorpho();
            m->InitialiseAvecMorpho(3, 5, "10 pm", "10 pm", 5, 0, &objet, 1, 1);
            mot = m;
        } else {
            mot = NouveauMot(tas, objet, "10 pm");
        }
        mot->MetsFormes("22 h", "22 h", 4);
        mot->MetsFormesInitiales("10 pm", "10 pm", 5);
        mot->MetsDrapeauEtat1(c.formeSpeciale);
        mot->Fige();
        // The pattern marks a corrected form: the word counts as modified.
        mot->MetsDrapeauAnalyse2(true);
        mot->MetsDrapeauAnalyse1(true);
        mot->RegenereForme(nullptr, 0);
        EXPECT_TRUE(mot->EstModifie()) << c.nominal;
        EXPECT_STREQ(mot->DonneForme(), c.attendue) << c.nominal << c.formeSpeciale;
    }
    // After a hyphen the kept form still takes it in front.
    Mot* apres = NouveauMot(tas, objet, "19e");
    apres->MetsFormes("19e", "19e", 3);
    apres->MetsDrapeauEtat1(true);
    apres->Fige();
    apres->MetsDrapeauAnalyse2(true);
    apres->MetsEtatBit4(true);
    EXPECT_TRUE(apres->RegenereForme(nullptr, 0));
    EXPECT_STREQ(apres->DonneForme(), "-19e");
}

TEST_F(MotFormes, VerbReadingRegeneratedInItsNewMorphology)
{
    VerbeEssai aimer(&tas, FormesAimer());
    Mot_Verbe* verbe = NouveauVerbe(tas, aimer, "aimais");
    verbe->MetsModesCourants(1);
    verbe->MetsTempsCourants(2);
    verbe->MetsPersonnesCourantes(1);
    verbe->MetsNombreCourant(1);
    verbe->Fige();
    EXPECT_FALSE(verbe->RegenereForme(nullptr, 0));
    verbe->MetsTempsCourants(1);
    verbe->MetsNombreCourant(2);
    EXPECT_TRUE(verbe->RegenereForme(nullptr, 0));
    EXPECT_STREQ(verbe->DonneForme(), "aimons");

    // A euphonic first person: the form before an inverted subject.
    Mot_Verbe* euphonique = NouveauVerbe(tas, aimer, "aimais");
    euphonique->MetsModesCourants(1);
    euphonique->MetsTempsCourants(2);
    euphonique->MetsPersonnesCourantes(1);
    euphonique->MetsNombreCourant(1);
    euphonique->MetsEtatBit2(true);
    euphonique->Fige();
    euphonique->MetsTempsCourants(1);
    EXPECT_TRUE(euphonique->RegenereForme(nullptr, 0));
    EXPECT_STREQ(euphonique->DonneForme(), "aim\x8E");
    EXPECT_TRUE(euphonique->AEtatBit2());
}

TEST_F(MotFormes, DetectionsMovedToTheNeighbours)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* precedent = NouveauMot(tas, lexie, "a", 0, 0, 1);
    Mot* mot = NouveauMot(tas, lexie, "b", 0, 1, 2);
    Mot* suivant = NouveauMot(tas, lexie, "c", 0, 2, 3);
    Signale(precedent, 2, 10);
    Signale(mot, 3, 11);
    Signale(mot, 3, 12);
    Signale(mot, 1, 13, 18);
    Signale(mot, 1, 14, 17);

    mot->TransfereDetections(precedent, nullptr);
    EXPECT_EQ(Nombre(mot, 1), 3);
    mot->TransfereDetections(nullptr, suivant);
    EXPECT_EQ(Nombre(suivant, 1), 2);
    // With indicator 0x20000 the list-1 detections of kind 18 go as well.
    mot->MetsIndicateurs(0x20000, true);
    mot->TransfereDetections(nullptr, suivant);
    EXPECT_EQ(Nombre(suivant, 1), 5);
    // Indicator 0x10000: the previous word's list 2 goes to list 2.
    Mot* autre = NouveauMot(tas, lexie, "d", 0, 1, 2);
    autre->MetsIndicateurs(0x10000, true);
    autre->TransfereDetections(precedent, nullptr);
    EXPECT_EQ(Nombre(autre, 2), 1);
    EXPECT_EQ(Nombre(autre, 1), 0);
    // Itself as a neighbour: nothing.
    mot->TransfereDetections(mot, mot);
    EXPECT_EQ(Nombre(mot, 1), 3);
}

TEST_F(MotFormes, SharedFormCodes)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie, "a");
    Mot* autre = NouveauMot(tas, lexie, "b");
    mot->MetsCodesFormeAvec(true, 2, autre);
    EXPECT_EQ(mot->DonneCodeFormeA(), 1);
    EXPECT_EQ(mot->DonneCodeFormeB(), 2);
    EXPECT_TRUE(mot->AIndicateurs(0x4000000));
    EXPECT_TRUE(autre->AIndicateurs(0x8000000));
    mot->MetsCodesFormeAvec(false, 1, mot);
    EXPECT_EQ(mot->DonneCodeFormeA(), 0);
    EXPECT_EQ(mot->DonneCodeFormeB(), 0);
    EXPECT_FALSE(mot->AIndicateurs(0x8000000));
}

TEST_F(MotFormes, LinkedReadingNeedsTheFixedReading)
{
    LexieEssaiMot lexie(&tas, 151);
    Mot* mot = NouveauMot(tas, lexie, "a");
    // No fixed readings are loaded: no linked reading, the word unchanged.
    EXPECT_EQ(mot->CreeMotLie(110, 206), nullptr);
    EXPECT_EQ(mot->DonneMotAssocie(), nullptr);
}

TEST_F(MotFormes, PartsOfANumber)
{
    struct Cas {
        uint16_t categorie;
        const char* forme;
        uint64_t indicateurs;
        const char* prefixe;
        const char* suffixe;
    };
    const Cas cas[] = {
        {75, "1er", 0, "1", "er"},
        {71, "12,5kg", 0x1000000, "12", "kg"},
        {71, "12,5kg", 0, "12,5", "kg"},
        {71, "1 200", 0, "1 200", ""},
    };
    for (const Cas& c : cas) {
        LexieEssaiMot lexie(&tas, c.categorie);
        Mot* mot = NouveauMot(tas, lexie, c.forme);
        mot->MetsIndicateurs(c.indicateurs, true);
        std::unique_ptr<const char[]> prefixe(mot->DonnePrefixeNombre());
        std::unique_ptr<const char[]> suffixe(mot->DonneSuffixeNombre());
        ASSERT_NE(prefixe, nullptr) << c.forme;
        ASSERT_NE(suffixe, nullptr) << c.forme;
        EXPECT_STREQ(prefixe.get(), c.prefixe) << c.forme;
        EXPECT_STREQ(suffixe.get(), c.suffixe) << c.forme;
    }
    // Other categories, and indicator 0x10000000: no parts.
    LexieEssaiMot nom(&tas, 45);
    EXPECT_EQ(NouveauMot(tas, nom, "12e")->DonnePrefixeNombre(), nullptr);
    LexieEssaiMot ordinal(&tas, 75);
    Mot* sans = NouveauMot(tas, ordinal, "2e");
    sans->MetsIndicateurs(0x10000000, true);
    int32_t parties[2];
    EXPECT_EQ(sans->DonnePartiesNombre(parties, 2), 0);
}

TEST_F(MotFormes, ElidedLemma)
{
    LexieFormes que(&tas, 152, "que");
    char tampon[Mot::kTailleTamponTexte];
    EXPECT_STREQ(NouveauMot(tas, que, "que")->DonneFormeElidee(tampon), "qu'");
    LexieFormes vide(&tas, 152, "");
    EXPECT_EQ(NouveauMot(tas, vide, "x")->DonneFormeElidee(tampon), nullptr);
}

}  // namespace
