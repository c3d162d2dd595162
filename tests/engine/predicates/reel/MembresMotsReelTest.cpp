// The word tests of the predicate library on readings the lexical stage
// gives real sentences: known lexemes of a short sentence, the searches at
// the sentence start, and every member asked of every reading of sentences
// of the French Debian Reference (run under the sanitizers by
// scripts/test --asan). Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/PhrasesReference.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/DerivesEtRelations.h"
#include "engine/predicates/mots/FormesVerbalesEtTexte.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class MembresMotsReel : public essai_reel::PhraseReelEssai {
protected:
    // A retained reading that starts at the token passes the test.
    bool Passe(int jeton, bool (*test)(const Mot*)) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && test(m)) return true;
        return false;
    }
};

TEST_F(MembresMotsReel, KnownLexemesOfAShortSentence)
{
    Analyse("Il a mang\x8E une pomme.");
    int verbes110 = 0;
    int noms371 = 0;
    for (Mot* m : Lectures(1)) {
        if (!m->EstRetenu()) continue;
        if (m->DonneCategorie() == 151 || m->DonneCategorie() == 206) {
            EXPECT_TRUE(MotEstLexie110(m)) << m->DonneCategorie();
            ++verbes110;
        }
        if (m->DonneCategorie() == 45) {
            EXPECT_TRUE(MotEstLexie371(m));
            EXPECT_FALSE(MotEstLexie110(m));
            ++noms371;
        }
    }
    // The lexical stage gives "a" one verb reading (the auxiliary reading
    // comes with the parse); each verb reading it gives is lexeme 110.
    EXPECT_GE(verbes110, 1);
    EXPECT_EQ(noms371, 1);
    bool il = false;
    for (Mot* m : Lectures(0))
        if (m->EstRetenu() && MotEstLexie200(m)) il = true;
    EXPECT_TRUE(il);
}

TEST_F(MembresMotsReel, NothingPrecedesTheFirstWord)
{
    Analyse("Il a mang\x8E une pomme.");
    for (Mot* m : Lectures(0)) {
        EXPECT_EQ(ChercheLecturePrecedente(m, &Rappel<&ToujoursVraiMot>, false), nullptr);
        EXPECT_FALSE(MotEstPreposition6SuiviLexie446(nullptr));
    }
    // The second word is preceded by the first.
    bool precede = false;
    for (Mot* m : Lectures(1))
        if (ChercheLecturePrecedente(m, &Rappel<&ToujoursVraiMot>, false) != nullptr) precede = true;
    EXPECT_TRUE(precede);
}

// The sentence starts after a colon; the colon and the final point close a
// segment, and the answer is kept on the reading.
TEST_F(MembresMotsReel, SentenceStartsAndSegmentEndsOfIlDortElleLit)
{
    InstallePredicatsLexicauxGrammaire();
    Analyse("Il dort : elle lit.");
    ASSERT_EQ(NbJetons(), 6);
    const bool debut[] = {true, false, false, true, false, false};
    const bool ferme[] = {false, false, true, false, false, true};
    for (int j = 0; j < NbJetons(); ++j) {
        int retenues = 0;
        for (Mot* m : Lectures(j)) {
            if (!m->EstRetenu()) continue;
            ++retenues;
            if (j != 2 && j != 5) {
                EXPECT_EQ(m->SuitDebutOuMarque(), debut[j]) << j;
            }
            EXPECT_EQ(MotFermeSegment(m), ferme[j]) << j;
            EXPECT_TRUE(m->ACalculFait(1)) << j;
            EXPECT_EQ(m->AIndicateursOctet(1), ferme[j]) << j;
            // Asked again, the kept answer.
            EXPECT_EQ(MotFermeSegment(m), ferme[j]) << j;
        }
        EXPECT_GE(retenues, 1) << j;
    }
    // "lit" ends the sentence through the point after it, "dort" through
    // the colon; not "Il".
    for (int j : {1, 4})
        for (Mot* m : Lectures(j))
            if (m->EstRetenu()) {
                EXPECT_TRUE(m->EstEnFinDePhrase()) << j;
            }
    for (Mot* m : Lectures(0))
        if (m->EstRetenu()) {
            EXPECT_FALSE(m->EstEnFinDePhrase());
        }
}

// A mid-sentence coordinating conjunction is a strict boundary only after a
// comma; a comma always is one; a closing parenthesis never, an opening one
// always.
TEST_F(MembresMotsReel, BoundariesOfCommasConjunctionsAndBrackets)
{
    InstallePredicatsLexicauxGrammaire();
    struct Cas {
        const char* phrase;
        int jeton;
        uint16_t categorie;
        bool stricte;
        bool large;
    };
    const Cas cas[] = {
        {"Il dort et elle lit.", 2, 157, false, true},    {"Il dort, et elle lit.", 3, 157, true, true},
        {"Il dort, et elle lit.", 2, 184, true, true},    {"Il dort (et elle lit).", 2, 179, true, true},
        {"Il dort (et elle lit).", 6, 179, false, false},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        int vus = 0;
        for (Mot* m : Lectures(c.jeton)) {
            if (!m->EstRetenu() || m->DonneCategorie() != c.categorie) continue;
            ++vus;
            EXPECT_EQ(MotEstFrontiereStricte(m), c.stricte) << c.phrase << " " << c.jeton;
            EXPECT_EQ(MotEstFrontiereLarge(m), c.large) << c.phrase << " " << c.jeton;
        }
        EXPECT_EQ(vus, 1) << c.phrase << " " << c.jeton;
    }
}

// Composite word tests on the readings of real sentences: the pronoun
// range, the written "la", a feminine singular noun, the brackets of a pair,
// the conjunction at a segment's start or within it, a capital; "Il" is the
// masculine known lexeme 200.
TEST_F(MembresMotsReel, CompositeTestsOnTheWordsOfARealSentence)
{
    InstallePredicatsLexicauxGrammaire();
    Analyse("Elle lit la lettre (et dort).");
    ASSERT_EQ(NbJetons(), 9);
    // Whether some retained reading at the token passes the test.
    const auto une = [&](int jeton, bool (*test)(const Mot*)) {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && test(m)) return true;
        return false;
    };
    EXPECT_TRUE(une(0, &MotEstPronom108a150));
    EXPECT_TRUE(une(2, &MotEstFormeLa));
    EXPECT_FALSE(une(3, &MotEstFormeLa));
    EXPECT_TRUE(une(3, &MotEstNomPeutEtreSingulier));
    EXPECT_TRUE(une(3, &MotEstNom45HorsTraitsPeutEtreFeminin));
    EXPECT_FALSE(une(3, &MotEstNomPluriel));
    EXPECT_FALSE(une(3, &MotEstNom45HorsTraitsPeutEtreMasculin));
    EXPECT_TRUE(une(3, &MotSansMajusculeNiTraits337a346));
    EXPECT_TRUE(une(4, &MotEstParentheseOuvrante));
    EXPECT_FALSE(une(7, &MotEstParentheseOuvrante));
    EXPECT_TRUE(une(4, &MotEstSigneTypographique176a197));
    EXPECT_TRUE(une(7, &MotEstSigneTypographique176a197));
    EXPECT_TRUE(une(5, &MotEstConjonctionDeCoordination157_164_167));
    // After an opening bracket a segment starts.
    EXPECT_TRUE(une(5, &MotEstConjonctionDeCoordinationEnDebut));
    for (int j = 0; j < NbJetons(); ++j) EXPECT_FALSE(une(j, &MotPeutEtreNomPropreMajuscule)) << j;

    Analyse("Il dort et elle lit.");
    EXPECT_TRUE(une(0, &MotEstLexie200AuMasculin));
    EXPECT_FALSE(une(1, &MotEstLexie200AuMasculin));
    EXPECT_TRUE(une(2, &MotEstConjonctionDeCoordination157_164_167));
    EXPECT_FALSE(une(2, &MotEstConjonctionDeCoordinationEnDebut));
    // A capital within the sentence: the proper noun keeps it, the common
    // noun «paris» is written as its lexeme.
    Analyse("Il voit Paris.");
    int propres = 0;
    for (Mot* m : Lectures(2))
        if (m->EstRetenu() && m->DonneCategorie() == 68) {
            ++propres;
            EXPECT_FALSE(MotSansMajusculeNiTraits337a346(m));
        }
    EXPECT_EQ(propres, 1);
    EXPECT_TRUE(une(1, &MotSansMajusculeNiTraits337a346));
}

// The values the compiled lexicon keeps for number words, read through the
// node queries on trees built over the readings: «vingt» with a following
// part «trois», «mille» (a multiplier word) with a multiple «deux», «cent»
// with a multiple «trois» and a following part «quatre».
TEST_F(MembresMotsReel, NumberWordsGiveTheirValuesThroughTheNodeQueries)
{
    Analyse("vingt trois deux mille trois cent quatre");
    ASSERT_EQ(NbJetons(), 7);
    auto numeral = [&](int jeton) -> Mot* {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == 69) return m;
        return nullptr;
    };
    const int64_t attendus[] = {20, 3, 2, 1001, 3, 100, 4};
    for (int j = 0; j < 7; ++j) {
        Mot* m = numeral(j);
        ASSERT_NE(m, nullptr) << j;
        EXPECT_EQ(m->DonneValeurNombre(), attendus[j]) << j;
    }
    EXPECT_TRUE(numeral(3)->EstMultiplicateur());
    EXPECT_FALSE(numeral(5)->EstMultiplicateur());
    Tas tas(65536, 65536);
    auto noeud = [&](int jeton) { return new (&tas) SArbre(numeral(jeton), &tas); };
    auto lie = [&](SArbre* tete, SArbre* dependant, uint16_t fonction) {
        return tete->AttacheSansEtendre(dependant, fonction, &tas);
    };
    SArbre* vingtTrois = lie(noeud(0), noeud(1), 14);
    EXPECT_EQ(vingtTrois->DonneValeurNombre(), 23);
    EXPECT_EQ(vingtTrois->DonneChiffresNombre(), "23");
    SArbre* deuxMille = lie(noeud(3), noeud(2), 186);
    EXPECT_EQ(deuxMille->DonneValeurNombre(), 2000);
    EXPECT_EQ(deuxMille->DonneChiffresNombre(), "2000");
    EXPECT_TRUE(deuxMille->EstCardinalEnLettresPluriel());
    SArbre* troisCentQuatre = lie(lie(noeud(5), noeud(4), 186), noeud(6), 14);
    EXPECT_EQ(troisCentQuatre->DonneValeurNombre(), 304);
    EXPECT_EQ(troisCentQuatre->DonneChiffresNombre(), "304");
}

// The values that the lexicon keeps for number words: «trois» may be a
// day of the month, «quarante» may not; «un» is worth 1.
TEST_F(MembresMotsReel, NumberWordsOfADate)
{
    const auto une = [&](int jeton, bool (*test)(const Mot*)) {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && test(m)) return true;
        return false;
    };
    Analyse("Il part le trois mai avec quarante amis et un chien.");
    ASSERT_EQ(NbJetons(), 12);
    EXPECT_TRUE(une(3, &MotEstNombreDeJour));
    EXPECT_TRUE(une(3, &MotEstNombreAutreQueUn));
    EXPECT_FALSE(une(3, &MotEstNombre71DeJour));
    EXPECT_FALSE(une(4, &MotEstNombreDeJour));
    EXPECT_FALSE(une(6, &MotEstNombreDeJour));
    EXPECT_TRUE(une(6, &MotEstNombreAutreQueUn));
    EXPECT_FALSE(une(9, &MotEstNombreAutreQueUn));
}

TEST_F(MembresMotsReel, EveryMemberAnswersOnEveryReadingOfReferenceSentences)
{
    const std::vector<std::string> phrases = phrases_reference::Phrases();
    if (phrases.empty()) GTEST_FAIL() << "no French Debian Reference";
    // Every word member of the registry.
    std::vector<TestMot> mots;
    std::vector<TestMotMot> paires;
    for (const char* nom : {"MotEstNom45", "MotAAutreLectureDistincte", "MotEstInterjectionFrequenteAvecLecture"})
        ASSERT_NE(ChercheMembreMot(nom), nullptr) << nom;
    const std::size_t total = kNbMembresMots;
    for (std::size_t i = 0; i < total; ++i) {
        const MembrePredicat& m = kMembresMots[i];
        if (m.forme == FormePredicat::Mot) mots.push_back(reinterpret_cast<TestMot>(m.adresse));
        if (m.forme == FormePredicat::MotMot) paires.push_back(reinterpret_cast<TestMotMot>(m.adresse));
    }
    long lectures = 0;
    long vrais = 0;
    const std::size_t n = phrases.size() < 200 ? phrases.size() : 200;
    for (std::size_t p = 0; p < n; ++p) {
        Analyse(phrases[p].c_str());
        for (int j = 0; j < NbJetons(); ++j) {
            const std::vector<Mot*> ici = Lectures(j);
            for (Mot* m : ici) {
                ++lectures;
                for (TestMot f : mots) vrais += f(m) ? 1 : 0;
                for (TestMotMot f : paires)
                    for (Mot* autre : ici) vrais += f(autre, m) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(lectures, 1000);
    EXPECT_GT(vrais, 0);
}

// Verb forms of real sentences: the auxiliary "ont" (third person plural of
// avoir, not in e), "est" (être, in e), an infinitive after a conjugated
// verb; the subject pronoun passes none of the verb tests.
TEST_F(MembresMotsReel, VerbFormsOfRealSentences)
{
    Analyse("Ils ont mang\x8E une pomme.");
    EXPECT_TRUE(Passe(1, &MotEstLexie110Pluriel3HorsE));
    EXPECT_TRUE(Passe(1, &MotFormeConjugueeSinonPluriel3HorsFutur));
    EXPECT_FALSE(Passe(1, &MotEstLexie110_104EnASingulier));
    EXPECT_FALSE(Passe(0, &EstVerbeAuxiliaireOuParticipe));
    EXPECT_TRUE(Passe(0, &MotNEstNiVerbeNiAuxiliaire));
    Analyse("Elle est partie.");
    EXPECT_TRUE(Passe(1, &MotEstPronom146OuLexie185_110EnE));
    EXPECT_FALSE(Passe(1, &MotEstLexie185Infinitif));
    Analyse("Nous allons dormir.");
    EXPECT_TRUE(Passe(2, &MotEstInfinitif));
    EXPECT_FALSE(Passe(2, &MotFormeConjugueeMinuscule));
    EXPECT_TRUE(Passe(1, &MotFormeConjugueeMinuscule));
    EXPECT_FALSE(Passe(1, &MotEstInfinitif));
}

// The readings the lexical stage proposes for a misspelt word, and the
// reading "à" it proposes for "a" (kind 2), carry another text than the
// sentence's; the readings of a correct word as written do not, the
// reading of the sentence's "Il", written with its capital, included.
TEST_F(MembresMotsReel, ProposedReadingsDifferFromTheSentence)
{
    Analyse("Il a mang\x8E une pome.");
    int differentes = 0;
    for (Mot* m : Lectures(4))
        if (MotTexteDiffereDeLaPhrase(m)) ++differentes;
    EXPECT_GE(differentes, 1);
    int lues = 0;
    for (int j = 1; j < 4; ++j)
        for (Mot* m : Lectures(j)) {
            if (!m->EstRetenu() || m->DonneEcart() != 0) continue;
            ++lues;
            EXPECT_EQ(MotTexteDiffereDeLaPhrase(m), m->ANiveau1A5()) << j << " " << m->DonneCategorie();
        }
    EXPECT_GE(lues, 4);
    int il = 0;
    for (Mot* m : Lectures(0))
        if (m->EstRetenu() && MotEstLexie200(m)) {
            ++il;
            EXPECT_FALSE(MotTexteDiffereDeLaPhrase(m));
        }
    EXPECT_GE(il, 1);
}

// The second set on real sentences: "ne" after "nous" through the pronouns
// ("Nous ne le lui donnons pas."), "ne" after the masculine "il", and the
// proper-noun test of the words that a first name passes.
TEST_F(MembresMotsReel, SecondSetOnRealSentences)
{
    Analyse("Nous ne le lui donnons pas.");
    for (int j : {1, 2, 3}) EXPECT_TRUE(Passe(j, &MotEstLexie249ApresPronoms)) << j;
    EXPECT_FALSE(Passe(4, &MotEstLexie249ApresPronoms));
    Analyse("Il ne le lui donne pas.");
    for (int j : {1, 2, 3}) EXPECT_FALSE(Passe(j, &MotEstLexie249ApresPronoms)) << j;
    EXPECT_TRUE(Passe(1, &MotEstLexie242PrecedeDe200Masculin));
    EXPECT_FALSE(Passe(1, &MotEstLexie242PrecedeDe200MasculinPluriel));
    Analyse("Elles ne dorment pas.");
    EXPECT_FALSE(Passe(1, &MotEstLexie242PrecedeDe200Masculin));
}

// A first name of the dictionary (semantic trait 1783) stands before a
// proper noun: "Jean" passes MotEstPrenom and MotEstPrenomOuApresPrenom,
// the installed proper-noun test of the words; "parle" passes neither.
TEST_F(MembresMotsReel, FirstNameBeforeAProperNoun)
{
    InstallePredicatsLexicauxGrammaire();
    Analyse("Il parle de Jean Dupont.");
    EXPECT_EQ(DonnePredicatsLexicaux().precedeNomPropre, &MotEstPrenomOuApresPrenom);
    EXPECT_TRUE(Passe(3, &MotEstPrenom));
    EXPECT_TRUE(Passe(3, &MotEstPrenomOuApresPrenom));
    EXPECT_TRUE(Passe(3, &MotNomPropreRaisonSocialeOuTraits));
    EXPECT_FALSE(Passe(1, &MotEstPrenomOuApresPrenom));
    EXPECT_FALSE(Passe(1, &MotEstPrenom));
}

// Tests over the word after and the other readings of a token: "dort"
// before a comma and "lit" before the final point end a segment or stand
// before a comma, "Il" neither; "en plus"; "pas" with no verb reading.
TEST_F(MembresMotsReel, RelationsAndNeighboursOnRealSentences)
{
    InstallePredicatsLexicauxGrammaire();
    Analyse("Il dort, elle lit.");
    ASSERT_EQ(NbJetons(), 6);
    EXPECT_TRUE(Passe(0, &MotNEstPasPronom109NiFinAvantVirgule));
    EXPECT_FALSE(Passe(1, &MotNEstPasPronom109NiFinAvantVirgule));
    EXPECT_FALSE(Passe(4, &MotNEstPasPronom109NiFinAvantVirgule));
    Analyse("Il mange en plus une pomme.");
    ASSERT_EQ(NbJetons(), 7);
    EXPECT_TRUE(Passe(2, &MotEstLexie166SuiviLexie277));
    for (int j : {0, 1, 3, 4, 5, 6}) EXPECT_FALSE(Passe(j, &MotEstLexie166SuiviLexie277)) << j;
    Analyse("Il ne dort pas.");
    ASSERT_EQ(NbJetons(), 5);
    EXPECT_TRUE(Passe(3, &MotEstAdverbeNegatif21SansVerbe));
    EXPECT_FALSE(Passe(2, &MotEstAdverbeNegatif21SansVerbe));
    // "porte" reads as a noun, an adjective and a verb; "ouverte" alone.
    Analyse("La porte est ouverte.");
    ASSERT_EQ(NbJetons(), 5);
    EXPECT_TRUE(Passe(1, &MotAAutreLectureNom45NonRare));
    EXPECT_FALSE(Passe(3, &MotAAutreLectureNom45NonRare));
    for (Mot* m : Lectures(1))
        for (Mot* autre : Lectures(1))
            if (m != autre) {
                EXPECT_FALSE(AutreLectureMemeSourceEtCategorie(autre, m));
            }
}

// The verb reading of «crois» has the mood mask 9 (indicative and
// imperative: the lexicon gives no subjunctive for this form), so bit 1
// without being 1: conjugated, not of the participle mode, no passé
// simple; a comma before «elle», none before «Je»; the final point is
// punctuation other than a comma, the comma is not, and a word follows it.
TEST_F(MembresMotsReel, MasksNeighboursAndPunctuationOfJeCroisQueTuDors)
{
    InstallePredicatsLexicauxGrammaire();
    Analyse("Je crois que tu dors, elle lit.");
    ASSERT_EQ(NbJetons(), 9);
    int crois = 0;
    for (Mot* m : Lectures(1)) {
        if (!m->EstRetenu() || m->DonneCategorie() != 151) continue;
        ++crois;
        EXPECT_EQ(m->DonneModes(), 9);
        EXPECT_TRUE(MotEstVerbeNonInfinitif(m));
        EXPECT_TRUE(MotEstFormeConjuguee3OuSingulier(m));
        EXPECT_FALSE(MotEstVerbeParticipeMode(m));
        EXPECT_FALSE(MotEstFormeConjugueePasseSimple3Singulier(m));
    }
    EXPECT_GE(crois, 1);
    EXPECT_TRUE(Passe(6, &MotPrecedeDeVirguleParentheseOuTiret));
    EXPECT_TRUE(Passe(6, &MotEnDebutOuApresVirgule));
    EXPECT_FALSE(Passe(0, &MotPrecedeDeVirguleParentheseOuTiret));
    EXPECT_FALSE(Passe(2, &MotPrecedeDeVirguleParentheseOuTiret));
    EXPECT_TRUE(Passe(8, &MotEstPonctuationHorsVirgule));
    EXPECT_FALSE(Passe(5, &MotEstPonctuationHorsVirgule));
    EXPECT_FALSE(Passe(5, &MotEstVirguleSansMotSuivant));
    EXPECT_TRUE(Passe(5, &MotEstVirguleOuSigneFermant));
}

// A number of the sentence gets the measure bit from its category on: the
// bit that Mot::MetsCategorie computes and the memoised member agree.
TEST_F(MembresMotsReel, NumbersAreMeasureWords)
{
    InstallePredicatsLexicauxGrammaire();
    Analyse("Il a 12 ans.");
    int nombres = 0;
    for (Mot* m : Lectures(2)) {
        if (!m->EstRetenu() || m->DonneCategorie() != 71) continue;
        ++nombres;
        EXPECT_TRUE(m->ACalculFait(32));
        EXPECT_TRUE(m->AIndicateursOctet(32));
        EXPECT_TRUE(MotEstDeMesure(m));
    }
    EXPECT_GE(nombres, 1);
    for (Mot* m : Lectures(0))
        if (m->EstRetenu()) {
            EXPECT_FALSE(MotEstDeMesure(m));
        }
}

// "3" of "Il a 3 chats." is a number: alone it stands in a chain, but no
// reading of "a" (its spelling proposals included) carries a chain on to
// it.
TEST_F(MembresMotsReel, AChainOfNumbersOnRealSentences)
{
    InstallePredicatsLexicauxGrammaire();
    Analyse("Il a 3 chats.");
    ASSERT_EQ(NbJetons(), 5);
    int nombres = 0;
    for (Mot* m : Lectures(2)) {
        if (!m->EstRetenu() || m->DonneCategorie() != 71) continue;
        ++nombres;
        EXPECT_TRUE(MotEstDeterminantOuNumeralEnChaine(m, false));
        EXPECT_FALSE(MotEstDeterminantOuNumeralEnChaine(m, true));
    }
    EXPECT_GE(nombres, 1);
    for (Mot* m : Lectures(1))
        if (m->EstRetenu()) {
            EXPECT_FALSE(MotPrecedentDeChaineDeterminant(m)) << m->DonneForme() << " " << m->DonneCategorie();
        }
}

// "Il" starts the sentence and the comma cuts it before "elle"; "Il" does
// not cut it before "dort".
TEST_F(MembresMotsReel, SentenceStartsAndCutsOfIlDortElleLit)
{
    InstallePredicatsLexicauxGrammaire();
    Analyse("Il dort, elle lit.");
    ASSERT_EQ(NbJetons(), 6);
    EXPECT_TRUE(Passe(0, &MotEnDebutOuPrecedeDeCoupure));
    EXPECT_TRUE(Passe(3, &MotEnDebutOuPrecedeDeCoupure));
    EXPECT_FALSE(Passe(1, &MotEnDebutOuPrecedeDeCoupure));
}

}  // namespace

// Known lexemes that the compiled lexicon gives, through the lexeme tests:
// "moi" 233, "nous" 249, "je" 202 and "tu" 79 (without mark 4), "ne" 242,
// "sais" of savoir (320), "si" of 326, "peux" of pouvoir (285), whose form
// is not "puis".
TEST_F(MembresMotsReel, KnownLexemeTestsOfARealSentence)
{
    Analyse("Je ne sais pas si tu peux venir avec moi, puis avec nous.");
    ASSERT_EQ(NbJetons(), 15);
    EXPECT_TRUE(Passe(0, &MotEstLexie202_79_200Ou212SansMarque4));
    EXPECT_TRUE(Passe(5, &MotEstLexie202_79_200Ou212SansMarque4));
    EXPECT_TRUE(Passe(1, &MotEstFormeConjugueeOuLexie242));
    EXPECT_TRUE(Passe(2, &MotEstLexie395_361Ou320));
    EXPECT_TRUE(Passe(4, &MotEstLexie108_468_277Ou326));
    EXPECT_FALSE(Passe(6, &MotEstLexie285FormePuis));
    // "moi" alone is 233 or 340, "nous" alone 249 or 365.
    for (int j = 0; j < NbJetons(); ++j) {
        EXPECT_EQ(Passe(j, &MotEstLexie233Ou340), j == 9) << j;
        EXPECT_EQ(Passe(j, &MotEstLexie249Ou365), j == 13) << j;
    }
}

// "sûr" (336) is masculine singular of reading kind 0: the test that leaves
// the kinds 1 to 4 out passes it, the one that asks for them does not.
TEST_F(MembresMotsReel, ReadingKindOfSur)
{
    Analyse("Il est s\x9Er.");
    ASSERT_EQ(NbJetons(), 4);
    EXPECT_TRUE(Passe(2, &MotEstLexie336HorsSorteMasculinSingulier));
    EXPECT_FALSE(Passe(2, &MotEstLexie1097Ou336SorteMasculinSingulier));
    EXPECT_TRUE(Passe(0, &MotEstLexie202_79_200Ou212SansMarque4));
    EXPECT_TRUE(Passe(1, &MotEstLexie110Ou185VerbeOuAuxiliaire));
}
