#pragma once
// The circumstantial complement coordinated with a qualifying word,
// installed by the rule base as
// AdmissionsEnAttente::pondereComplementCirconstanciel.

#include <cstdint>

class SArbre;

// A group introduced by a preposition other than «de» (word category 4, or
// «à», 5) that is no verb, coordinated with an adjective, a participle or
// a relative clause (`qualifiant`, which may be null): «un code simple et
// sans erreur», «une page modifiée et à jour», «un homme qui chante et
// sans peur». The pair weighs 85 %, 75 % when the complement comes first
// («sans erreur et simple»), below a coordination of two words of one
// kind. A «de» group (a noun's complement: «rouge et de bonne qualité» is
// left to the complements of nouns), a bare noun or adverb, a verb and a
// group without an introducer are refused, and so is a group whose
// preposition was already read earlier in the sentence: «aux réglages de
// police directs, mais aussi aux réglages du modèle» takes up the first
// complement, the second «aux» group qualifies nothing. The category of the qualifying
// side and the last flag are not read.
bool AdmetComplementCoordonneAuQualifiant(SArbre* qualifiant, SArbre* complement, uint16_t categorie, bool option);
