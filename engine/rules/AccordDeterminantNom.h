#pragma once
// The number and gender agreement between a noun group N and its
// determiner D, run by the determiner rule (function 110) in three blocks:
// the number (first applicable case), the gender, then the messages that
// tell which of the two words was changed. The flags of one run live in
// AccordDeterminantNom; masks as in AccordsEtMessagesPartages.h.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

struct AccordDeterminantNom {
    bool determinantNombreAccorde = false;  // D's number was settled
    bool nomNombreAccorde = false;          // N's number was settled
    bool genreAccorde = false;              // D's gender was settled after a disagreement
    bool nomGenreAccorde = false;           // N's gender was settled to its determiner's
    // The category of the determiner's message, read by the noun's.
    int32_t categorie = 381;
};

// The number of the pair. True when the case of an indefinite adjective
// acting as a determiner ran: the rule ends there.
bool AccordeNombreDeLaPaire(SArbre* n, SArbre* d, const typCadreNoeud* lien, uint8_t passe, AccordDeterminantNom& etat);
// The gender of the pair. True when the rule ends there (a noun of node
// category 286 that takes its determiner's gender).
bool AccordeGenreDeLaPaire(SArbre* n, SArbre* d, const typCadreNoeud* lien, AccordDeterminantNom& etat);
// The messages on D, then on N, for what the two blocks changed.
void SignaleAccordDeLaPaire(SArbre* n, SArbre* d, const typCadreNoeud* lien, AccordDeterminantNom& etat);
// A noun N determined by «de» (D) and preceded by an adjective: usually
// plural.
void VerifieNombreApresDeEtAdjectif(SArbre* n, SArbre* d, const typCadreNoeud* lien);
