#pragma once
// Texts shared by the definitions reader's tree and the dictionaries'
// definitions articles: the "(emploi ...)" text of a list of usage labels,
// the presentation of a headword described by codes, the end of a marked
// span, and the prepositions after which a mention only repeats the word.
// Texts are Mac Roman.

#include <cstdint>

class Mot;

// The 32 prepositions tried after the written form by the repetition test.
inline constexpr int kNbPrepositionsRepetition = 32;
extern const char* const kPrepositionsRepetition[kNbPrepositionsRepetition];

// The length of the content that starts at `debut` (two bytes further when
// `sauteOuverture` is set) and ends before the next 0x0B followed by
// `fermeture`, within the `reste` bytes at `debut`. True when that mark was
// found; otherwise the content runs to the end of the bytes.
bool TrouveFinMarqueur(const char* debut, int reste, bool sauteOuverture, char fermeture, int& longueur);

// "(emploi" and, for each usage label (index of the usage-label table), a
// separator and its adjective form (its label text when it has none), then
// ")". The separator is " " before the first label, and before every label
// when the list holds "ou" (150); otherwise " et " before the last and ", "
// before the others. Indices beyond the table are left out. Written into
// sortie (capacite bytes, NUL-ended, cut to fit); returns its length.
int DonneTexteEmploi(const uint8_t* marques, int nombre, char* sortie, int capacite);

// The presentation of the headword of a word described by the codes of a
// presentation block ('d' 'e' gender shown, 'f' 'g' number shown, 'h'
// pronominal, 'i' participle, 'j' capital with article, 'k' masculine, 'l'
// singular, 'm' no capital, 'o' 'p' 'q' indefinite, definite, no article,
// 'r' partitive). Written into sortie (capacite bytes, NUL-ended, cut to
// fit); returns its length. The word's queries come from the installed
// ServicesMotsDefinitions; without a word or services the lemma is empty.
int DonneFormeVedette(const char* codes, int longueurCodes, char* sortie, int capacite, Mot* mot);
