// The two-reading relations and the word tests that look one step beyond
// the reading (another reading at its token, the word before or after it),
// on readings filed in a lexical analyser's lists: the searches the member
// tables use against the analyser's own, the word never its own other
// reading, the ends of the sentence, and a reading whose record has no
// analyser.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/mots/DerivesEtRelations.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

// The candidates a relation was handed, with their reference.
std::vector<std::pair<const Mot*, const Mot*>> gVus;
bool Note(const Mot* autre, const Mot* mot)
{
    gVus.emplace_back(autre, mot);
    return false;
}

class MotsRelations : public FrontieresEssai {
protected:
    MotMasquesLu* Lexie(uint16_t categorie, int debut, const char* forme, uint16_t lexie,
                        std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sens = {})
    {
        return LuMasques(categorie, debut, forme, lexie, std::move(traits), std::move(sens));
    }
    MotMasquesLu* Masques(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre,
                          std::vector<TraitLexie> traits = {})
    {
        MotMasquesLu* m = Lu<MotMasquesLu>(categorie, debut, debut + 1, "mot", std::move(traits));
        m->genre = genre;
        m->nombre = nombre;
        return m;
    }
    // A verb form at the token: mood, tense, person and number masks.
    MotMasquesLu* Verbe(uint16_t categorie, int debut, uint16_t modes, uint16_t temps = 1, uint16_t personnes = 4,
                        uint16_t nombre = 1)
    {
        MotMasquesLu* m = Masques(categorie, debut, 0, nombre);
        m->modes = modes;
        m->temps = temps;
        m->personnes = personnes;
        return m;
    }
    // A reading of the record given, filed in the lists.
    MotMasquesLu* SurLexie(LexieEssaiMot& lexie, int debut, uint16_t categorie)
    {
        lexie.MetsAnalex(&analex);
        auto* m = new (&tas) MotMasquesLu();
        m->Initialise(debut, debut + 1, "porte", "porte", 5, 0, &lexie);
        m->MetsCategorie(categorie);
        m->MetsPoids(128);
        analex.AjouteMotAuxListes(m);
        return m;
    }
};

// Each search of the member tables answers what the analyser's own search
// answers, on every reading of one sentence, with and without the skip
// flag.
TEST_F(MotsRelations, TheTablesSearchesAreTheAnalysersSearches)
{
    std::vector<Mot*> mots = {
        Lu(53, 0, 1, "le"),     Lu(45, 0, 1, "le", {}, 2),   Lu(45, 1, 2, "porte"),
        Lu(151, 1, 2, "porte"), Lu(45, 1, 3, "porte-avion"), Lu(5, 2, 3, "de", {}, 5),
        Lu(6, 2, 3, "de"),      Lu(45, 3, 4, "chat"),        Lu(180, 4, 5, "."),
    };
    for (Mot* m : mots) {
        for (bool saute : {false, true}) {
            EXPECT_EQ(ChercheLecturePrecedente(m, &Rappel<&ToujoursVraiMot>, saute),
                      analex.ChercheMotPrecedent(m, &Rappel<&ToujoursVraiMot>, nullptr, saute));
            EXPECT_EQ(ChercheLectureSuivante(m, &Rappel<&MotEstNom45>, saute),
                      analex.ChercheMotSuivant(m, &Rappel<&MotEstNom45>, nullptr, saute));
            EXPECT_EQ(ChercheAutreLectureSelon(m, &Rappel<&ToujoursVraiMot>, saute),
                      analex.ChercheAutreLecture(m, &Rappel<&ToujoursVraiMot>, nullptr, saute));
            EXPECT_EQ(
                ChercheAutreLectureRelativeSelon(m, &RappelRelatif<&MotAccordeEnGenreEtNombreAvec>, saute),
                analex.ChercheAutreLectureRelative(m, &RappelRelatif<&MotAccordeEnGenreEtNombreAvec>, nullptr, saute));
            EXPECT_EQ(ChercheLectureMemeFin(m, &Rappel<&ToujoursVraiMot>, saute),
                      analex.ChercheMotFinissantCommeSi(m, &Rappel<&ToujoursVraiMot>, nullptr, saute));
        }
        // Without the flag, the word's own searches.
        EXPECT_EQ(ChercheLecturePrecedente(m, &Rappel<&ToujoursVraiMot>, false),
                  m->ChercheMotPrecedent(&Rappel<&ToujoursVraiMot>, nullptr));
        EXPECT_EQ(ChercheLectureSuivante(m, &Rappel<&ToujoursVraiMot>, false),
                  m->ChercheMotSuivant(&Rappel<&ToujoursVraiMot>, nullptr));
        EXPECT_EQ(ChercheAutreLectureSelon(m, &Rappel<&ToujoursVraiMot>, false),
                  m->ChercheAutreLecture(&Rappel<&ToujoursVraiMot>, nullptr));
        EXPECT_EQ(ChercheAutreLectureRelativeSelon(m, &RappelRelatif<&MotAccordeEnGenreEtNombreAvec>, false),
                  m->ChercheAutreLectureRelative(&RappelRelatif<&MotAccordeEnGenreEtNombreAvec>, nullptr));
        EXPECT_EQ(ChercheLectureMemeFin(m, &Rappel<&ToujoursVraiMot>, false),
                  m->ChercheMotFinissantCommeSi(&Rappel<&ToujoursVraiMot>, nullptr));
    }
    // The sentence has what the searches look for: "porte" after "le", its
    // other readings, and a reading of kind 5 that the flag leaves out.
    EXPECT_EQ(ChercheLectureSuivante(mots[0], &Rappel<&MotEstNom45>, false), mots[2]);
    EXPECT_EQ(ChercheAutreLectureSelon(mots[2], &Rappel<&ToujoursVraiMot>, false), mots[3]);
    EXPECT_EQ(ChercheLecturePrecedente(mots[7], &Rappel<&ToujoursVraiMot>, false), mots[4]);
    EXPECT_EQ(ChercheAutreLectureSelon(mots[6], &Rappel<&ToujoursVraiMot>, true), nullptr);
    EXPECT_EQ(ChercheAutreLectureSelon(mots[6], &Rappel<&ToujoursVraiMot>, false), mots[5]);
}

// The word is never handed to a relation as its own other reading; the
// other readings at its token are, each with the word as reference.
TEST_F(MotsRelations, ARelationNeverSeesTheWordItself)
{
    MotMasquesLu* nom = Masques(45, 1, 1, 1);
    gVus.clear();
    EXPECT_EQ(ChercheAutreLectureRelativeSelon(nom, &RappelRelatif<&Note>, false), nullptr);
    EXPECT_TRUE(gVus.empty());
    // Alone at its token, the word agrees with itself and is no candidate.
    EXPECT_TRUE(MotAccordeEnGenreEtNombreAvec(nom, nom));
    EXPECT_FALSE(MotAAutreLectureNom45NonRare(nom));
    MotMasquesLu* adjectif = Masques(51, 1, 1, 1);
    MotMasquesLu* autre = Masques(45, 2, 1, 1);
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(ChercheAutreLectureRelativeSelon(nom, &RappelRelatif<&Note>, false), nullptr);
    ASSERT_EQ(gVus.size(), 1u);
    EXPECT_EQ(gVus[0].first, adjectif);
    EXPECT_EQ(gVus[0].second, nom);
    // Now "nom" is another reading of the adjective's token.
    EXPECT_TRUE(MotAAutreLectureNom45NonRare(adjectif));
    EXPECT_TRUE(MotAAutreLectureNom45NonRare(nom));
}

// Gender and number masks of two readings: sharing a bit, differing, equal.
TEST_F(MotsRelations, MasksOfTwoReadings)
{
    struct Cas {
        bool (*relation)(const Mot*, const Mot*);
        uint16_t categorie, genre, nombre;
        uint16_t genreMot, nombreMot;
        bool attendu;
        uint8_t sorte = 0;
    };
    const Cas cas[] = {
        {&MotAccordeEnGenreEtNombreAvec, 45, 3, 1, 1, 3, true},
        {&MotAccordeEnGenreEtNombreAvec, 45, 2, 1, 1, 1, false},
        {&MotAccordeEnGenreEtNombreAvec, 45, 1, 2, 1, 1, false},
        {&MotEstNomAccordeAvec, 45, 1, 1, 1, 1, true},
        {&MotEstNomAccordeAvec, 51, 1, 1, 1, 1, false},
        {&MotAdjectifOuParticipeAccordeAvec, 208, 3, 3, 2, 2, true},
        {&MotAdjectifOuParticipeAccordeAvec, 51, 1, 3, 2, 2, false},
        {&MotAdjectifOuParticipeAccordeAvec, 45, 2, 2, 2, 2, false},
        {&AutreLectureNomDeGenreDifferent, 45, 3, 1, 1, 1, true},
        {&AutreLectureNomDeGenreDifferent, 45, 1, 1, 1, 2, false},
        {&AutreLectureNomDeGenreIncompatible, 45, 2, 1, 1, 1, true},
        {&AutreLectureNomDeGenreIncompatible, 45, 3, 1, 1, 1, false},
        {&AutreLectureNomDeGenreIncompatible, 45, 2, 1, 1, 1, false, 5},
        {&AutreLectureNomDeGenreIncompatible, 51, 2, 1, 1, 1, false},
    };
    for (const Cas& c : cas) {
        MotMasquesLu* autre = Masques(c.categorie, 1, c.genre, c.nombre);
        autre->MetsNiveau(c.sorte);
        MotMasquesLu* mot = Masques(45, 1, c.genreMot, c.nombreMot);
        EXPECT_EQ(c.relation(autre, mot), c.attendu)
            << c.categorie << " " << c.genre << "/" << c.nombre << " against " << c.genreMot << "/" << c.nombreMot;
        EXPECT_FALSE(c.relation(nullptr, mot));
        EXPECT_FALSE(c.relation(autre, nullptr));
    }
}

// Two readings of one dictionary entry and category; a verb form is the
// same when its tense, mood, person and number masks are equal too.
TEST_F(MotsRelations, ReadingsOfTheSameEntry)
{
    LexieEssaiMot porter(&tas, 151, {}, {}, 71);
    LexieEssaiMot copie(&tas, 151, {}, {}, 71);
    LexieEssaiMot ailleurs(&tas, 151, {}, {}, 71);
    LexieEssaiMot autreLexie(&tas, 151, {}, {}, 72);
    ailleurs.MetsAdresse(400);
    MotMasquesLu* a = SurLexie(porter, 1, 151);
    MotMasquesLu* b = SurLexie(porter, 1, 151);
    MotMasquesLu* c = SurLexie(copie, 1, 151);
    MotMasquesLu* d = SurLexie(ailleurs, 1, 151);
    MotMasquesLu* e = SurLexie(autreLexie, 1, 151);
    MotMasquesLu* nom = SurLexie(porter, 1, 45);
    EXPECT_TRUE(AutreLectureMemeSourceEtCategorie(b, a));
    EXPECT_TRUE(AutreLectureMemeSourceEtCategorie(c, a));
    EXPECT_FALSE(AutreLectureMemeSourceEtCategorie(d, a));
    EXPECT_FALSE(AutreLectureMemeSourceEtCategorie(e, a));
    EXPECT_FALSE(AutreLectureMemeSourceEtCategorie(nom, a));
    EXPECT_FALSE(AutreLectureMemeSourceEtCategorie(nullptr, a));
    for (MotMasquesLu* m : {a, b}) {
        m->modes = 1;
        m->temps = 1;
        m->personnes = 4;
        m->nombre = 1;
    }
    EXPECT_TRUE(AutreLectureMemeFormeVerbale(b, a));
    b->personnes = 1;
    EXPECT_FALSE(AutreLectureMemeFormeVerbale(b, a));
    b->personnes = 4;
    b->temps = 2;
    EXPECT_FALSE(AutreLectureMemeFormeVerbale(b, a));
    b->temps = 1;
    b->nombre = 3;
    EXPECT_FALSE(AutreLectureMemeFormeVerbale(b, a));
    EXPECT_FALSE(AutreLectureMemeFormeVerbale(e, a));
    // A reading over two tokens ends after one over the first.
    Mot* long_ = Lu(45, 1, 3, "porte-avion");
    EXPECT_TRUE(AutreLectureFinitApres(long_, a));
    EXPECT_FALSE(AutreLectureFinitApres(a, long_));
    EXPECT_FALSE(AutreLectureFinitApres(b, a));
}

// The tests of a reading that no other reading at its token reads
// otherwise (MotSansAutreLectureDistincte), alone and then beside a reading
// of another category.
TEST_F(MotsRelations, ReadingsWithoutADistinctOtherReading)
{
    struct Cas {
        bool (*membre)(const Mot*);
        uint16_t categorie;
        std::vector<TraitLexie> traits;
    };
    const Cas cas[] = {
        {&MotEstVerbeSansAutreLectureDistincte, 151, {}},
        {&MotEstAdverbeFrequentSansAutreLecture, 35, {}},
        {&MotEstNomPleinOuNomPropreSansAutreLecture, 45, {}},
        {&MotEstNomPleinOuNomPropreSansAutreLecture, 68, {}},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        MotMasquesLu* mot = Lexie(c.categorie, 1, "mot", 0, c.traits);
        Lexie(51, 2, "loin", 0);
        EXPECT_TRUE(c.membre(mot)) << c.categorie;
        Lexie(c.categorie == 51 ? 45 : 51, 1, "mot", 0);
        EXPECT_FALSE(c.membre(mot)) << c.categorie;
    }
    // A rare noun (trait 1223) is no full noun; a participle whose verb
    // lexeme carries no mark.
    EXPECT_FALSE(MotEstNomPleinOuNomPropreSansAutreLecture(Lexie(45, 3, "mot", 0, {T(1223)})));
    EXPECT_FALSE(MotEstParticipeLexieMarqueeSansAutreLecture(Lexie(205, 4, "mot", 0)));
    // The candidate noun alone at its token, agreeing with the word.
    MotMasquesLu* nom = Masques(45, 3, 3, 1);
    MotMasquesLu* mot = Masques(45, 4, 2, 3);
    EXPECT_TRUE(AutreLectureNomAccordeSansAutreLecture(nom, mot));
    nom->genre = 1;
    EXPECT_FALSE(AutreLectureNomAccordeSansAutreLecture(nom, mot));
    nom->genre = 2;
    Masques(51, 3, 2, 1);
    EXPECT_FALSE(AutreLectureNomAccordeSansAutreLecture(nom, mot));
}

// A rare noun beside a reading of the same form of the other gender
// (EstVarianteDAccordGenreStrict); a participle that no other reading
// reads otherwise, unless it is known lexeme 110 or 185.
TEST_F(MotsRelations, RareNounsAndParticiplesBesideOtherReadings)
{
    MotMasquesLu* rare = Lu<MotMasquesLu>(45, 1, 2, "garde", {T(1223)});
    rare->genre = 1;
    rare->nombre = 1;
    EXPECT_FALSE(MotEstNomRareAvecLecture620(rare));
    MotMasquesLu* feminin = Lu<MotMasquesLu>(45, 1, 2, "garde");
    feminin->genre = 2;
    feminin->nombre = 1;
    EXPECT_TRUE(MotEstNomRareAvecLecture620(rare));
    EXPECT_FALSE(MotEstNomRareAvecLecture620(feminin));
    feminin->genre = 3;
    EXPECT_FALSE(MotEstNomRareAvecLecture620(rare));

    MotMasquesLu* participe = Lexie(205, 3, "pris", 0);
    EXPECT_TRUE(MotEstParticipeNonVerbalLexie110Ou185(participe));
    Lexie(45, 3, "pris", 0);
    EXPECT_FALSE(MotEstParticipeNonVerbalLexie110Ou185(participe));
    participe->lexie = 110;
    EXPECT_TRUE(MotEstParticipeNonVerbalLexie110Ou185(participe));
    MotMasquesLu* marque = Lexie(205, 4, "dit", 185, {T(2671)});
    EXPECT_FALSE(MotEstParticipeNonVerbalLexie110Ou185(marque));
    EXPECT_FALSE(MotEstParticipeNonVerbalLexie110Ou185(Lexie(151, 4, "dit", 185)));
}

// "en plus": known lexeme 166 followed by 277; at the sentence's end, or
// followed by another word, false.
TEST_F(MotsRelations, Lexeme166FollowedBy277)
{
    MotMasquesLu* en = Lexie(4, 0, "en", 166);
    MotMasquesLu* fin = Lexie(4, 4, "en", 166);
    Lexie(35, 1, "bien", 0);
    EXPECT_FALSE(MotEstLexie166SuiviLexie277(en));
    Lexie(35, 1, "plus", 277);
    EXPECT_TRUE(MotEstLexie166SuiviLexie277(en));
    EXPECT_FALSE(MotEstLexie166SuiviLexie277(fin));
    EXPECT_FALSE(MotEstLexie166SuiviLexie277(nullptr));
}

// "pas" read as a negative adverb alone, then with another reading that is
// a noun (still true), a verb or an auxiliary (false), or an eliminated
// verb (true again).
TEST_F(MotsRelations, NegativeAdverbWithoutAVerbReading)
{
    MotMasquesLu* pas = Lexie(21, 2, "pas", 0);
    EXPECT_TRUE(MotEstAdverbeNegatif21SansVerbe(pas));
    Lexie(45, 2, "pas", 0);
    EXPECT_TRUE(MotEstAdverbeNegatif21SansVerbe(pas));
    MotMasquesLu* verbe = Lexie(151, 2, "pas", 0);
    EXPECT_FALSE(MotEstAdverbeNegatif21SansVerbe(pas));
    verbe->MetsEtatElimination(2);
    EXPECT_TRUE(MotEstAdverbeNegatif21SansVerbe(pas));
    MotMasquesLu* auxiliaire = Lexie(206, 2, "pas", 0);
    EXPECT_FALSE(MotEstAdverbeNegatif21SansVerbe(pas));
    // The verb reading itself is no negative adverb.
    EXPECT_FALSE(MotEstAdverbeNegatif21SansVerbe(auxiliaire));
}

// Other readings at the token, by member: each true with the reading it
// looks for, false without it.
TEST_F(MotsRelations, TestsOverAnotherReadingAtTheToken)
{
    struct Cas {
        const char* quoi;
        bool (*membre)(const Mot*);
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        uint16_t lexie;
        uint16_t categorieAutre;
        std::vector<TraitLexie> traitsAutre;
        uint16_t lexieAutre;
        uint16_t modesAutre = 0;
        std::vector<SememeLexie> sens = {};
        std::vector<SememeLexie> sensAutre = {};
    };
    const std::vector<Cas> cas = {
        {"adverb/adjective", &MotEstAdverbe35AvecLectureAdjectifFrequent, 35, {}, 0, 51, {}, 0},
        {"conjunction/adverb", &MotEstConjonction17FrequentAvecLectureAdverbe, 17, {}, 0, 35, {}, 0},
        {"conjugated/infinitive", &MotEstFormeConjugueeAvecLectureInfinitif, 151, {}, 0, 151, {}, 0, 16},
        {"conjugated 287/noun", &MotEstFormeConjugueeTrait287AvecLectureNom, 151, {T(287)}, 0, 45, {}, 0},
        {"adjective/702", &MotEstLexie702OuAdjectifAvecLexie52, 51, {}, 0, 45, {}, 702},
        {"849/346+1717",
         &MotEstLexie849AvecLectureTrait346Semantique1717,
         45,
         {},
         849,
         45,
         {T(346)},
         0,
         0,
         {},
         {S(0, 1717)}},
        {"noun/pronoun 150", &MotEstNomAvecLecturePronom150, 45, {}, 0, 150, {}, 0},
        {"preposition 43/participle", &MotEstPreposition43AvecLectureParticipe, 43, {}, 0, 208, {}, 0},
        {"verb 2672/noun", &MotEstVerbeParticipe2672AvecNom, 205, {T(2672)}, 0, 45, {}, 0},
        {"1711/conjunction", &MotSemantique1711AvecLectureConjonction, 45, {}, 0, 167, {}, 0, 0, {S(0, 1711)}},
        {"trait 110/any", &MotTrait110AvecAutreLecture, 45, {T(110)}, 0, 197, {}, 0},
        {"type 2/adjective", &MotSorteJeton2AvecLectureAdjectif, 45, {}, 0, 51, {}, 0},
    };
    const int debut = 0;
    for (const Cas& c : cas) {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        MotMasquesLu* mot = Lexie(c.categorie, debut, "mot", c.lexie, c.traits, c.sens);
        mot->modes = c.categorie == 151 ? 1 : 0;
        mot->MetsRang(2);
        // A reading of another token does not count.
        MotMasquesLu* loin = Lexie(c.categorieAutre, debut + 1, "loin", c.lexieAutre, c.traitsAutre, c.sensAutre);
        loin->modes = c.modesAutre;
        EXPECT_FALSE(c.membre(mot)) << c.quoi;
        MotMasquesLu* autre = Lexie(c.categorieAutre, debut, "autre", c.lexieAutre, c.traitsAutre, c.sensAutre);
        autre->modes = c.modesAutre;
        EXPECT_TRUE(c.membre(mot)) << c.quoi;
        autre->MetsEtatElimination(1);
        EXPECT_FALSE(c.membre(mot)) << c.quoi;
    }
    EXPECT_TRUE(MotEstLexie702OuAdjectifAvecLexie52(Lexie(45, 3, "mot", 702)));
}

// The known-lexeme tests over another reading at the token: true with the
// reading they look for at the token, false with it at another token only,
// or eliminated; then the conditions on the word and the other reading.
TEST_F(MotsRelations, KnownLexemeTestsOverAnotherReadingAtTheToken)
{
    struct Cas {
        const char* quoi;
        bool (*membre)(const Mot*);
        uint16_t categorie;
        uint16_t lexie;
        uint8_t sorte;
        bool marque2;
        uint16_t categorieAutre;
        uint16_t lexieAutre;
        uint16_t genreAutre;
        uint8_t sorteAutre;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"verb of kind 2/502 feminine", &MotEstVerbeSorteAvecLectureLexie502Feminin, 151, 0, 2, false, 45, 502, 2, 0,
         true},
        {"verb of kind 0/502 feminine", &MotEstVerbeSorteAvecLectureLexie502Feminin, 151, 0, 0, false, 45, 502, 2, 0,
         false},
        {"verb of kind 4/502 of gender 3", &MotEstVerbeSorteAvecLectureLexie502Feminin, 151, 0, 4, false, 45, 502, 3, 0,
         false},
        {"noun/529", &MotEstLexie529OuNomSuiviLexie529, 45, 0, 0, false, 35, 529, 0, 0, true},
        {"interjection/529", &MotEstLexie529OuNomSuiviLexie529, 1, 0, 0, false, 35, 529, 0, 0, true},
        {"noun/529 of kind 5", &MotEstLexie529OuNomSuiviLexie529, 45, 0, 0, false, 35, 529, 0, 5, false},
        {"noun of kind 5/529", &MotEstLexie529OuNomSuiviLexie529, 45, 0, 5, false, 35, 529, 0, 0, false},
        {"verb/529", &MotEstLexie529OuNomSuiviLexie529, 151, 0, 0, false, 35, 529, 0, 0, false},
        {"conjugated/noun", &MotEstFormeConjugueeAvecAutreLectureDistincte, 151, 0, 0, false, 45, 0, 0, 0, true},
        {"noun/adjective", &MotEstFormeConjugueeAvecAutreLectureDistincte, 45, 0, 0, false, 51, 0, 0, 0, false},
        {"321 with mark 2/noun", &MotEstLexie321Marque2AvecAutreLecture, 108, 321, 0, true, 45, 0, 0, 0, true},
        {"321 without mark 2/noun", &MotEstLexie321Marque2AvecAutreLecture, 108, 321, 0, false, 45, 0, 0, 0, false},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        MotMasquesLu* mot = Lexie(c.categorie, 1, "mot", c.lexie);
        mot->modes = c.categorie == 151 ? 1 : 0;
        mot->MetsNiveau(c.sorte);
        mot->MetsEtatBit2(c.marque2);
        const auto autre = [&](int debut) {
            MotMasquesLu* m = Lexie(c.categorieAutre, debut, "autre", c.lexieAutre);
            m->genre = c.genreAutre;
            m->MetsNiveau(c.sorteAutre);
            return m;
        };
        autre(2);
        EXPECT_FALSE(c.membre(mot)) << c.quoi;
        MotMasquesLu* meme = autre(1);
        EXPECT_EQ(c.membre(mot), c.attendu) << c.quoi;
        meme->MetsEtatElimination(1);
        EXPECT_FALSE(c.membre(mot)) << c.quoi;
    }
    // Known lexeme 529 passes alone, whatever its category.
    EXPECT_TRUE(MotEstLexie529OuNomSuiviLexie529(Lexie(151, 3, "mot", 529)));
    // A relative pronoun starts the sentence, or follows its start.
    EXPECT_TRUE(MotEstPronomRelatif145EnDebut(Lexie(145, 0, "qui", 0)));
    EXPECT_FALSE(MotEstPronomRelatif145EnDebut(Lexie(145, 3, "qui", 0)));
}

// Tests over the word before or after.
TEST_F(MotsRelations, TestsOverTheWordBeforeOrAfter)
{
    MotMasquesLu* mange = Verbe(151, 0, 8);
    MotMasquesLu* le = Lexie(148, 1, "le", 0);
    EXPECT_TRUE(MotPrecedeImperatif(le));
    EXPECT_TRUE(MotEstImperatifOuPronomSuiviImperatif(le));
    EXPECT_TRUE(MotEstImperatifOuPronomSuiviImperatif(mange));
    EXPECT_FALSE(MotPrecedeImperatif(mange));
    mange->modes = 1;
    EXPECT_FALSE(MotEstImperatifOuPronomSuiviImperatif(le));
    // A closing quote at the end, and one followed by a word.
    MotMasquesLu* guillemet = Lexie(176, 4, "\xC8", 0);
    EXPECT_TRUE(MotEstGuillemetSansSuivant(guillemet));
    MotMasquesLu* milieu = Lexie(176, 2, "\xC8", 0);
    MotMasquesLu* virgule = Lexie(184, 3, ",", 0);
    EXPECT_FALSE(MotEstGuillemetSansSuivant(milieu));
    virgule->MetsNiveau(5);
    EXPECT_TRUE(MotEstGuillemetSansSuivant(milieu));
    virgule->MetsNiveau(0);
    EXPECT_FALSE(MotNEstPasPronom109NiFinAvantVirgule(milieu));
    EXPECT_TRUE(MotNEstPasPronom109NiFinAvantVirgule(le));
    EXPECT_FALSE(MotNEstPasPronom109NiFinAvantVirgule(Lexie(109, 1, "le", 0)));
}

// A word before the point that closes the sentence ends a segment
// (Mot::FinitSegment).
TEST_F(MotsRelations, AWordBeforeTheFinalPointEndsASegment)
{
    MotMasquesLu* dort = Verbe(151, 3, 1);
    MotMasquesLu* il = Lexie(108, 2, "il", 0);
    EXPECT_TRUE(MotNEstPasPronom109NiFinAvantVirgule(dort));
    Lu(180, 4, 5, ".");
    EXPECT_FALSE(MotNEstPasPronom109NiFinAvantVirgule(dort));
    EXPECT_TRUE(MotNEstPasPronom109NiFinAvantVirgule(il));
}

// "de le": a preposition before a determiner of trait 1066 with mark 2;
// the previous-word search leaves out the readings of kind 1 to 5.
TEST_F(MotsRelations, DeterminersAfterAPreposition)
{
    MotMasquesLu* de = Lexie(5, 0, "de", 0);
    MotMasquesLu* le = Masques(53, 1, 1, 1, {T(1066)});
    le->MetsEtatBit2(true);
    EXPECT_TRUE(MotEstDeterminant1066Marque2ApresPreposition5(le));
    de->MetsNiveau(3);
    EXPECT_FALSE(MotEstDeterminant1066Marque2ApresPreposition5(le));
    // Trait 1064 after a preposition 6; 1066 without marks 2 and 4 alone.
    Lexie(6, 2, "à", 0);
    MotMasquesLu* ce = Masques(53, 3, 3, 3, {T(1064)});
    EXPECT_TRUE(MotEstDeterminantSingulierApresPreposition6(ce));
    MotMasquesLu* un = Masques(53, 4, 1, 1, {T(1066)});
    EXPECT_TRUE(MotEstDeterminantSingulierApresPreposition6(un));
    un->MetsEtatBit4(true);
    EXPECT_FALSE(MotEstDeterminantSingulierApresPreposition6(un));
    MotMasquesLu* tant = Lexie(35, 4, "tant", 813);
    EXPECT_FALSE(MotEstLexie813NonPrecedeDeterminant(tant));
    ce->MetsNiveau(5);
    EXPECT_TRUE(MotEstLexie813NonPrecedeDeterminant(tant));
}

// "nous pouvons": lexeme 185 in the first person plural present indicative,
// with no "nous" before it; a pronoun before it that "nous" precedes.
TEST_F(MotsRelations, Lexeme185WithoutItsPronoun)
{
    MotMasquesLu* pouvons = Verbe(151, 2, 1, 1, 1, 2);
    pouvons->lexie = 185;
    EXPECT_TRUE(MotEstLexie185Personne1PlurielPresentSansPronom(pouvons));
    MotMasquesLu* le = Lexie(108, 1, "le", 0);
    EXPECT_TRUE(MotEstLexie185Personne1PlurielPresentSansPronom(pouvons));
    Lexie(108, 0, "nous", 0);
    EXPECT_TRUE(MotEstLexie185Personne1PlurielPresentSansPronom(pouvons));
    MotMasquesLu* nous249 = Lexie(108, 0, "nous", 249);
    EXPECT_FALSE(MotEstLexie185Personne1PlurielPresentSansPronom(pouvons));
    nous249->MetsEtatElimination(1);
    // "nous" right before the verb.
    MotMasquesLu* avant = Lexie(108, 1, "nous", 250);
    EXPECT_FALSE(MotEstLexie185Personne1PlurielPresentSansPronom(pouvons));
    avant->MetsEtatElimination(1);
    EXPECT_TRUE(MotEstLexie185Personne1PlurielPresentSansPronom(pouvons));
    pouvons->personnes = 3;
    EXPECT_FALSE(MotEstLexie185Personne1PlurielPresentSansPronom(pouvons));
    EXPECT_TRUE(le->EstRetenu());
}

// A reading whose record has no analyser (a copy made outside an analysis)
// finds nothing: every search answers null, so the tests that need a
// reading found are false and those that need none found are true, at
// once, whatever the lists hold.
TEST_F(MotsRelations, AReadingWithoutAnAnalyserFindsNothing)
{
    Verbe(151, 0, 8);
    Lexie(35, 1, "plus", 277);
    LexieEssaiMot sansAnalex(&tas, 148, {T(110)});
    auto* copie = new (&tas) MotMasquesLu();
    copie->Initialise(1, 2, "le", "le", 2, 0, &sansAnalex);
    copie->MetsPoids(128);
    ASSERT_EQ(copie->DonneAnalex(), nullptr);
    Lexie(148, 1, "le", 0);
    EXPECT_EQ(ChercheLecturePrecedente(copie, &Rappel<&ToujoursVraiMot>, false), nullptr);
    EXPECT_EQ(ChercheLectureSuivante(copie, &Rappel<&ToujoursVraiMot>, false), nullptr);
    EXPECT_EQ(ChercheAutreLectureSelon(copie, &Rappel<&ToujoursVraiMot>, false), nullptr);
    EXPECT_EQ(ChercheAutreLectureRelativeSelon(copie, &RappelRelatif<&Note>, false), nullptr);
    EXPECT_FALSE(MotPrecedeImperatif(copie));
    EXPECT_FALSE(MotEstImperatifOuPronomSuiviImperatif(copie));
    EXPECT_FALSE(MotTrait110AvecAutreLecture(copie));
    EXPECT_TRUE(MotNEstPasPronom109NiFinAvantVirgule(copie));
}

}  // namespace
