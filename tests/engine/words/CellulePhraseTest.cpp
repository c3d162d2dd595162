/*
 * Checks the sentence cell CellulePhrase from its cutting into tokens through mark pairing, edits,
 * stored results and links between cells to the threads that wait for its analysis. The tests
 * build a cell with NouvelleCellule, or cut one out of a Bloc whose marks were paired over the
 * whole text, and call DecoupeEnJetons before they read any token. Two small classes stand in for
 * a result and an antecedent and count their own destruction, which shows who owns them. The last
 * tests touch process-wide state (the stop flag, the hook called before a wait, the settings
 * instance) and put it back so that later tests start from the same ground.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <future>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/IAntecedentCellule.h"
#include "engine/words/IResultatPhrase.h"
#include "settings/PrefsEnMemoire.h"

namespace {

// The previous cell comes last here but third in the constructor, so that most calls can leave it
// out. The text travels as a C string: a zero byte inside `texte` would end it for the
// constructor, which gets no length.
std::unique_ptr<CellulePhrase> NouvelleCellule(const std::string& texte, std::int32_t debut = 0,
                                               std::int16_t espaces = 0, std::int16_t sauts = 0, bool autre = false,
                                               const CellulePhrase* precedente = nullptr)
{
    return std::make_unique<CellulePhrase>(texte.c_str(), debut, precedente, espaces, sauts, autre, nullptr);
}

// Reads the token through its place in the copy (debutCopie, longueurCopie), not in the sentence.
// The two differ as soon as bytes are dropped: "fen\x1fetre" is eight bytes in the sentence and
// the seven of "fenetre" in the copy.
std::string TexteJeton(const CellulePhrase& c, int i)
{
    const JetonPhrase& j = c.mesJetons[i];
    return std::string(c.monTexteJetons + j.debutCopie, static_cast<std::size_t>(j.longueurCopie));
}

std::vector<std::string> Jetons(const CellulePhrase& c)
{
    std::vector<std::string> v;
    for (int i = 0; i < c.monNbJetons; ++i) v.push_back(TexteJeton(c, i));
    return v;
}

// The cell of [debut, debut + longueur) of a block, tokenised with the block's
// pairing records.
struct Bloc {
    // The marks are paired once over the whole text, before any cell exists, so that a mark in one
    // sentence can have its partner in another.
    explicit Bloc(const std::string& t) : texte(t), tas(4096, 4096)
    {
        AppaireMarquesTexte(&marques, &tas, texte.data(), static_cast<std::int32_t>(texte.size()), 0);
    }
    // `debut` is also handed to the cell as its own start: the records hold for the whole block,
    // and the cell needs its place in it to find its marks. `debut` must not exceed the size of
    // the text, or substr throws; a length that runs past the end is cut short.
    std::unique_ptr<CellulePhrase> Phrase(std::int32_t debut, std::int32_t longueur)
    {
        auto c =
            NouvelleCellule(texte.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur)), debut);
        c->DecoupeEnJetons(&marques);
        return c;
    }
    std::string texte;
    Tas tas;
    // Declared after the heap and therefore destroyed before it: the pairing was given both
    // together.
    Liste marques;
};

// The occurrences of `mot` up to the start of token j, by a comparison of
// the whole word at every place, with the word frontiers of the count (a
// hyphen may start a word, an apostrophe end one); none for a token out of
// the sentence.
int CompteEnChaquePlace(const CellulePhrase& c, const std::string& mot, int j)
{
    // An index out of range must give 0 and not an error, because the callers deliberately try -1
    // and monNbJetons.
    if (j < 0 || j >= c.monNbJetons) return 0;
    const auto n = static_cast<std::int32_t>(mot.size());
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // take for bytes above 127.
    const auto alnum = [](char x) { return std::isalnum(static_cast<unsigned char>(x)) != 0; };
    int compte = 0;
    // The bound is inclusive, so an occurrence that starts exactly at token j counts. In "le lent
    // le-le, le", token 2 starts at 8: the places 0 and 8 match, and the "le" of "lent" at 3 is
    // refused for the letter after it, hence 2.
    for (std::int32_t p = 0; p <= c.mesJetons[j].debut && p + n <= c.maLongueur; ++p) {
        if (std::memcmp(c.monTexte + p, mot.c_str(), static_cast<std::size_t>(n)) != 0) continue;
        const bool debutOk = p == 0 || !alnum(c.monTexte[p - 1]) || mot[0] == '-';
        // The test on the length comes first so that the byte after the word is read only inside
        // the sentence. `mot` must not be empty, since its last byte is read at n - 1.
        const bool finOk = p + n >= c.maLongueur || !alnum(c.monTexte[p + n]) || mot[n - 1] == '\'';
        if (debutOk && finOk) ++compte;
    }
    return compte;
}

}  // namespace

TEST(CellulePhrase, DecoupeEnJetons)
{
    struct Cas {
        std::string texte;
        std::vector<std::string> jetons;
        std::string texteJetons;
    };
    // Each row gives the text, its tokens and the token copy. In the copy a run of blanks or a CR
    // LF shrinks to one space, what lies between \x13 and \x15 goes away, \x1e turns into a hyphen
    // and \x1f vanishes without splitting the word. Some literals are split because a hex escape
    // takes every hex digit after it: "\x15b" would be a single escape.
    const Cas cas[] = {
        {"  l'homme", {"l", "'", "homme"}, "l'homme"},
        {std::string("a\x13xyz\x15") + "b", {"a", "b"}, "ab"},
        {"mot  suite", {"mot", "suite"}, "mot suite"},
        {"a\r\nb", {"a", "b"}, "a b"},
        {"Il a 1234 ans.", {"Il", "a", "1234", "ans", "."}, "Il a 1234 ans."},
        {std::string("porte\x1e") + "fen\x1f" + "etre", {"porte", "-", "fenetre"}, "porte-fenetre"},
        {"Déjà là"_mr, {"Déjà"_mr, "là"_mr}, "Déjà là"_mr},
        {"\x07\x07 x", {"x"}, "x"},
        {"\x1e"
         "a \x1e b",
         {"a", "-", "b"},
         "a - b"},
        {"", {}, ""},
    };
    for (const Cas& c : cas) {
        auto cellule = NouvelleCellule(c.texte);
        // Without pairing records the cut must still succeed; the marks then simply have no block
        // to look into.
        cellule->DecoupeEnJetons(nullptr);
        EXPECT_EQ(Jetons(*cellule), c.jetons) << c.texte;
        EXPECT_EQ(std::string(cellule->monTexteJetons), c.texteJetons) << c.texte;
        // The cut clears the flag that an edit of the text sets again, see Editions.
        EXPECT_FALSE(cellule->estADecouper);
        for (int i = 0; i < cellule->monNbJetons; ++i) EXPECT_EQ(cellule->mesJetons[i].DonneSorte(), 4);
    }
}

TEST(CellulePhrase, EspacementDesJetons)
{
    // The hidden run leaves no space between "a" and "b", so the only trace of it is the "followed
    // by something else" flag on the first token.
    auto hidden = NouvelleCellule(std::string("a\x13xyz\x15") + "b");
    hidden->DecoupeEnJetons(nullptr);
    EXPECT_TRUE(hidden->mesJetons[0].EstSuiviAutre());
    EXPECT_FALSE(hidden->mesJetons[1].EstSuiviAutre());

    auto deux = NouvelleCellule("mot  suite");
    deux->DecoupeEnJetons(nullptr);
    // Reads the record as raw bytes, which ties the test to the layout of JetonPhrase: moving a
    // field breaks it even if the named members still give the right values.
    const auto* octets = reinterpret_cast<const unsigned char*>(&deux->mesJetons[0]);
    EXPECT_EQ(octets[9], 2);  // the spaces-after byte of the record
    EXPECT_EQ(deux->mesJetons[0].DonneSorteEspace(), 0);

    // CR LF counts as one space and one line break, not as two characters of spacing.
    auto crlf = NouvelleCellule("a\r\nb");
    crlf->DecoupeEnJetons(nullptr);
    EXPECT_EQ(crlf->mesJetons[0].espacesApres, 1);
    EXPECT_TRUE(crlf->mesJetons[0].EstSuiviSaut());

    // The byte 0xCA is the non-breaking space of Mac Roman and gives kind 1. After "b" an ordinary
    // space comes before \x05, and the kind is 0; \x05 alone, in the next case, gives 2.
    auto insecable = NouvelleCellule(
        "a\xca"
        "b \x05"
        "c");
    insecable->DecoupeEnJetons(nullptr);
    EXPECT_EQ(insecable->mesJetons[0].DonneSorteEspace(), 1);
    EXPECT_EQ(insecable->mesJetons[1].DonneSorteEspace(), 0);

    auto fine = NouvelleCellule(
        "a\x05"
        "b");
    fine->DecoupeEnJetons(nullptr);
    EXPECT_EQ(fine->mesJetons[0].DonneSorteEspace(), 2);

    // The last token takes what follows the sentence.
    auto fin = NouvelleCellule("Il vient.", 100, 2, 1, true);
    fin->DecoupeEnJetons(nullptr);
    const JetonPhrase& dernier = fin->mesJetons[fin->monNbJetons - 1];
    EXPECT_EQ(dernier.espacesApres, 2);
    EXPECT_TRUE(dernier.EstSuiviSaut());
    EXPECT_TRUE(dernier.EstSuiviAutre());
}

TEST(CellulePhrase, DecalagesEtPositions)
{
    // The tokens lie at 0 to 2, 4 to 9 and 9 to 10 in the sentence; the double space makes places
    // in the sentence and in the copy differ from the second token on.
    auto c = NouvelleCellule("Il  vient.", 100, 2);
    c->DecoupeEnJetons(nullptr);
    ASSERT_EQ(c->monNbJetons, 3);
    // The offset is the one of the token's end; with the flag, the spaces after it are added: 2 +
    // 2 = 4 for "Il".
    EXPECT_EQ(c->DonneDecalageJeton(0, false), 2);
    EXPECT_EQ(c->DonneDecalageJeton(0, true), 4);
    EXPECT_EQ(c->DonneDecalageJeton(2, false), 10);
    EXPECT_EQ(c->DonneDecalageJeton(2, true), 12);  // adds mesEspacesApres
    // In the copy the two spaces are one, so the same question gives 2 + 1 = 3.
    EXPECT_EQ(c->DonneDecalageJetonCopie(0, true), 3);
    // The 2 spaces after the sentence are not part of the copy, so the flag adds nothing after the
    // last token.
    EXPECT_EQ(c->DonneDecalageJetonCopie(2, true), c->maLongueurJetons);
    EXPECT_EQ(c->DonneDecalageJeton(3, true), -1);
    EXPECT_EQ(c->DonneDecalageJeton(-1, false), -1);

    struct Cas {
        std::int32_t position;
        int jeton;
    };
    // Positions are those of the block, and the cell starts at 100. The blanks at 102 and 103
    // belong to the token before them; 110 is the first place after the text and gives -1,
    // although two spaces are said to follow.
    for (const Cas& k :
         {Cas{99, -1}, Cas{100, 0}, Cas{102, 0}, Cas{103, 0}, Cas{104, 1}, Cas{109, 2}, Cas{110, -1}, Cas{-5, -1}}) {
        EXPECT_EQ(c->DonneJetonAPosition(k.position), k.jeton) << k.position;
    }
    // A sentence of blanks has no token, so even a position inside its text has none to give.
    auto vide = NouvelleCellule("   ");
    vide->DecoupeEnJetons(nullptr);
    EXPECT_EQ(vide->monNbJetons, 0);
    EXPECT_EQ(vide->DonneJetonAPosition(0), -1);
}

TEST(CellulePhrase, CopiesEntreJetons)
{
    auto c = NouvelleCellule("Il  est\x07ici.");
    c->DecoupeEnJetons(nullptr);
    ASSERT_EQ(c->monNbJetons, 4);
    // The caller owns the returned array, so it is freed here with delete[]; this holds for the
    // empty results too, which must be real arrays and not literals.
    const auto copie = [](char* p) {
        std::string s(p);
        delete[] p;
        return s;
    };
    // The second index is excluded, and the text stops at the end of token 1: the \x07 before
    // "ici" is left out, whereas it appears in the next copy because it lies between two copied
    // tokens.
    EXPECT_EQ(copie(c->CopieTexteEntreJetons(0, 2)), "Il  est");
    EXPECT_EQ(copie(c->CopieTexteEntreJetons(1, 4)), "est\x07ici.");
    EXPECT_EQ(copie(c->CopieTexteEntreJetons(2, 2)), "");
    // A reversed range is read as an empty one.
    EXPECT_EQ(copie(c->CopieTexteEntreJetons(3, 1)), "");
    // The copy of the tokens accepts indexes out of range: -1 is taken as the first token, and a
    // start past the last one gives an empty text.
    EXPECT_EQ(copie(c->CopieTexteJetonsEntreJetons(-1, 2)), "Il est");
    // The \x07 was dropped from the copy without leaving a space, so the two words touch.
    EXPECT_EQ(copie(c->CopieTexteJetonsEntreJetons(1, 3)), "estici");
    EXPECT_EQ(copie(c->CopieTexteJetonsEntreJetons(4, 9)), "");
}

TEST(CellulePhrase, CompteOccurrences)
{
    auto c = NouvelleCellule("le lent le-le, le");
    c->DecoupeEnJetons(nullptr);
    // Tokens: le lent le - le , le
    ASSERT_EQ(c->monNbJetons, 7);
    // The occurrence at the token itself counts, so token 0 already gives 1.
    EXPECT_EQ(c->CompteOccurrences("le", 0), 1);
    EXPECT_EQ(c->CompteOccurrences("le", 2), 2);
    // The starts are 0, 8, 11 and 15. The one at 11 counts because the hyphen before it is not
    // alphanumeric.
    EXPECT_EQ(c->CompteOccurrences("le", 6), 4);
    // A word that begins with a hyphen may follow a letter: "-le" at 10 comes right after an "e".
    EXPECT_EQ(c->CompteOccurrences("-le", 6), 1);
    EXPECT_EQ(c->CompteOccurrences("", 6), 0);
    EXPECT_EQ(c->CompteOccurrences(nullptr, 6), 0);
    EXPECT_EQ(c->CompteOccurrences("le", 7), 0);
}

TEST(CellulePhrase, CompteOccurrencesCommeLaComparaisonEnChaquePlace)
{
    // Random texts of a few letters, hyphens, apostrophes and spaces, and
    // random words: the count is the one of a comparison of the whole word
    // at every place up to the token's start, with the same word frontiers.
    std::mt19937 alea(73);
    // The space is listed twice to be drawn twice as often, which gives more word frontiers; 'L'
    // is there to show that case matters in the count.
    const char lettres[] = {'l', 'e', 'a', '-', '\'', ' ', ' ', ',', 'L'};
    int trouves = 0;
    for (int k = 0; k < 300; ++k) {
        std::string texte;
        const int longueur = 1 + static_cast<int>(alea() % 40);
        for (int i = 0; i < longueur; ++i) texte += lettres[alea() % std::size(lettres)];
        auto c = NouvelleCellule(texte);
        c->DecoupeEnJetons(nullptr);
        for (int m = 0; m < 20; ++m) {
            std::string mot;
            const int n = 1 + static_cast<int>(alea() % 3);
            for (int i = 0; i < n; ++i) mot += lettres[alea() % std::size(lettres)];
            // Goes one step out of range on both sides, where both counts must be 0.
            for (int j = -1; j <= c->monNbJetons; ++j) {
                const int attendu = CompteEnChaquePlace(*c, mot, j);
                ASSERT_EQ(c->CompteOccurrences(mot.c_str(), j), attendu) << "«" << texte << "» «" << mot << "» " << j;
                trouves += attendu;
            }
        }
    }
    // Two counts that are 0 everywhere would also agree; the total proves that the random words
    // were really found.
    EXPECT_GT(trouves, 1000);
}

TEST(CellulePhrase, CompteOccurrencesDansUnePhraseLongue)
{
    // Sentences of a few hundred bytes, as the antecedent census reads them
    // (the first byte of the word is searched for over the whole run of
    // places): the same count as a comparison at every place.
    std::mt19937 alea(1031);
    const char lettres[] = {'l', 'e', 's', 'a', 'u', '-', '\'', ' ', ' ', ' ', ',', 'L', '.'};
    int trouves = 0;
    for (int k = 0; k < 40; ++k) {
        std::string texte;
        const int longueur = 150 + static_cast<int>(alea() % 300);
        for (int i = 0; i < longueur; ++i) texte += lettres[alea() % std::size(lettres)];
        auto c = NouvelleCellule(texte);
        c->DecoupeEnJetons(nullptr);
        for (int m = 0; m < 20; ++m) {
            std::string mot;
            const int n = 1 + static_cast<int>(alea() % 4);
            for (int i = 0; i < n; ++i) mot += lettres[alea() % std::size(lettres)];
            // Three tokens are enough here: start, middle and end vary the length of the run
            // searched. In a sentence without tokens the last index would be -1 and is skipped.
            for (int j : {0, c->monNbJetons / 2, c->monNbJetons - 1}) {
                if (j < 0) continue;
                const int attendu = CompteEnChaquePlace(*c, mot, j);
                ASSERT_EQ(c->CompteOccurrences(mot.c_str(), j), attendu) << "«" << texte << "» «" << mot << "» " << j;
                trouves += attendu;
            }
        }
    }
    EXPECT_GT(trouves, 500);
}

TEST(CellulePhrase, CaracteresControleEtPonctuation)
{
    // Seven bytes from position 50: \x07 is at 52, \x1d at 55 and the end at 57.
    auto c = NouvelleCellule(
        "ab\x07"
        "cd\x1d"
        "e",
        50, 0, 0, true);
    // The end of the range is excluded: 53 takes in the \x07 at 52, and 52 just misses it.
    EXPECT_TRUE(c->ContientCaractereControle(50, 53));
    EXPECT_FALSE(c->ContientCaractereControle(50, 52));
    EXPECT_FALSE(c->ContientCaractereControle(53, 56));  // byte 29 does not count
    EXPECT_TRUE(c->ContientCaractereControle(56, 60));   // past the end, other material follows
    EXPECT_TRUE(
        ContientCaractereControle("a\x11"
                                  "b",
                                  3));
    EXPECT_FALSE(ContientCaractereControle("a b", 3));
    EXPECT_FALSE(ContientCaractereControle(nullptr, 3));

    struct Cas {
        const char* texte;
        std::int16_t sauts;
        bool attendu;
    };
    // A line break must follow for the answer to be true: the same "Titre" without one gives
    // false. A closing parenthesis does not count as final punctuation, while a colon does, even
    // after a space.
    for (const Cas& k : {Cas{"Titre", 1, true}, Cas{"Titre", 0, false}, Cas{"Fin.", 1, false}, Cas{"Fin :", 1, false},
                         Cas{"(voir)", 1, true}}) {
        EXPECT_EQ(NouvelleCellule(k.texte, 0, 0, k.sauts)->FinitSansPonctuation(), k.attendu) << k.texte;
    }
}

TEST(CellulePhrase, FinPhrasePrecedente)
{
    struct Cas {
        const char* precedente;
        std::int16_t sauts;
        const char* texte;
        int sorte;
        bool debutLigne;
    };
    // The kind depends on three things: the end of the previous sentence, the line breaks after it
    // and the end of the sentence itself. "Un;" before "deux." gives 1, but 3 once a line break
    // lies between; "Un:" gives 3 before "deux;" and 0 before "deux.". The start-of-line flag
    // follows the line breaks alone.
    const Cas cas[] = {
        {"Un;", 0, "deux.", 1, false}, {"Un;", 1, "deux.", 3, true},   {"Un:", 0, "deux;", 3, false},
        {"Un:", 0, "deux.", 0, false}, {"Un ?", 0, "Deux.", 2, false}, {"Un.", 2, "Deux.", 0, true},
    };
    for (const Cas& k : cas) {
        auto p = NouvelleCellule(k.precedente, 0, 1, k.sauts);
        auto c = NouvelleCellule(k.texte, 10, 0, 0, false, p.get());
        EXPECT_EQ(c->maSorteFinPrecedente, k.sorte) << k.precedente;
        EXPECT_EQ(c->estDebutDeLigne, k.debutLigne) << k.precedente;
    }
    // Without a previous cell the sentence counts as the start of a line.
    auto seule = NouvelleCellule("Seule.");
    EXPECT_EQ(seule->maSorteFinPrecedente, 0);
    EXPECT_TRUE(seule->estDebutDeLigne);
    auto p = NouvelleCellule("Un;", 0, 1, 0);
    // Returns whether something changed: the first call moves the cell from its initial state to
    // what the semicolon gives, the second finds it there already.
    EXPECT_TRUE(seule->NoteFinPhrasePrecedente(p.get()));
    EXPECT_FALSE(seule->NoteFinPhrasePrecedente(p.get()));
}

TEST(CellulePhrase, MarquesDansLaPhrase)
{
    Bloc b("Il dit « oui » (et non)."_mr);
    auto c = b.Phrase(0, static_cast<std::int32_t>(b.texte.size()));
    const auto texte = Jetons(*c);
    // The tokens are Il, dit, «, oui, », (, et, non, ) and the period, numbered from 0; the
    // indexes below rely on this order.
    ASSERT_EQ(texte.size(), 10u);
    // « oui »
    const JetonPhrase& ouvrant = c->mesJetons[2];
    const JetonPhrase& fermant = c->mesJetons[4];
    EXPECT_EQ(ouvrant.DonneEtatPaire(), JetonPhrase::kPartenaireIci);
    EXPECT_EQ(ouvrant.DonnePartenaire(), 4);
    EXPECT_EQ(ouvrant.DonneRole(), JetonPhrase::kRoleOuvrant);
    EXPECT_EQ(ouvrant.DonneImbrication(), 1);
    EXPECT_EQ(fermant.DonnePartenaire(), 2);
    EXPECT_EQ(fermant.DonneRole(), JetonPhrase::kRoleFermant);
    EXPECT_TRUE(c->mesJetons[3].EstEntreGuillemets());
    // The quotation mark itself counts as being inside the quotation.
    EXPECT_TRUE(ouvrant.EstEntreGuillemets());
    EXPECT_FALSE(c->mesJetons[1].EstEntreGuillemets());
    EXPECT_FALSE(c->mesJetons[6].EstEntreGuillemets());
    // ( ... )
    int partenaire = 0;
    EXPECT_TRUE(c->DonnePartenaire(5, partenaire));
    EXPECT_EQ(partenaire, 8);
    // A token without a partner and an index out of range both give false, so the caller must look
    // at the return value before using `partenaire`.
    EXPECT_FALSE(c->DonnePartenaire(0, partenaire));
    EXPECT_FALSE(c->DonnePartenaire(99, partenaire));
    // Both ends are included. From 1 to 9 the two pairs are whole; stopping at 7 leaves the
    // parenthesis of token 5 open; from 5 to 8 holds only because 8, its partner, belongs to the
    // range.
    EXPECT_TRUE(c->EstSansMarqueOuverteEntre(1, 9));
    EXPECT_FALSE(c->EstSansMarqueOuverteEntre(1, 7));
    EXPECT_TRUE(c->EstSansMarqueOuverteEntre(5, 8));
}

TEST(CellulePhrase, ParentheseFermeeDansLaPhraseSuivante)
{
    Bloc b("Il (vient. Oui) part.");
    // The first cell covers the bytes 0 to 9 and the second 11 to 20; the space at 10 belongs to
    // neither.
    auto premiere = b.Phrase(0, 10);
    auto seconde = b.Phrase(11, 10);
    ASSERT_EQ(Jetons(*premiere)[1], "(");
    EXPECT_EQ(premiere->mesJetons[1].DonneEtatPaire(), JetonPhrase::kPartenaireApres);
    int partenaire = 0;
    EXPECT_TRUE(premiere->DonnePartenaire(1, partenaire));
    // A partner in a later sentence is given as the index just past the last token, and one in an
    // earlier sentence as -1, so that comparisons of indexes still put it on the right side.
    EXPECT_EQ(partenaire, premiere->monNbJetons);
    ASSERT_EQ(Jetons(*seconde)[1], ")");
    EXPECT_EQ(seconde->mesJetons[1].DonneEtatPaire(), JetonPhrase::kPartenaireAvant);
    EXPECT_TRUE(seconde->DonnePartenaire(1, partenaire));
    EXPECT_EQ(partenaire, -1);
    // The range covers the whole sentence, and the parenthesis is still open because it closes in
    // the next one.
    EXPECT_FALSE(premiere->EstSansMarqueOuverteEntre(0, 3));
}

TEST(CellulePhrase, TiretsDeuxPointsEtBarres)
{
    auto c = NouvelleCellule("Il est \xd1 dit-on \xd1 parti : voir http://x.fr, 10:30 et a / b.");
    // No records are given here, so the pairing of the dashes comes from the cell itself, by
    // looking at its own tokens.
    c->DecoupeEnJetons(nullptr);
    const auto t = Jetons(*c);
    // Returns the first token equal to `s` from `apres` on, or -1. The two ASSERTs below stop the
    // test before a -1 for a dash is used as an index.
    const auto index = [&](const std::string& s, int apres = 0) {
        for (int i = apres; i < static_cast<int>(t.size()); ++i)
            if (t[static_cast<std::size_t>(i)] == s) return i;
        return -1;
    };
    const int tiret1 = index("\xd1");
    const int tiret2 = index("\xd1", tiret1 + 1);
    ASSERT_GE(tiret1, 0);
    ASSERT_GT(tiret2, tiret1);
    EXPECT_EQ(c->mesJetons[tiret1].DonneEtatPaire(), JetonPhrase::kPartenaireIci);
    EXPECT_EQ(c->mesJetons[tiret1].DonnePartenaire(), tiret2);
    EXPECT_EQ(c->mesJetons[tiret1].DonneRole(), JetonPhrase::kRoleOuvrant);
    EXPECT_EQ(c->mesJetons[tiret2].DonnePartenaire(), tiret1);
    EXPECT_EQ(c->mesJetons[tiret2].DonneRole(), JetonPhrase::kRoleFermant);
    // The hyphen of dit-on is no dash.
    const int trait = index("-");
    EXPECT_EQ(c->mesJetons[trait].DonneImbrication(), 0);
    // The first colon is the one after "parti", the only one used as punctuation; those of the
    // address and of the time 10:30 must stay at 0.
    EXPECT_EQ(c->mesJetons[index(":")].DonneImbrication(), 1);
    EXPECT_EQ(c->mesJetons[index(":", index("http"))].DonneImbrication(), 0);
    EXPECT_EQ(c->mesJetons[index(":", index("10"))].DonneImbrication(), 0);
    EXPECT_EQ(c->mesJetons[index("/", index("a"))].DonneImbrication(), 1);
    EXPECT_EQ(c->mesJetons[index("/")].DonneImbrication(), 0);  // in the address
}

TEST(CellulePhrase, PartenaireAuDelaDe2047ResteNonApparie)
{
    // One parenthesis, 2100 words and one parenthesis make 2102 tokens, so the partner would be
    // token 2101, past the limit of 2047. The closing mark loses its partner but keeps its role.
    std::string texte = "( ";
    for (int i = 0; i < 2100; ++i) texte += "a ";
    texte += ")";
    Bloc b(texte);
    auto c = b.Phrase(0, static_cast<std::int32_t>(texte.size()));
    ASSERT_EQ(c->monNbJetons, 2102);
    EXPECT_EQ(c->mesJetons[0].DonneEtatPaire(), JetonPhrase::kNonApparie);
    EXPECT_EQ(c->mesJetons[2101].DonneEtatPaire(), JetonPhrase::kNonApparie);
    EXPECT_EQ(c->mesJetons[2101].DonneRole(), JetonPhrase::kRoleFermant);

    // At the limit the pair holds.
    std::string juste = "( ";
    // 2046 words put the closing parenthesis at 2047 exactly. The opening one is token 0 in both
    // texts, so the index of the partner and its distance are the same number here.
    for (int i = 0; i < 2046; ++i) juste += "a ";
    juste += ")";
    Bloc b2(juste);
    auto c2 = b2.Phrase(0, static_cast<std::int32_t>(juste.size()));
    ASSERT_EQ(c2->monNbJetons, 2048);
    EXPECT_EQ(c2->mesJetons[0].DonneEtatPaire(), JetonPhrase::kPartenaireIci);
    EXPECT_EQ(c2->mesJetons[0].DonnePartenaire(), 2047);
    EXPECT_EQ(c2->mesJetons[2047].DonnePartenaire(), 0);
}

TEST(CellulePhrase, AppliqueMarquesDitCeQuiChange)
{
    Bloc b("Il (vient).");
    auto c = b.Phrase(0, static_cast<std::int32_t>(b.texte.size()));
    // The cut has already applied these records, so nothing changes. Dropping them with null
    // unpairs the parentheses, and applying them again pairs them anew: both report a change.
    EXPECT_FALSE(c->AppliqueMarques(&b.marques));
    EXPECT_TRUE(c->AppliqueMarques(nullptr));
    EXPECT_TRUE(c->AppliqueMarques(&b.marques));
}

TEST(CellulePhrase, LongueurBornee)
{
    const std::string maximum(CellulePhrase::kLongueurMax, 'a');
    const std::string trop(CellulePhrase::kLongueurMax + 1, 'a');
    EXPECT_NO_THROW(NouvelleCellule(maximum));
    EXPECT_THROW(NouvelleCellule(trop), std::length_error);
    EXPECT_THROW(CellulePhrase(nullptr, 0, nullptr, 0, 0, false, nullptr), std::invalid_argument);

    auto c = NouvelleCellule("court");
    // A refused text must leave the cell as it was, text and length, so the check has to come
    // before any write.
    EXPECT_THROW(c->RemplaceTexte(trop.c_str()), std::length_error);
    EXPECT_STREQ(c->monTexte, "court");
    EXPECT_EQ(c->maLongueur, 5);
    EXPECT_THROW(c->RemplaceTexte(nullptr), std::invalid_argument);
    // The inserted text alone is within the limit, but 5 + (kLongueurMax - 3) is 2 over it: the
    // check must bear on the resulting length.
    const std::string presque(CellulePhrase::kLongueurMax - 3, 'b');
    EXPECT_THROW(c->RemplaceIntervalle(5, 0, presque.c_str(), static_cast<std::int32_t>(presque.size()), false),
                 std::length_error);
    EXPECT_STREQ(c->monTexte, "court");
    EXPECT_TRUE(c->RemplaceTexte(maximum.c_str()));
    EXPECT_EQ(c->maLongueur, CellulePhrase::kLongueurMax);
    EXPECT_GE(c->maCapacite, c->maLongueur);
}

TEST(CellulePhrase, Editions)
{
    auto c = NouvelleCellule("Il vient.");
    c->DecoupeEnJetons(nullptr);
    // Putting the same text back is no change, and the tokens stay valid; this spares a new cut.
    EXPECT_FALSE(c->RemplaceTexte("Il vient."));
    EXPECT_FALSE(c->estADecouper);
    EXPECT_TRUE(c->RemplaceTexte("Il part."));
    EXPECT_TRUE(c->estADecouper);
    // "Il part." has 8 bytes, and 20 more are kept in reserve.
    EXPECT_EQ(c->maCapacite, 8 + 20);

    auto d = NouvelleCellule("Il vient.");
    d->DecoupeEnJetons(nullptr);
    // Replaces "vient" (5 bytes from 3) with 7 bytes. The tokens after the interval shift by 7 - 5
    // = 2, the period from 8 to 10, while the edited token keeps its start.
    d->RemplaceIntervalle(3, 5, "revient", 7, false);
    EXPECT_STREQ(d->monTexte, "Il revient.");
    EXPECT_EQ(d->maLongueur, 11);
    EXPECT_EQ(d->mesJetons[2].debut, 10);  // the period moved by the difference
    EXPECT_EQ(d->mesJetons[1].debut, 3);
    EXPECT_GE(d->maCapacite, d->maLongueur);
    // 10 + 5 goes past the 11 bytes of the text. As with the lengths, the refusal leaves the text
    // untouched.
    EXPECT_THROW(d->RemplaceIntervalle(10, 5, "x", 1, false), std::out_of_range);
    EXPECT_THROW(d->RemplaceIntervalle(-1, 0, "x", 1, false), std::out_of_range);
    EXPECT_THROW(d->RemplaceIntervalle(0, 0, nullptr, 1, false), std::invalid_argument);
    EXPECT_STREQ(d->monTexte, "Il revient.");

    // At the end, with the flag, trailing blanks become spaces after.
    d->RemplaceIntervalle(11, 0, "!  ", 3, true);
    EXPECT_STREQ(d->monTexte, "Il revient.!");
    EXPECT_EQ(d->mesEspacesApres, 2);
}

namespace {

// A result whose only detection is code 42. It adds up the space adjustments it receives and
// counts its destruction in an integer of the test, which must therefore outlive the cell that
// owns it.
class ResultatEssai : public IResultatPhrase {
public:
    explicit ResultatEssai(int* detruits) : mesDetruits(detruits) {}
    ~ResultatEssai() override { ++*mesDetruits; }
    bool ContientDetection(const std::int32_t* codes, int nb) const override
    {
        for (int i = 0; i < nb; ++i)
            if (codes[i] == 42) return true;
        return false;
    }
    void AjusteEspacesFin(int nb, int sorte) override
    {
        ajoutes += nb;
        derniereSorte = sorte;
    }
    int ajoutes = 0;
    int derniereSorte = -1;
    int* mesDetruits;
};

class AntecedentEssai : public IAntecedentCellule {
public:
    AntecedentEssai(int valeur, int* detruits) : maValeur(valeur), mesDetruits(detruits) {}
    ~AntecedentEssai() override { ++*mesDetruits; }
    bool EstEgal(const IAntecedentCellule& autre) const override
    {
        // The cast is unchecked: a cell may hold only antecedents of this type in these tests.
        return maValeur == static_cast<const AntecedentEssai&>(autre).maValeur;
    }
    // Only notes the heap it was given, so that a test can compare it with the cell's own.
    void CopieDansTas(Tas* tas) override { monTas = tas; }
    int maValeur;
    Tas* monTas = nullptr;
    int* mesDetruits;
};

}  // namespace

TEST(CellulePhrase, ResultatEtExclusions)
{
    int detruits = 0;
    auto c = NouvelleCellule("Le Chat dort.");
    c->DecoupeEnJetons(nullptr);
    // Both the code and the word would match; without a result the answer is false before either
    // is looked at.
    EXPECT_FALSE(c->ContientExclusion({42}, {"chat"}));  // no result yet
    c->MetsResultat(new ResultatEssai(&detruits));
    EXPECT_TRUE(c->ContientExclusion({42}, {}));
    EXPECT_FALSE(c->ContientExclusion({7}, {}));
    // The words are searched for in the text without regard to case and may span two tokens. An
    // empty word, below, matches nothing instead of everything.
    EXPECT_TRUE(c->ContientExclusion({}, {"CHAT d"}));
    EXPECT_FALSE(c->ContientExclusion({}, {"chien", ""}));
    c->OublieResultat();
    EXPECT_EQ(detruits, 1);
    EXPECT_EQ(c->DonneResultat(), nullptr);
}

TEST(CellulePhrase, MetsAJourFin)
{
    int detruits = 0;
    auto c = NouvelleCellule("Il vient.", 0, 1, 0, false);
    c->DecoupeEnJetons(nullptr);
    // The cell owns the result from MetsResultat on; `r` is kept only to read its counters while
    // the cell still holds it.
    auto* r = new ResultatEssai(&detruits);
    c->MetsResultat(r);
    bool change = false;
    c->MetsAJourFin(3, 0, false, &change);
    EXPECT_FALSE(change);  // no settings store: spacing changes never call for a new analysis
    // The result is told the difference and not the new number: 3 - 1 = 2.
    EXPECT_EQ(r->ajoutes, 2);
    EXPECT_EQ(c->mesEspacesApres, 3);
    const JetonPhrase& dernier = c->mesJetons[c->monNbJetons - 1];
    EXPECT_EQ(dernier.espacesApres, 3);
    // The spaces are 3 as before, so the result hears nothing more, but the flags of the last
    // token are still brought up to date.
    c->MetsAJourFin(3, 2, true, &change);
    EXPECT_TRUE(c->mesJetons[c->monNbJetons - 1].EstSuiviSaut());
    EXPECT_TRUE(c->mesJetons[c->monNbJetons - 1].EstSuiviAutre());
    EXPECT_EQ(r->ajoutes, 2);
}

TEST(CellulePhrase, AntecedentsEtDependances)
{
    int detruits = 0;
    {
        auto c = NouvelleCellule("Un.");
        auto* a = new AntecedentEssai(1, &detruits);
        c->AjouteAntecedent(a);
        EXPECT_EQ(a->monTas, c->monTas);
        // The cell takes ownership even of an antecedent it does not keep, so the caller must not
        // touch it after the call.
        c->AjouteAntecedent(new AntecedentEssai(1, &detruits));  // equal: deleted
        EXPECT_EQ(detruits, 1);
        c->AjouteAntecedent(new AntecedentEssai(2, &detruits));
        EXPECT_EQ(c->mesAntecedents->Grandeur, 2);
        c->AjouteAntecedent(nullptr);
        EXPECT_EQ(c->mesAntecedents->Grandeur, 2);
    }
    // One duplicate deleted at once, and the two kept ones with the cell.
    EXPECT_EQ(detruits, 3);

    auto a = NouvelleCellule("Un.");
    auto b = NouvelleCellule("Deux.", 4);
    auto c = NouvelleCellule("Trois.", 10);
    // The link is written on both sides: `a` among the sources of `b`, `b` among the dependants of
    // `a`. A second identical call must not add a second entry.
    b->LieCellules(a.get());
    b->LieCellules(a.get());
    c->LieCellules(b.get());
    c->LieCellules(c.get());
    EXPECT_EQ(b->mesSources->Grandeur, 1);
    EXPECT_EQ(a->mesDependantes->Grandeur, 1);
    b->SignaleAnalyseFinie();
    c->SignaleAnalyseFinie();
    // `c` is reached only through `b`, so the reset has to follow the dependants of dependants.
    a->ReinitialiseDependantes();
    EXPECT_FALSE(b->EstAnalysee());
    EXPECT_FALSE(c->EstAnalysee());
    EXPECT_EQ(a->mesDependantes->Grandeur, 0);
    EXPECT_EQ(b->mesSources->Grandeur, 0);

    // A loop of dependencies ends, and a destroyed cell leaves no pointer behind.
    a->LieCellules(b.get());
    b->LieCellules(a.get());
    a->ReinitialiseDependantes();
    c->LieCellules(b.get());
    b.reset();
    EXPECT_EQ(c->mesSources->Grandeur, 0);
}

// A cell dropped once its text is final leaves the cells that took their
// antecedents from it analysed: only the tie goes (a reset would leave a
// later sentence waiting for the one after it for ever).
TEST(CellulePhrase, UneCelluleDetacheeLaisseSesDependantesAnalysees)
{
    auto a = NouvelleCellule("Un.");
    auto b = NouvelleCellule("Deux.", 4);
    b->LieCellules(a.get());
    b->SignaleAnalyseFinie();
    a->DetacheDesDependantes();
    EXPECT_EQ(a->mesDependantes->Grandeur, 0);
    EXPECT_EQ(b->mesSources->Grandeur, 0);
    // Destroying the source after the detachment must not reset its former dependant either.
    a.reset();
    EXPECT_TRUE(b->EstAnalysee());
    b->AttendsAnalyse();  // analysed: returns at once
}

// A long chain of sentences, each depending on the one before, is reset
// from its first sentence on a thread with a small stack: the walk does not
// take one call frame per sentence. Every sentence of the chain is reset.
TEST(CellulePhrase, ReinitialiseUneLongueChaineDeDependantes)
{
    constexpr int kNbCellules = 20000;
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    cellules.reserve(kNbCellules);
    for (int i = 0; i < kNbCellules; ++i) {
        cellules.push_back(NouvelleCellule("Un."));
        if (i > 0) cellules[i]->LieCellules(cellules[i - 1].get());
        // Every cell is marked as analysed, so that one the walk missed would show in the count
        // below.
        cellules[i]->SignaleAnalyseFinie();
    }
    pthread_attr_t attributs;
    ASSERT_EQ(pthread_attr_init(&attributs), 0);
    // 256 KB for 20000 cells is about 13 bytes each, far less than a call frame: a recursive walk
    // would overflow. std::thread offers no way to set the stack size, hence pthread.
    ASSERT_EQ(pthread_attr_setstacksize(&attributs, 256 * 1024), 0);
    pthread_t fil;
    // Captures nothing, which lets it convert to the plain function pointer that pthread_create
    // expects.
    const auto reinitialise = [](void* premiere) -> void* {
        static_cast<CellulePhrase*>(premiere)->ReinitialiseDependantes();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&fil, &attributs, reinitialise, cellules.front().get()), 0);
    pthread_join(fil, nullptr);
    pthread_attr_destroy(&attributs);
    // The cell the walk starts from keeps its own state; only those after it are reset, hence
    // kNbCellules - 1.
    EXPECT_TRUE(cellules.front()->EstAnalysee());
    int reinitialisees = 0;
    for (int i = 1; i < kNbCellules; ++i) reinitialisees += cellules[i]->EstAnalysee() ? 0 : 1;
    EXPECT_EQ(reinitialisees, kNbCellules - 1);
    EXPECT_EQ(cellules.front()->mesDependantes->Grandeur, 0);
}

TEST(CellulePhrase, ReinitialiseRedecoupe)
{
    int detruits = 0;
    auto c = NouvelleCellule("Il vient.");
    c->DecoupeEnJetons(nullptr);
    c->MetsResultat(new ResultatEssai(&detruits));
    c->SignaleAnalyseFinie();
    c->Reinitialise(true, nullptr);
    EXPECT_EQ(detruits, 1);
    EXPECT_FALSE(c->EstAnalysee());
    EXPECT_EQ(c->monNbJetons, 3);  // not to be re-cut: tokens kept
    // Now the text has changed since the cut, so the same call cuts again and gives four tokens.
    c->RemplaceTexte("Il part vite.");
    c->Reinitialise(true, nullptr);
    EXPECT_EQ(c->monNbJetons, 4);
    c->RemplaceTexte("Non.");
    // With false, stale tokens are freed without a new cut, since they no longer match the text.
    c->Reinitialise(false, nullptr);
    EXPECT_EQ(c->monNbJetons, 0);
    EXPECT_EQ(c->mesJetons, nullptr);
}

// ---------------------------------------------------------------------------
// Waiting for the analysis of a cell

namespace {

// Restores the stop flag and the hook even when an ASSERT leaves the test early. Declared first in
// a test, it is destroyed last, after the future or the threads' cell, so no waiter of that test
// still reads them.
struct RemiseArret {
    ~RemiseArret()
    {
        gArretAnalyse.store(false);
        CellulePhrase::ourCrochetAvantAttente = nullptr;
    }
};

// Carries the waking thread out of the hook, whose lambda captures nothing, to the test that joins
// it.
std::thread* gReveilleur = nullptr;

}  // namespace

TEST(CellulePhrase, AttendsAnalyseFinie)
{
    RemiseArret remise;
    auto c = NouvelleCellule("Un.");
    auto attente = std::async(std::launch::async, [&] { c->AttendsAnalyse(); });
    // Gives the waiter time to block. The outcome does not depend on it: if the signal came first,
    // the wait would return at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    c->SignaleAnalyseFinie();
    ASSERT_EQ(attente.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(c->EstAnalysee());
    EXPECT_TRUE(c->EstAnalyseeBis());
    c->AttendsAnalyse();  // already finished: returns at once
}

// The ready byte is a value apart from the analysed state: the end of an analysis sets it to 1, it
// can then be changed alone to 0 or 2, and a reset clears both.
TEST(CellulePhrase, OctetResultatPret)
{
    auto c = NouvelleCellule("Un.");
    EXPECT_EQ(c->EstAnalyseeBis(), 0);
    c->SignaleAnalyseFinie();
    EXPECT_EQ(c->EstAnalyseeBis(), 1);
    c->MetsAnalyseeBis(0);
    EXPECT_EQ(c->EstAnalyseeBis(), 0);
    EXPECT_TRUE(c->EstAnalysee());
    c->MetsAnalyseeBis(2);  // shown again without a new analysis
    EXPECT_EQ(c->EstAnalyseeBis(), 2);
    c->Reinitialise(false, nullptr);
    EXPECT_EQ(c->EstAnalyseeBis(), 0);
    EXPECT_FALSE(c->EstAnalysee());
}

TEST(CellulePhrase, ArretEntreLeTestEtLAttente)
{
    RemiseArret remise;
    auto c = NouvelleCellule("Un.");
    // The stop lands after the waiter has tested the flag and before it
    // waits: the wake-up, taken under the cell's mutex, still reaches it.
    CellulePhrase::ourCrochetAvantAttente = [](CellulePhrase& cellule) {
        // Clears itself first so that it runs for one wait only.
        CellulePhrase::ourCrochetAvantAttente = nullptr;
        gArretAnalyse.store(true);
        // The wake-up needs a thread of its own because it takes the cell's mutex, while the hook
        // runs on the waiting thread between its test and its wait.
        gReveilleur = new std::thread([&cellule] { cellule.ReveilleAttente(); });
    };
    auto attente = std::async(std::launch::async, [&] { c->AttendsAnalyse(); });
    ASSERT_EQ(attente.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    ASSERT_NE(gReveilleur, nullptr);
    // Joined before the cell goes away, since the thread holds a reference to it.
    gReveilleur->join();
    delete gReveilleur;
    gReveilleur = nullptr;
    // A stop ends the wait without making the cell analysed, so a caller must test the state after
    // waiting.
    EXPECT_FALSE(c->EstAnalysee());
}

TEST(CellulePhrase, ArretsConcurrents)
{
    RemiseArret remise;
    for (int tour = 0; tour < 200; ++tour) {
        // Each round has to start with the flag down, or the waiters would not wait at all.
        gArretAnalyse.store(false);
        auto c = NouvelleCellule("Un.");
        std::atomic<int> revenus{0};
        std::vector<std::thread> attentes;
        for (int i = 0; i < 3; ++i)
            attentes.emplace_back([&] {
                c->AttendsAnalyse();
                ++revenus;
            });
        // The flag is raised before the wake-up: a waiter woken earlier would find no reason to
        // leave and wait again. One that arrives late sees the flag itself, so all three return
        // whichever way the threads interleave.
        gArretAnalyse.store(true);
        c->ReveilleAttente();
        for (std::thread& t : attentes) t.join();
        EXPECT_EQ(revenus.load(), 3);
    }
}

TEST(CellulePhrase, MetsAJourFinSelonLesReglages)
{
    PrefsEnMemoire prefs;
    // With this setting on, the spacing after a sentence matters to the analysis, unlike in
    // MetsAJourFin, where no settings instance exists.
    prefs.mesReglages.espacements.corrigerEspacesSignesPonctuation = 1;
    Prefs::MetsInstance(&prefs);
    struct Cas {
        std::int16_t espaces, sauts;
        bool autre;
        bool change;
    };
    // From 1 space, no line break, nothing else after.
    const Cas cas[] = {
        {1, 0, false, false}, {2, 0, false, true}, {1, 1, false, true}, {1, 0, true, true}, {0, 0, false, true},
    };
    for (const Cas& k : cas) {
        int detruits = 0;
        auto c = NouvelleCellule("Il vient.", 0, 1, 0, false);
        c->DecoupeEnJetons(nullptr);
        auto* r = new ResultatEssai(&detruits);
        c->MetsResultat(r);
        bool change = false;
        c->MetsAJourFin(k.espaces, k.sauts, k.autre, &change);
        EXPECT_EQ(change, k.change) << k.espaces << " " << k.sauts << " " << k.autre;
        // The result hears of the spaces only when the analysis stands.
        EXPECT_EQ(r->ajoutes, change ? 0 : k.espaces - 1);
    }
    // With a line break after, the number of spaces does not matter.
    auto c = NouvelleCellule("Il vient.", 0, 1, 1, false);
    // The sentence has a line break after it both before and after the update; only the spaces go
    // from 1 to 3, and the analysis stands.
    c->DecoupeEnJetons(nullptr);
    bool change = false;
    c->MetsAJourFin(3, 1, false, &change);
    EXPECT_FALSE(change);
    // The instance is a pointer to a local variable, so it must be withdrawn before the test
    // returns; MetsAJourFin also relies on there being none.
    Prefs::MetsInstance(nullptr);
}
