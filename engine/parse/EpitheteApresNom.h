#pragma once

class SArbre;

// An adjective right after a noun, taken as its epithet while the rest of
// the tree cannot yet tell which noun it qualifies. Where the nearest noun
// took any adjective after it, the agreement rules reported a settled
// disagreement where the adjective agrees with another word («un système
// de fichiers temporaire», «une mise à niveau complète»).

// For a noun that took its determiner: their gender and number masks meet
// (an empty mask is open; a coordination of nouns takes a plural adjective
// only), or, when no reading of either word agrees with the other, the
// plain case where no other noun can take the adjective: the noun heads
// its own group, not after «de», and the adjective comes right after it and
// ends the group; the agreement rules then correct it («une robe blanc»).
bool EpitheteAdmiseApresNom(SArbre* nom, SArbre* adjectif);

// For a noun that takes its epithets before its determiner: only that
// plain case of disagreement, the determiner right before the noun
// agreeing with it. An epithet that agrees is left to the rules that
// attach it with the whole group in view.
bool EpitheteEnDesaccordAvantDeterminant(SArbre* nom, SArbre* adjectif);
