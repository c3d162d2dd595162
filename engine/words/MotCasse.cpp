// The comparison of a word's case with the case its lexeme requires.
//
// The text is the requirement's judge: a capital the lexeme does not have is
// never a fault (the start of a sentence, a title, text in capitals), a
// missing one is ("paris" for the city). A word whose every part, or whose
// first part only, starts with a capital ("Jean-Paul", "Peut-être") counts as
// capitalised.

#include <cstring>

#include "base/bytes/CasseMots.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

// Whether a text holds a word separator (a hyphen, an apostrophe, a blank).
bool AUnSeparateur(const char* texte)
{
    return texte != nullptr && ContientSeparateurMot(texte);
}

}  // namespace

void Mot::CompareCasse(bool& meme, bool& differe) const
{
    meme = DonneEcart() == 0 && !ADrapeauMorpho0();
    differe = false;
    // The case the lexeme requires; a lexeme that gives none requires a
    // capital first letter when its lemma is a single word, else nothing.
    uint8_t requise = DonneCasseLexie();
    if (requise == 0) {
        if (AUnSeparateur(DonneFormeLexie())) return;
        requise = 6;
    }
    uint8_t casse = DonneCasse();
    // Capitalised first part: as a capitalised word.
    if (casse == 0 || casse == 3 || casse == 5) casse = 6;
    if (casse == 4 && requise == 4) {
        // Irregular case on both sides: the text must be the lemma's spelling
        // letter for letter.
        int32_t longueur = 0;
        const char* texte = DonneTexteMot(this, &longueur);
        const char* graphie = maLexie != nullptr ? maLexie->DonneGraphie() : nullptr;
        differe = texte == nullptr || graphie == nullptr || static_cast<int32_t>(std::strlen(graphie)) != longueur ||
                  std::memcmp(texte, graphie, static_cast<std::size_t>(longueur)) != 0;
        return;
    }
    // The text's case is the requirement that the lexeme's must meet: a
    // capitalised text accepts a lexeme in lower case, a text in capitals
    // accepts anything.
    differe = !CasseCompatible(casse, requise);
}
