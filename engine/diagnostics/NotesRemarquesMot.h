#pragma once
// The usage notes of a word that read the tables of labels: the remarks
// that its lexeme attaches to its remark traits (337 to 367), the
// sense-bound impropriety and false-friend notes, the rare gender or
// number, the homophones and paronyms gathered under one title per kind,
// and the notes of the rectified spelling. Conventions of
// NotesUsageMot.h: the counter, the word and the output first.
//
// A remark text (Mot::DonneRemarqueTrait, 256 bytes at most) comes with
// its kind, an index of the remark labels (typContexte::TableEtiquettesRemarques);
// the titles of the traits, the usage labels and the descriptions of the
// spelling variants are those of TablesMarques.

#include <array>
#include <cstdint>

class Mot;
namespace bdx {
class TamponMemoire;
}

// Kinds of remarks: grammatical ones (written only among the gender and
// number notes), warnings (written only when titles are asked), relations
// (a title followed by " de"), the rectified spelling (written only among
// its notes) and the free remark (titled "Remarque").
inline constexpr std::array<int, 14> kSortesRemarquesGrammaticales = {1, 2,  3,  4,   5,   6,   7,
                                                                      8, 94, 96, 100, 101, 135, 158};
inline constexpr std::array<int, 7> kSortesRemarquesAvertissements = {28, 46, 81, 93, 110, 157, 177};
inline constexpr std::array<int, 2> kSortesRemarquesRelations = {109, 152};
inline constexpr int kSorteRemarqueGraphieRectifiee = 178;
inline constexpr int kSorteRemarqueLibre = 181;

template <std::size_t N>
constexpr bool EstSorteDe(const std::array<int, N>& sortes, int sorte)
{
    for (int s : sortes)
        if (s == sorte) return true;
    return false;
}

// The spelling preference of the word's settings (0 traditional, 1
// rectified, 2 both); 0 without settings.
uint8_t DonnePreferenceGraphie(const Mot* mot);

// The remark of trait t: in compact mode " • " and the text without title
// or line end; with `titresSeuls` only the warnings; options A and B leave
// out some remarks in the article's header.
void EcrisRemarqueTrait(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint16_t trait, bool compact,
                        bool articleVerbe, bool titresSeuls, bool optionA, bool optionB);
// The rare number and gender, the Quebec gender, then the grammatical
// remarks; answers the number of remark traits 347 to 365 the word has.
uint32_t EcrisNotesGenreNombre(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteNombreInusite(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteGenreInusite(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
void EcrisNoteGenreQuebec(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
// The sense-bound improprieties and false friends, then the warning
// remarks; answers 1.
uint32_t EcrisNotesDeSens(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode);
// One line a title of homophones or paronyms, in a fixed order of titles.
void EcrisHomophonesEtParonymes(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie);
// The notes of the rectified spelling (option A: the header of an
// article that shows the conjugation); the counter ends as the number of
// remark traits 347 to 365.
void EcrisNotesGraphieRectifiee(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode,
                                uint8_t optionA);
// "Graphie rectifiée: " and the form (the word's rectified spelling, or
// the form of trait 42) with its variant description.
void EcrisGraphieRectifiee(Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode, bool deLaLexie, uint16_t variante);
// The form emphasised and a space, then "(" + the description of the
// variant code + ")" for a code of 473 to 527 that has one.
void EcrisFormeEtVariante(bdx::TamponMemoire& sortie, const char* forme, uint16_t variante);
// The rectified forms of the masculine and feminine (or singular and
// plural) as the word's traits give them.
void EcrisFormesRectifiees(Mot* mot, bdx::TamponMemoire& sortie, const char* forme1, const char* forme2);
