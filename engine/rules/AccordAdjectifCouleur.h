#pragma once
// The agreement of colour adjectives: coordinated colours may stay
// invariable when each thing bears all the colours; a colour word apposed to
// a colour adjective is invariable and keeps the adjective invariable; a
// noun complement that names a particular colour keeps it invariable too; a
// compound colour («bleu ciel») keeps its second word invariable.

class SArbre;

// The colour adjective A against its noun B; `coordonne` tells that a
// conjunct of A is a colour (trait 1547).
void VerifieAccordAdjectifCouleur(SArbre* a, SArbre* b, bool coordonne);

// The word Y that follows the colour word X: made singular and explained
// when the two compose a colour.
void VerifieCouleurComposee(SArbre* x, SArbre* y);
