/*
 * Decides where segments and sentences begin and end, from a reading's category, its written sign
 * and its neighbours. Four tests keep their answer on the word through Memorise, under bits 1, 2,
 * 4 and 8, and their Calcule functions hold the rules. They feed each other: the opener test
 * serves the initial run, which serves the test of what precedes a sentence start, which
 * MotSuitDebutOuMarque applies to the reading before a word. MotEstFrontiere combines these with
 * the category table, in a strict and a relaxed form.
 */
#include "engine/predicates/mots/FrontieresMot.h"

#include <array>
#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/MemoMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexRecherchesEnLigne.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/PredicatsLexicaux.h"

namespace {

constexpr int kNbCategories = 209;

// Built at compile time: the listed codes plus 136 to 145 and 152 to 197. Code 151 is out, 152 is
// in.
constexpr std::array<bool, kNbCategories> TableAmorces()
{
    std::array<bool, kNbCategories> t{};
    for (int c : {18, 33, 41, 60, 65, 80, 81, 82, 114, 116, 117, 125, 126, 127, 128, 130}) t[c] = true;
    for (int c = 136; c <= 145; ++c) t[c] = true;
    for (int c = 152; c <= 197; ++c) t[c] = true;
    return t;
}

constexpr std::array<bool, kNbCategories> kAmorces = TableAmorces();

// The opening signs of a pair, as the sentence writes them: ( [ { and the
// opening quotes, in UTF-8 or in the 8-bit table.
bool TexteOuvre(const char* texte, int32_t longueur)
{
    if (texte == nullptr || longueur <= 0) return false;
    // Unsigned bytes keep the table index between 0 and 255. The sign must be the whole text:
    // \"((\" has length 2 but does not start with 0xC2, so it is refused.
    const auto* u = reinterpret_cast<const unsigned char*>(texte);
    if (longueur == 1) return kTableCarsMacRoman[u[0]].role == kRoleOuvrant;
    // « “ ‘ in UTF-8.
    if (longueur == 2) return u[0] == 0xC2 && u[1] == 0xAB;
    return longueur == 3 && u[0] == 0xE2 && u[1] == 0x80 && (u[2] == 0x9C || u[2] == 0x98);
}

bool LecturePrecedenteEstVirgule(const Mot* mot)
{
    return ChercheLecturePrecedente(mot, &Rappel<&MotEstVirgule>, false) != nullptr;
}

bool EstParentheseCrochetOuAccoladeNue(int c)
{
    return c == 177 || c == 178 || c == 179;
}

bool CalculeAmorceDeSegment(const Mot* mot)
{
    // This is narrower than the category table. Brackets 177 to 179 count only when opening and
    // 189 only when not, while 71 and 45 count only at token 0.
    switch (mot->DonneCategorie()) {
        case 177:
        case 178:
        case 179: return MotEstOuvrant(mot);
        case 89: return !mot->FormeLexieContient('-');
        case 48:
        case 49:
        case 85:
        case 176:
        case 188:
        case 191:
        case 192:
        case 197: return true;
        case 189: return !MotEstOuvrant(mot);
        case 71: return mot->DonneDebut() == 0;
        case 45: return MotPeutAvoirSemantique1674OuFormeFi(mot) && mot->DonneDebut() == 0;
        default: return false;
    }
}

bool CalculeDansAmorceInitiale(const Mot* mot)
{
    // The run must be unbroken back to token 0. If tokens 0, 1 and 2 each hold an opener, the
    // third asks the second, which asks the first; a previous reading that is no opener stops the
    // chain with false.
    if (!MotEstAmorceDeSegment(mot)) return false;
    return mot->DonneDebut() == 0 ||
           ChercheLecturePrecedente(mot, &Rappel<&MotEstDansAmorceInitiale>, false) != nullptr;
}

bool CalculeFermeSegment(const Mot* mot)
{
    const uint16_t c = mot->DonneCategorie();
    if (c == 180 || c == 185 || c == 187 || mot->EstCategorie(188) || mot->EstLexie(370)) return true;
    if (c != 176 && !EstParentheseCrochetOuAccoladeNue(c) && c != 189) return false;
    if (MotEstOuvrant(mot)) return false;
    // From here only 176 and 189 remain, and a closing sign of theirs needs support from its
    // right: the sentence's end or another closer. Before a reading of category 185 a closing 176
    // passes; before an ordinary noun it does not.
    if (c != 176 && c != 189) return true;
    return mot->FinitLaPhrase() || ChercheLectureSuivante(mot, &Rappel<&MotFermeSegment>, false) != nullptr;
}

bool CalculePrecedeUnDebutDePhrase(const Mot* mot)
{
    const uint16_t c = mot->DonneCategorie();
    if (c == 185 || mot->EstLexie(370)) return true;
    // Category 180 is held back when a closing parenthesis follows, since the sentence then does
    // not start right after it.
    if (c == 180 && !mot->ATrait(1231) &&
        ChercheLectureSuivante(mot, &Rappel<&MotEstParentheseFermante>, false) == nullptr)
        return true;
    if (c == 183 || c == 188 || MotEstSymboleTiret(mot) || MotEstDansAmorceInitiale(mot)) return true;
    // An opening bracket lets a sentence start just inside it; a closing one does not.
    return EstParentheseCrochetOuAccoladeNue(c) && MotEstOuvrant(mot);
}

// MotPrecedeUnDebutDePhrase in the callback form, its kept answer (cache bit
// 2) read in place.
bool PrecedeUnDebut(Mot* mot, void* /*argument*/)
{
    // The bit must stay the one MotPrecedeUnDebutDePhrase gives to Memorise, or another test's
    // answer would be read.
    return mot->ACalculFait(2) ? mot->AIndicateursOctet(2) : MotPrecedeUnDebutDePhrase(mot);
}

// Adverbs that open a segment after a comma, or after the conjunction
// their trait names.
bool AdverbeFrontiere(const Mot* mot)
{
    if (MotATrait1053Ou1010(mot) &&
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstConjonctionDeSubordination174>, false) == nullptr &&
        ChercheAutreLectureSelon(mot, &Rappel<&MotEstLexie618>, false) == nullptr)
        return LecturePrecedenteEstVirgule(mot) || mot->EstLexie(402);
    if (mot->ATrait(1007) && ChercheLecturePrecedente(mot, &Rappel<&MotEstConjonctionDeCoordination166>, false))
        return true;
    return mot->ATrait(1008) && ChercheLecturePrecedente(mot, &Rappel<&MotEstConjonctionDeCoordination167>, false);
}

}  // namespace

bool EstCategorieAmorceDeSegment(int categorie)
{
    // The range check guards the index: -1 and 209 both give false.
    return categorie >= 0 && categorie < kNbCategories && kAmorces[static_cast<std::size_t>(categorie)];
}

bool MotEstOuvrant(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->EstOuvrant()) return true;
    int32_t longueur = 0;
    const char* texte = DonneTexteMot(mot, &longueur);
    // When the sentence gives a text, that text decides alone, even if it is not an opening sign;
    // the reading's form is used only when there is none.
    if (texte != nullptr) return TexteOuvre(texte, longueur);
    const char* forme = mot->DonneForme();
    return forme != nullptr && TexteOuvre(forme, static_cast<int32_t>(std::strlen(forme)));
}

bool MotJetonInitialAMarque3(const Mot* mot)
{
    const Analex* a = AnalexDe(mot);
    if (a == nullptr) return false;
    const JetonAnalex* jetons = a->DonneInfoLangue().mesJetons;
    const int32_t jeton = mot->DonneDebut();
    // The token number is checked against the analyser's count before the attribute is read.
    return jetons != nullptr && jeton >= 0 && jeton < a->DonneNbJetons() && (jetons[jeton] & 0x8u) != 0;
}

bool MotEstParentheseFermante(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(179) && !MotEstOuvrant(mot);
}

bool MotEstSymboleTiret(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(197) && EstEcritComme(mot, "-");
}

bool MotPeutAvoirSemantique1674OuFormeFi(const Mot* mot)
{
    return MotPeutAvoirSemantique1674(mot) || EstEcritComme(mot, "\xDE");
}

bool MotEstConjonctionDeCoordination(const Mot* mot)
{
    if (mot == nullptr) return false;
    for (uint16_t c : {157, 164, 168, 167, 155, 165, 166, 172})
        if (mot->EstCategorie(c)) return true;
    return false;
}

bool MotEstNomPropreClasse(const Mot* mot)
{
    return mot != nullptr && mot->AIndicateurs33A36();
}

bool MotEstAmorceDeSegment(const Mot* mot)
{
    return Memorise<8, &CalculeAmorceDeSegment>(mot);
}

bool MotEstDansAmorceInitiale(const Mot* mot)
{
    return Memorise<4, &CalculeDansAmorceInitiale>(mot);
}

bool MotEstFrontiere(const Mot* mot, bool relache)
{
    if (mot == nullptr) return false;
    // A reading of kind 1 to 5 counts only as known lexeme 300 or 293 of
    // some weight, unless it is 254 or 221.
    if (mot->ANiveau1A5() && !mot->EstLexie(254) && !mot->EstLexie(lexie::mais) &&
        !((mot->EstLexie(lexie::queRelatif) || mot->EstLexie(293)) && mot->DonnePoids() >= 64))
        return false;
    const uint16_t c = mot->DonneCategorie();
    if (EstCategorieAmorceDeSegment(c)) {
        // A closing bracket has its category in the table yet is no boundary, even in relaxed
        // mode.
        if (MotEstParentheseCrochetOuAccolade(mot) && !MotEstOuvrant(mot)) return false;
        if (relache || !MotEstConjonctionDeCoordination(mot)) return true;
        // In strict mode a coordinating conjunction needs a sentence start or a comma before it.
        // Category 164 in mid-sentence without a comma is refused here but accepted when relache
        // is true.
        return MotSuitDebutOuMarque(mot) || LecturePrecedenteEstVirgule(mot);
    }
    // These categories count only at a sentence start, and a 71 must also span more than one
    // token.
    if (MotSuitDebutOuMarque(mot) &&
        (c == 48 || c == 49 || c == 85 || c == 188 || (c == 71 && mot->DonneNombreJetons() > 1)))
        return true;
    if (mot->EstLexie(878)) return true;
    // The tests below are weaker evidence and serve the relaxed form only.
    if (!relache) return false;
    if (mot->AProprieteLexicale(uint64_t{1} << 35)) return true;
    if ((mot->EstCategorie(35) || mot->EstCategorie(36)) && AdverbeFrontiere(mot)) return true;
    return MotJetonInitialAMarque3(mot);
}

bool MotEstFrontiereLarge(const Mot* mot)
{
    return MotEstFrontiere(mot, true);
}

bool MotEstFrontiereStricte(const Mot* mot)
{
    return MotEstFrontiere(mot, false);
}

bool MotFermeSegment(const Mot* mot)
{
    return Memorise<1, &CalculeFermeSegment>(mot);
}

bool MotPrecedeUnDebutDePhrase(const Mot* mot)
{
    return Memorise<2, &CalculePrecedeUnDebutDePhrase>(mot);
}

bool MotSuitDebutOuMarque(const Mot* mot)
{
    // The word is used without a null test, so callers must check it first, as MotEstFrontiere
    // does. Token 0 has nothing before it and passes at once.
    if (mot->DonneDebut() == 0) return true;
    // The local walk has PrecedeUnDebut built in, so it may replace the word's own method only
    // while that same test is installed.
    if (DonnePredicatsLexicaux().marqueDebut != &MotPrecedeUnDebutDePhrase) return mot->SuitDebutOuMarque();
    const Analex* analex = AnalexDe(mot);
    if (analex == nullptr) return false;
    // Analex::ChercheMotFinissantA at the word's start with the test called
    // in the analyser's walk (the bounds of MotPrecedentEnLigne): the same
    // readings read and counted, the same one found.
    const int32_t debut = mot->DonneDebut();
    if (debut <= 0 || debut >= analex->DonneNbJetons()) return false;
    // A word that ends past the analyser's last token takes the general search by start position
    // instead of the inline walk from the word.
    if (mot->DonneFin() > analex->DonneNbJetons())
        return analex->ChercheMotFinissantA(debut, &PrecedeUnDebut, nullptr, false) != nullptr;
    return analex->ChercheMotPrecedentEnLigne(mot, false, [](Mot* m) { return PrecedeUnDebut(m, nullptr); }) != nullptr;
}
