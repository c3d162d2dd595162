#pragma once
// The reading of the other gender refused after a number or a pronoun of
// quantity, installed by the rule base as
// AdmissionsEnAttente::genreDeterminantContraire.

class SArbre;

// Asked once the head («un», «une», «aucun», «chacune»…) and its «de»
// complement, which has a determiner, are of two definite genders that
// differ. The pair is excluded when the determiner does not tell the
// gender (a word of both genders or of none: «ces», «des», «mes») and the
// complement's head noun has another noun reading over the same tokens of
// the head's gender: that reading agrees and takes the pair («un de ces
// après-midi» read feminine gives way to the masculine reading). Else the
// pair is kept, so that the agreement checks see it: «un de ces filles»
// (no masculine reading), «un de cette maison» (the determiner tells the
// gender).
bool GenreDuComplementContraire(SArbre* tete, SArbre* dependant);
