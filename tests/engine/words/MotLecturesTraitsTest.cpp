// Word readings: the verb record's answers, the auxiliary's cooccurrences,
// the lexeme's morphology forwarders, the five-value morphology setter, the
// questions on the calling thread's analyser, the notes written by the
// diagnostics, the list traits and the combination checks' trait test, the
// sub-entry of trait 45, the readings of a trait's text, the compound noun
// written with a blank, and the entry, definition and lemma texts.

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/TableConstructions.h"
#include "tests/engine/lexicon/CarnetEssai.h"
#include "tests/engine/words/DiagnosticsMotNeutres.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

// A verb record whose lookup answers and auxiliary the test sets.
class VerbeReponses : public VerbeEssai {
public:
    using VerbeEssai::VerbeEssai;
    void MetsIndicateurVerbe(uint8_t v) { monIndicateurVerbe = v; }
    void MetsAnalex(ServicesAnalexLexie* analex) { monAnalex = analex; }
    void PrepareCooccurrences() override { ++preparations; }
    Lexie* DonneLexieAuxiliaire() const override { return auxiliaire; }
    int preparations = 0;
    Lexie* auxiliaire = nullptr;
};

// An auxiliary lexeme with an (empty) cooccurrence dictionary.
class AuxiliaireCoocs : public LexieEssaiMot {
public:
    explicit AuxiliaireCoocs(Tas* tas) : LexieEssaiMot(tas, 206), monDico(new (tas) CoocDico(nullptr)) {}
    CoocDico* DonneCoocDico() override { return monDico; }

private:
    CoocDico* monDico;
};

TEST(MotVerbeRecord, AnswersOfTheVerbRecord)
{
    Tas tas(65536, 65536);
    VerbeReponses aimer(&tas, FormesAimer());
    Mot_Verbe* v = NouveauVerbe(tas, aimer, "aime");
    EXPECT_FALSE(v->TesteVerbeF());
    EXPECT_FALSE(v->TesteVerbeG());
    EXPECT_FALSE(v->EstVerbeLexieA());
    aimer.MetsValeurVerbe(12);
    EXPECT_TRUE(v->TesteVerbeF());
    EXPECT_FALSE(v->TesteVerbeG());
    aimer.MetsEntierVerbe(3);
    EXPECT_TRUE(v->TesteVerbeG());
    aimer.MetsIndicateurVerbe(1);
    EXPECT_TRUE(v->EstVerbeLexieA());
    // A plain reading answers false.
    LexieEssaiMot nom(&tas, 45);
    Mot* m = NouveauMot(tas, nom, "chat");
    EXPECT_FALSE(m->TesteVerbeF());
    EXPECT_FALSE(m->EstVerbeLexieA());
}

TEST(MotVerbeRecord, TheAuxiliaryAcceptsThroughItsCooccurrences)
{
    Tas tas(65536, 65536);
    VerbeReponses aimer(&tas, FormesAimer());
    Mot_Verbe* v = NouveauVerbe(tas, aimer, "aime");
    // No auxiliary lexeme: false, after the verb's preparation.
    EXPECT_FALSE(v->AuxiliaireAccepte(0, 2616));
    EXPECT_EQ(aimer.preparations, 1);
    AuxiliaireCoocs avoir(&tas);
    aimer.auxiliaire = &avoir;
    // A dictionary without relation conditions holds 2616 under relation 0
    // only.
    EXPECT_TRUE(v->AuxiliaireAccepte(0, 2616));
    EXPECT_FALSE(v->AuxiliaireAccepte(1, 2616));
    EXPECT_FALSE(v->AuxiliaireAccepte(0, 1234));
    // An auxiliary lexeme without a dictionary accepts nothing.
    LexieEssaiMot etre(&tas, 206);
    aimer.auxiliaire = &etre;
    EXPECT_FALSE(v->AuxiliaireAccepte(0, 2616));
    LexieEssaiMot nom(&tas, 45);
    EXPECT_FALSE(NouveauMot(tas, nom, "chat")->AuxiliaireAccepte(0, 2616));
}

// A record whose morphology code and value the test sets.
class LexieMorphoEssai : public LexieEssaiMot {
public:
    LexieMorphoEssai(Tas* tas, int32_t code, int32_t second, int32_t valeur) : LexieEssaiMot(tas, 71)
    {
        monCodeMorpho = code;
        monCodeMorphoSecond = second;
        maValeurMorpho = valeur;
    }
};

TEST(MotAvecMorphoForwarders, QualifiedValueAndInformationOfTheLexeme)
{
    Tas tas(65536, 65536);
    LexieMorphoEssai lexie(&tas, 0x25, 0x16, 42);
    auto* m = new (&tas) Mot_AvecMorpho();
    m->InitialiseAvecMorpho(0, 1, "12", "12", 2, 0, &lexie, 3, 3);
    EXPECT_EQ(m->DonneValeurQualifiee(), 0x25);
    EXPECT_EQ(m->DonneValeurQualifieeDe(0), 0x25);
    EXPECT_EQ(m->DonneValeurQualifieeDe(1), 0x16);
    EXPECT_EQ(m->DonneInfoMorpho(), 42);
    LexieMorphoEssai sansSecond(&tas, 0x25, 0, 7);
    auto* n = new (&tas) Mot_AvecMorpho();
    n->InitialiseAvecMorpho(0, 1, "12", "12", 2, 0, &sansSecond, 3, 3);
    EXPECT_EQ(n->DonneValeurQualifieeDe(1), 0x25) << "no second code: the first";
    // A plain reading answers 0.
    Mot* simple = NouveauMot(tas, lexie, "12");
    EXPECT_EQ(simple->DonneValeurQualifiee(), 0);
    EXPECT_EQ(simple->DonneInfoMorpho(), 0);
}

TEST(MotVerbeMorphologie, FiveValuesAtOnce)
{
    Tas tas(65536, 65536);
    VerbeEssai aimer(&tas, FormesAimer());
    Mot_Verbe* v = NouveauVerbe(tas, aimer, "aimons");
    v->MetsMorphoVerbe(1 | 8, 1, 1, 0, 2);
    EXPECT_EQ(v->DonneModesCourants(), 1 | 8);
    EXPECT_EQ(v->DonneTempsCourants(), 1);
    EXPECT_EQ(v->DonnePersonnesCourantes(), 1);
    EXPECT_EQ(v->DonneNombreCourant(), 2);
    EXPECT_EQ(v->DonneGenre(), 0) << "a finite form has no gender";
    EXPECT_EQ(v->DonneCategorie(), 151);
    // Only a past participle becomes a participle reading, with its gender.
    Mot_Verbe* p = NouveauVerbe(tas, aimer,
                                "aim\x8E"
                                "e");
    p->MetsMorphoVerbe(64, 0, 0, 2, 1);
    EXPECT_EQ(p->DonneCategorie(), 205);
    EXPECT_EQ(p->DonneGenre(), 2);
    EXPECT_EQ(p->DonneNombreCourant(), 1);
    // The three-value form keeps the gender and number.
    p->MetsMorphoVerbe(64, 0, 0);
    EXPECT_EQ(p->DonneGenre(), 2);
    EXPECT_EQ(p->DonneNombreCourant(), 1);
    // A plain reading keeps its morphology.
    LexieEssaiMot nom(&tas, 45);
    Mot* m = NouveauMot(tas, nom, "chat");
    m->MetsMorphoVerbe(64, 1, 1, 2, 2);
    EXPECT_EQ(m->DonneModesCourants(), 0);
    EXPECT_EQ(m->DonneCategorie(), 45);
}

// The calling thread's analyser, as the analyser layer gives it.
class EtapesEssai : public ServicesEtapesAnalex {
public:
    void* DonneAnalyseurCourant() override { return analyseur; }
    int32_t DonneNbJetonsAnalyseur(void* a) override { return a == analyseur ? nbJetons : 0; }
    bool EstEnregistrementAnalyseur(void* a) override { return a == analyseur && enregistre; }
    void* analyseur = nullptr;
    int32_t nbJetons = 0;
    bool enregistre = false;
};

class MotAnalyseur : public ::testing::Test {
protected:
    void SetUp() override { InstalleServicesEtapesAnalex(&etapes); }
    void TearDown() override { InstalleServicesEtapesAnalex(nullptr); }
    EtapesEssai etapes;
    int analyseur = 0;
    Tas tas{65536, 65536};
};

TEST_F(MotAnalyseur, EndOfTheSentence)
{
    LexieEssaiMot nom(&tas, 45);
    Mot* fin = NouveauMot(tas, nom, "chat", 0, 2, 3);
    Mot* milieu = NouveauMot(tas, nom, "chat", 0, 1, 2);
    // Without an analyser on the thread, no word ends the sentence.
    EXPECT_FALSE(fin->FinitLaPhrase());
    EXPECT_FALSE(fin->EstEnFinDePhrase());
    etapes.analyseur = &analyseur;
    etapes.nbJetons = 3;
    EXPECT_TRUE(fin->FinitLaPhrase());
    EXPECT_TRUE(fin->EstEnFinDePhrase());
    EXPECT_FALSE(milieu->FinitLaPhrase());
    // No end-of-sentence test is installed: the following reading does not
    // count.
    EXPECT_FALSE(milieu->EstEnFinDePhrase());
}

TEST_F(MotAnalyseur, AnalysisDatumKeptOnlyWhileRecording)
{
    LexieEssaiMot nom(&tas, 45);
    Mot* m = NouveauMot(tas, nom, "chat");
    int donnee = 0;
    m->MetsDonneeAnalyse(&donnee);
    void* objet = nullptr;
    EXPECT_FALSE(m->DonneObjetAssocie(&objet)) << "no analyser";
    EXPECT_EQ(objet, nullptr);
    etapes.analyseur = &analyseur;
    m->MetsDonneeAnalyse(&donnee);
    EXPECT_FALSE(m->DonneObjetAssocie(&objet)) << "not recording";
    EXPECT_EQ(objet, nullptr);
    etapes.enregistre = true;
    m->MetsDonneeAnalyse(&donnee);
    EXPECT_TRUE(m->DonneObjetAssocie(&objet));
    EXPECT_EQ(objet, &donnee);
}

// Diagnostics that write every note as "<kind>:<code>".
class DiagnosticsNotes : public DiagnosticsMotNeutres {
public:
    bool EcrisNote(Mot* mot, bdx::TamponMemoire* tampon, SorteNote sorte, int code) override
    {
        notes.push_back(std::to_string(static_cast<int>(sorte)) + ":" + std::to_string(code));
        motVu = mot;
        return tampon != nullptr;
    }
    std::vector<std::string> notes;
    Mot* motVu = nullptr;
};

TEST(MotNotes, NotesAreWrittenByTheDiagnostics)
{
    Tas tas(65536, 65536);
    LexieEssaiMot nom(&tas, 45);
    Mot* m = NouveauMot(tas, nom, "chat");
    bdx::TamponMemoire tampon(64);
    InstalleServicesDiagnosticsMot(nullptr);
    EXPECT_FALSE(m->EcrisNoteLexie(&tampon, 1));
    DiagnosticsNotes diagnostics;
    InstalleServicesDiagnosticsMot(&diagnostics);
    EXPECT_TRUE(m->EcrisNoteLexie(&tampon, 1));
    EXPECT_TRUE(m->EcrisNoteUsage(&tampon, 2));
    EXPECT_TRUE(m->EcrisNoteTraits(&tampon, 3));
    EXPECT_TRUE(m->EcrisNoteSens(&tampon, 4));
    EXPECT_FALSE(m->EcrisNoteSens(nullptr, 5)) << "no buffer, no note";
    EXPECT_EQ(diagnostics.notes, (std::vector<std::string>{"0:1", "1:2", "2:3", "3:4"}));
    EXPECT_EQ(diagnostics.motVu, m);
    InstalleServicesDiagnosticsMot(nullptr);
}

std::vector<uint8_t> GrandBoutiste(const std::vector<uint32_t>& mots)
{
    std::vector<uint8_t> octets;
    for (uint32_t m : mots)
        for (int d = 24; d >= 0; d -= 8) octets.push_back(static_cast<uint8_t>(m >> d));
    return octets;
}

class MotListesTraits : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Word 0 unused. The list at 1: lexemes 40, 60 (conditions 9) and
        // 77 last. The list at 8: lexeme 40 last, without conditions.
        const auto table = GrandBoutiste({0, 40, 0, 0x40000000u | 60, 0, 9, 0x20000000u | 77, 0, 0x20000000u | 40, 0});
        ASSERT_TRUE(InstalleTableConstructions(table.data(), table.size()));
    }
    void TearDown() override { OublieTableConstructions(); }
    Mot* Lecture(int32_t noLexie)
    {
        lexies.emplace_back(&tas, 6, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, noLexie);
        return NouveauMot(tas, lexies.back(), "de");
    }
    Tas tas{65536, 65536};
    std::list<LexieEssaiMot> lexies;
};

TEST_F(MotListesTraits, ListTraitsHoldLexemeNumbers)
{
    lexies.emplace_back(&tas, 151);
    lexies.back().MetsValeurEntierA(262, 1);
    lexies.back().MetsValeurEntierA(264, 500);
    Mot* verbe = NouveauMot(tas, lexies.back(), "parle");
    EXPECT_TRUE(verbe->TraitContientLexieDe(Lecture(40), 262));
    EXPECT_TRUE(verbe->TraitContientLexieDe(Lecture(60), 262));
    EXPECT_TRUE(verbe->TraitContientLexieDe(Lecture(77), 262));
    EXPECT_FALSE(verbe->TraitContientLexieDe(Lecture(41), 262)) << "not listed: the walk stops past it";
    EXPECT_FALSE(verbe->TraitContientLexieDe(Lecture(90), 262)) << "past the last entry";
    EXPECT_FALSE(verbe->TraitContientLexieDe(Lecture(40), 263)) << "no such trait";
    EXPECT_FALSE(verbe->TraitContientLexieDe(Lecture(40), 264)) << "a list start outside the table";
    EXPECT_FALSE(verbe->TraitContientLexieDe(nullptr, 262));
    OublieTableConstructions();
    EXPECT_FALSE(verbe->TraitContientLexieDe(Lecture(40), 262)) << "no table";
}

TEST_F(MotListesTraits, CombinationTraitTest)
{
    lexies.emplace_back(&tas, 151);
    lexies.back().MetsValeurEntierA(255, 8);
    lexies.back().MetsValeurEntierA(257, 8);
    Mot* verbe = NouveauMot(tas, lexies.back(), "parle");
    bool conditionnel = false;
    // Trait 255: listed, unconditional, and the flag stays clear.
    EXPECT_TRUE(VerifieTraitCooccurrence(verbe, nullptr, nullptr, Lecture(40), 255, true, &conditionnel));
    EXPECT_FALSE(conditionnel);
    // Trait 257: listed without conditions, outside the conditional range.
    EXPECT_TRUE(VerifieTraitCooccurrence(verbe, nullptr, nullptr, Lecture(40), 257, true, &conditionnel));
    EXPECT_TRUE(conditionnel);
    EXPECT_FALSE(VerifieTraitCooccurrence(verbe, nullptr, nullptr, Lecture(41), 257, true, &conditionnel));
    EXPECT_FALSE(VerifieTraitCooccurrence(verbe, nullptr, nullptr, Lecture(40), 256, true, &conditionnel))
        << "the word lacks the trait";
    EXPECT_FALSE(VerifieTraitCooccurrence(nullptr, nullptr, nullptr, Lecture(40), 255, true, &conditionnel));
    EXPECT_FALSE(VerifieTraitCooccurrence(verbe, nullptr, nullptr, nullptr, 255, true, nullptr));
    // An entry with conditions, or a trait whose matches take a condition
    // list, cannot be checked without a node.
    lexies.emplace_back(&tas, 151);
    lexies.back().MetsValeurEntierA(264, 1);
    Mot* liste = NouveauMot(tas, lexies.back(), "dit");
    EXPECT_FALSE(VerifieTraitCooccurrence(liste, nullptr, nullptr, Lecture(60), 264, true, &conditionnel));
    EXPECT_FALSE(VerifieTraitCooccurrence(liste, nullptr, nullptr, Lecture(40), 264, true, &conditionnel));
    EXPECT_TRUE(liste->TraitContientLexieDe(Lecture(60), 264));
}

// Diagnostics that record the conditions of fixed expressions they are
// asked to apply.
class DiagnosticsExpressions : public DiagnosticsNotes {
public:
    void AppliqueConditionDExpression(SArbre* parent, SArbre* enfant, uint16_t condition, uint16_t trait) override
    {
        EXPECT_EQ(parent, parentVu);
        EXPECT_EQ(enfant, enfantVu);
        conditions.emplace_back(condition, trait);
    }
    SArbre* parentVu = nullptr;
    SArbre* enfantVu = nullptr;
    std::vector<std::pair<uint16_t, uint16_t>> conditions;
};

// The fixed expression of trait 262: each condition code of the matching
// entry's list goes to the diagnostics with the trait, the entry without a
// list matches with none; no entry, no trait or no other word: false.
TEST_F(MotListesTraits, ExpressionConditionsGoToTheDiagnostics)
{
    // The sorte-5 list at byte 9 of the condition table: 2605 with its value
    // word, 2245 without one, the end code 1443.
    std::vector<uint8_t> conditions(9, 0);
    for (uint8_t o : {0x0A, 0x2D, 0, 0, 0, 0, 0x08, 0xC5, 0x05, 0xA3}) conditions.push_back(o);
    std::vector<uint32_t> tailles(TablesCooc::kNbTables, 0);
    tailles[TablesCooc::kGroupes] = 2 * TablesCooc::kNbGroupes;
    tailles[TablesCooc::kPoids] = TablesCooc::kNbPoids;
    tailles[TablesCooc::kConditions] = static_cast<uint32_t>(conditions.size());
    std::vector<uint8_t> image = GrandBoutiste(tailles);
    image.resize(image.size() + 2 * TablesCooc::kNbGroupes + TablesCooc::kNbPoids, 0);
    image.insert(image.end(), conditions.begin(), conditions.end());
    auto tables = std::make_unique<TablesCooc>();
    ASSERT_TRUE(tables->Charge(image.data(), image.size()));
    InstalleTablesCooc(std::move(tables));

    lexies.emplace_back(&tas, 45);
    lexies.back().MetsValeurEntierA(262, 1);
    Mot* mer = NouveauMot(tas, lexies.back(), "mer");
    DiagnosticsExpressions diagnostics;
    InstalleServicesDiagnosticsMot(&diagnostics);
    // The nodes are only handed through to the diagnostics: two addresses
    // stand for them.
    int noeuds[2] = {};
    auto* parent = reinterpret_cast<SArbre*>(&noeuds[0]);
    auto* enfant = reinterpret_cast<SArbre*>(&noeuds[1]);
    diagnostics.parentVu = parent;
    diagnostics.enfantVu = enfant;
    EXPECT_TRUE(mer->TraitContientLexieAvecConditions(parent, enfant, Lecture(60), 262, false));
    EXPECT_EQ(diagnostics.conditions, (std::vector<std::pair<uint16_t, uint16_t>>{{2605, 262}, {2245, 262}}));
    diagnostics.conditions.clear();
    EXPECT_TRUE(mer->TraitContientLexieAvecConditions(parent, enfant, Lecture(40), 262, false));
    EXPECT_FALSE(mer->TraitContientLexieAvecConditions(parent, enfant, Lecture(41), 262, false));
    EXPECT_FALSE(mer->TraitContientLexieAvecConditions(parent, enfant, Lecture(40), 263, false));
    EXPECT_FALSE(mer->TraitContientLexieAvecConditions(parent, enfant, nullptr, 262, false));
    EXPECT_TRUE(diagnostics.conditions.empty());
    InstalleServicesDiagnosticsMot(nullptr);
    InstalleTablesCooc(nullptr);
}

// A record whose trait-45 item, text values and inflected forms the test
// gives.
class LexieSousEntree : public LexieEssaiMot {
public:
    LexieSousEntree(Tas* tas, uint16_t categorie, std::vector<TraitLexie> traits, int32_t noLexie, const char* lemme)
        : LexieEssaiMot(tas, categorie, std::move(traits), {}, noLexie), monLemme(lemme)
    {
        maForme = monLemme.data();
        maLongueurForme = static_cast<int>(monLemme.size());
    }
    const char* DonnePremierElementTrait(int code, char* dest, int capacite) override
    {
        const std::string t = code == 45 ? premier45 : std::string();
        const auto n = std::min<size_t>(t.size(), static_cast<size_t>(capacite - 1));
        std::memcpy(dest, t.data(), n);
        dest[n] = 0;
        return dest;
    }
    char* DonneTexteTraitCopie(int code, int, bool*, char* dest, int capacite) override
    {
        const auto it = valeurs.find(code);
        const std::string t = it != valeurs.end() ? it->second : std::string();
        const auto n = std::min<size_t>(t.size(), static_cast<size_t>(capacite - 1));
        std::memcpy(dest, t.data(), n);
        dest[n] = 0;
        return dest;
    }
    const char* DonneTexteValeurs(int code) override
    {
        const auto it = valeurs.find(code);
        return it != valeurs.end() ? it->second.c_str() : nullptr;
    }
    void DonneFormeFlechie(int, int genre, int nombre, int, int, char* dest, int capacite, int& longueur,
                           char*) override
    {
        const auto it = flechies.find(genre * 10 + nombre);
        const std::string t = it != flechies.end() ? it->second : std::string();
        longueur = static_cast<int>(std::min<size_t>(t.size(), static_cast<size_t>(capacite - 1)));
        std::memcpy(dest, t.data(), static_cast<size_t>(longueur));
        dest[longueur] = 0;
    }
    std::string monLemme;
    std::string premier45;
    std::map<int, std::string> valeurs;
    std::map<int, std::string> flechies;
};

// An analyser whose readings of a form and lookup by lexeme number answer
// from tables.
class AnalexLectures : public AnalexFormesEssai {
public:
    Mot* DonneMot(const char* forme, int longueur, int32_t argument, int critere) override
    {
        demandes.push_back(std::string(forme, static_cast<size_t>(longueur)) + "/" + std::to_string(argument) + "/" +
                           std::to_string(critere));
        const auto it = parNumero.find(argument);
        return critere == 1 && it != parNumero.end() ? it->second : nullptr;
    }
    std::map<int32_t, Mot*> parNumero;
    std::vector<std::string> demandes;
};

class MotSousEntrees : public ::testing::Test {
protected:
    Mot* Lecture(const char* forme, uint16_t categorie, int32_t noLexie, std::vector<TraitLexie> traits = {},
                 const char* lemme = nullptr)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), noLexie, lemme != nullptr ? lemme : forme);
        lexies.back().MetsAnalex(&analex);
        return NouveauMot(tas, lexies.back(), forme);
    }
    Tas tas{65536, 65536};
    AnalexLectures analex;
    std::list<LexieSousEntree> lexies;
};

TEST_F(MotSousEntrees, LexemeOfTrait45)
{
    Mot* cle = Lecture("cl\x8E", 45, 100, {T(45)});
    lexies.back().premier45 = "2345";
    char texte[16];
    EXPECT_EQ(cle->DonneNoLexieDeTrait45(texte, sizeof texte), 2345);
    EXPECT_STREQ(texte, "2345");
    // The reading of that lexeme, looked up by number; itself without one.
    EXPECT_EQ(cle->DonneMotDeTrait45(), cle);
    Mot* vedette = Lecture("clef", 45, 2345);
    analex.parNumero[2345] = vedette;
    EXPECT_EQ(cle->DonneMotDeTrait45(), vedette);
    // Trait 2634, or no trait 45, or an item that is no number: its own.
    Mot* propre = Lecture("cl\x8E", 45, 101, {T(45), T(2634)});
    lexies.back().premier45 = "2345";
    EXPECT_EQ(propre->DonneNoLexieDeTrait45(texte, sizeof texte), 101);
    EXPECT_EQ(propre->DonneMotDeTrait45(), propre);
    Mot* texteSeul = Lecture("cl\x8E", 45, 102, {T(45)});
    lexies.back().premier45 = "clef";
    EXPECT_EQ(texteSeul->DonneNoLexieDeTrait45(texte, sizeof texte), 102);
    // A buffer too small for the item stays empty.
    char petit[3];
    EXPECT_EQ(cle->DonneNoLexieDeTrait45(petit, sizeof petit), 2345);
    EXPECT_STREQ(petit, "");
}

TEST_F(MotSousEntrees, ReadingsOfATraitText)
{
    Mot* mot = Lecture("clef", 45, 100, {T(337)});
    lexies.back().valeurs[337] = "cl\x8E@cl\xD6@";
    Mot* cleNom = Lecture("cl\x8E", 45, 200);
    Mot* cleAutreCategorie = Lecture("cl\x8E", 51, 201);
    Mot* cleCorrigee = Lecture("cl\x8E", 45, 202);
    cleCorrigee->MetsEcart(1);
    Mot* cleMemeReference = Lecture("cl\x8E", 45, 100);
    Mot* clPlusLong = Lecture("cl\x8Es", 45, 203);
    analex.formes["cl\x8E"] = {cleNom, cleAutreCategorie, cleCorrigee, cleMemeReference, clPlusLong};
    Liste liste(&tas);
    int32_t compte = 0;
    mot->AjouteLecturesDeTrait(337, &compte, &liste);
    EXPECT_EQ(compte, 2) << "two pieces: \"cl\x8E\" and \"cl\"";
    ASSERT_EQ(liste.Grandeur, 1);
    EXPECT_EQ(liste.Debut->donnee, cleNom);
    // A participle takes a verb reading as a participle of its gender and
    // number.
    Mot* participe = Lecture("aim\x8E", 205, 300, {T(338)});
    participe->MetsGenreCourant(2);
    participe->MetsNombreCourant(1);
    lexies.back().valeurs[338] = "ador\x8E";
    VerbeReponses adorer(&tas, FormesAimer(), {}, 301);
    adorer.MetsAnalex(&analex);
    Mot_Verbe* verbe = NouveauVerbe(tas, adorer, "ador\x8E");
    analex.formes["ador\x8E"] = {verbe};
    Liste participes(&tas);
    compte = 0;
    participe->AjouteLecturesDeTrait(338, &compte, &participes);
    ASSERT_EQ(participes.Grandeur, 1);
    EXPECT_EQ(verbe->DonneModesCourants(), 64);
    EXPECT_EQ(verbe->DonneCategorie(), 205);
    EXPECT_EQ(verbe->DonneGenre(), 2);
    // No text, no list: nothing.
    Liste vide(&tas);
    mot->AjouteLecturesDeTrait(339, &compte, &vide);
    EXPECT_EQ(vide.Grandeur, 0);
    mot->AjouteLecturesDeTrait(337, &compte, nullptr);
}

TEST_F(MotSousEntrees, ReadingOfTheFirstPartOfATraitText)
{
    Mot* mot = Lecture("grand", 51, 100);
    Mot* nom = Lecture("fort", 45, 200);
    Mot* adjectifCourt = Lecture("for", 51, 201);
    Mot* adjectif = Lecture("fort", 51, 202);
    analex.formes["fort"] = {nom, adjectifCourt, adjectif};
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, "\vfort,puissant", nullptr), adjectif);
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, "\vfort\vpuissant", nullptr), adjectif);
    // Without a reading of the part's length, the first of the class.
    analex.formes["fort"] = {nom, adjectifCourt};
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, "\vfort", nullptr), adjectifCourt);
    // A text that does not start with the byte 11, or an empty part.
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, "fort", nullptr), nullptr);
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, "\v,fort", nullptr), nullptr);
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, nullptr, nullptr), nullptr);
    // An adjective finds a participle of the part's length.
    Mot* participe = Lecture("fini", 205, 203);
    analex.formes["fini"] = {nom, participe};
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, "\vfini", nullptr), participe);
    // Trait 73 seeks an adjective whatever the word's class.
    EXPECT_EQ(nom->ChercheMotDeTraitTexte(73, "\vfini", nullptr), participe);
}

// A replacement text opens an emphasised form ("\vG") closed by "\vg" or a
// comma: the letter is not part of the form, and the form ends at the byte
// 11, the comma or the text's end.
TEST_F(MotSousEntrees, EmphasisedFormOfAReplacementText)
{
    Mot* mot = Lecture("grand", 51, 100);
    Mot* fort = Lecture("fort", 51, 200);
    Mot* gros = Lecture("gros", 51, 201);
    Mot* gentil = Lecture("Gentil", 51, 202);
    analex.formes["fort"] = {fort};
    analex.formes["gros"] = {gros};
    analex.formes["Gentil"] = {gentil};
    const struct {
        const char* texte;
        Mot* attendu;
    } cas[] = {
        {"\vGfort\vg", fort},
        {"\vGfort\vg, \vGgros\vg", fort},
        {"\vGfort,gros", fort},
        {"\vGfort", fort},
        {"\vGgros\vg (familier)", gros},
        {"\vGGentil\vg", gentil},
        // Without the letter, the form starts right after the byte 11.
        {"\vgros", gros},
        // An emphasis with nothing in it, or a form the analyser lacks.
        {"\vG", nullptr},
        {"\vG\vgfort", nullptr},
        {"\vG,fort", nullptr},
        {"\vGfor\vg", nullptr},
        {"fort", nullptr},
        {"G\vfort", nullptr},
    };
    for (const auto& k : cas) EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, k.texte, nullptr), k.attendu) << k.texte;
}

// The form is read within the text: a text ending right after the letter
// reads nothing beyond it.
TEST_F(MotSousEntrees, EmphasisedFormReadsNothingPastTheText)
{
    Mot* mot = Lecture("grand", 51, 100);
    analex.formes["fort"] = {Lecture("fort", 51, 200)};
    const char tampon[] = {'\v', 'G', 0, 'f', 'o', 'r', 't', 0};
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, tampon, nullptr), nullptr);
    const char coupe[] = {'\v', 'G', 'f', 'o', 'r', 't', 0, 'x'};
    EXPECT_EQ(mot->ChercheMotDeTraitTexte(80, coupe, nullptr), analex.formes["fort"][0]);
}

TEST_F(MotSousEntrees, CompoundNounWrittenWithABlank)
{
    // Code 45 is the feminine singular, 46 the masculine plural.
    Mot* grandMere = Lecture("grand m\x8Fre", 45, 100);
    lexies.back().flechies[21] = "grand-m\x8Fre\vgrand'm\x8Fre";
    EXPECT_TRUE(grandMere->EstNomComposeEspace());
    Mot* autre = Lecture("grand p\x8Fre", 45, 101);
    lexies.back().flechies[21] = "grand-m\x8Fre";
    EXPECT_FALSE(autre->EstNomComposeEspace()) << "same length, a letter differs";
    Mot* pluriel = Lecture("PORTE AVIONS", 45, 102);
    lexies.back().flechies[12] = "porte-avions";
    EXPECT_TRUE(pluriel->EstNomComposeEspace()) << "the second code, whatever the case";
    Mot* sansBlanc = Lecture("porte-avions", 45, 103);
    lexies.back().flechies[12] = "porte-avions";
    EXPECT_FALSE(sansBlanc->EstNomComposeEspace());
    Mot* adjectif = Lecture("grand m\x8Fre", 51, 104);
    lexies.back().flechies[21] = "grand-m\x8Fre";
    EXPECT_FALSE(adjectif->EstNomComposeEspace());
    EXPECT_FALSE(Lecture("pomme de terre", 45, 105)->EstNomComposeEspace()) << "no inflection";
}

TEST_F(MotSousEntrees, DefinitionText)
{
    Mot* cache = Lecture("chat", 45, 100, {T(58)});
    int32_t n = -1;
    EXPECT_STREQ(cache->DonneTexteDefinition(&n), "");
    EXPECT_EQ(n, 0);
    ServicesMotsDefinitions* avant = DonneServicesMotsDefinitions();
    // Services whose analyser has no definitions reader.
    essai_carnet::ServicesMotsEssai absentes;
    InstalleServicesMotsDefinitions(&absentes);
    Mot* chat = Lecture("chat", 45, 101);
    n = -1;
    EXPECT_EQ(chat->DonneTexteDefinition(&n), nullptr) << "no definitions reader";
    EXPECT_EQ(n, 0);
    InstalleServicesMotsDefinitions(avant);
}

TEST_F(MotSousEntrees, DictionaryEntryNeverPastTheBuffer)
{
    Mot* chat = Lecture("chat", 45, 100);
    char tampon[Mot::kTailleTamponTexte];
    uint16_t categorie = 99;
    int32_t attribut = 99;
    int32_t no = 0;
    EXPECT_STREQ(chat->DonneEntreeDictionnaire(tampon, sizeof tampon, &categorie, &attribut, &no), "chat");
    EXPECT_EQ(categorie, 45);
    EXPECT_EQ(attribut, 0);
    EXPECT_EQ(no, 100);
    // A personal word: the placeholder code and its canonical form.
    Mot* perso = Lecture("blog", 45, -5);
    EXPECT_STREQ(perso->DonneEntreeDictionnaire(tampon, sizeof tampon, &categorie, &attribut, &no), "(AAA00) blog");
    EXPECT_EQ(categorie, 0);
    EXPECT_EQ(no, -5);
    // A made-up word likewise.
    Mot* invente = Lecture("zorg", 45, 7);
    invente->MetsDrapeauMorpho0(true);
    EXPECT_STREQ(invente->DonneEntreeDictionnaire(tampon, sizeof tampon, nullptr, nullptr, nullptr), "(AAA00) zorg");
    // A sub-entry gives its headword's entry.
    Mot* cle = Lecture("cl\x8E", 45, 102, {T(45)});
    lexies.back().premier45 = "103";
    analex.parNumero[103] = Lecture("clef", 51, 103);
    EXPECT_STREQ(cle->DonneEntreeDictionnaire(tampon, sizeof tampon, &categorie, &attribut, &no), "clef");
    EXPECT_EQ(no, 103);
    EXPECT_EQ(categorie, 51);
    // Too small a buffer: empty, and nothing written past it.
    char petit[9];
    std::memset(petit, 'X', sizeof petit);
    EXPECT_STREQ(perso->DonneEntreeDictionnaire(petit, 8, nullptr, nullptr, nullptr), "");
    EXPECT_EQ(petit[8], 'X');
    EXPECT_EQ(perso->DonneEntreeDictionnaire(nullptr, 0, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(MotSousEntrees, LemmaForDisplay)
{
    Mot* avion = Lecture("avion", 45, 100);
    avion->MetsComplementForme("l'");
    char tampon[Mot::kTailleTamponTexte];
    EXPECT_STREQ(avion->DonneLemmeAffichage(tampon, sizeof tampon), "l'avion");
    Mot* parler = Lecture("parler", 151, 101);
    parler->MetsInsertion("du", 2);
    EXPECT_STREQ(parler->DonneLemmeAffichage(tampon, sizeof tampon), "parler du");
    char petit[4];
    EXPECT_STREQ(avion->DonneLemmeAffichage(petit, sizeof petit), "") << "whole or empty";
    // Trait 459 stands for the lemma, its styling left out.
    Mot* style = Lecture("chose", 45, 102, {T(459), T(460)});
    lexies.back().valeurs[459] = "\vIla\vi chose";
    lexies.back().valeurs[460] = "une chose";
    style->MetsComplementForme("l'");
    EXPECT_STREQ(style->DonneLemmeAffichage(tampon, sizeof tampon), "la chose");
    // Mode 2 takes trait 460.
    EXPECT_STREQ(style->DonneLemmeAffichage(tampon, sizeof tampon, 0, 2), "une chose");
    // Trait 460 alone in another mode: the canonical form without prefix.
    Mot* seul = Lecture("chose", 45, 103, {T(460)});
    lexies.back().valeurs[460] = "une chose";
    seul->MetsComplementForme("l'");
    EXPECT_STREQ(seul->DonneLemmeAffichage(tampon, sizeof tampon), "chose");
    EXPECT_STREQ(seul->DonneLemmeAffichage(tampon, sizeof tampon, 0, 2), "une chose");
    EXPECT_EQ(avion->DonneLemmeAffichage(nullptr, 0), nullptr);
}

}  // namespace
