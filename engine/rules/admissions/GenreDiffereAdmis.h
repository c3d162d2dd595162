#pragma once
// The noun that admits a determiner of the other gender, installed by the
// rule base as AdmissionsEnAttente::genreDiffereAdmisPourNom.

class SArbre;

// A noun read in both genders: its head word, a common noun (word category
// 45), has another noun reading over the same tokens whose gender is
// definite and differs from its own («un après-midi», «une après-midi»;
// «un/une interview»): a determiner of the other gender agrees with that
// reading. Asked once the two genders are known to differ. A noun of one
// gender («une fichier»), a word that is no noun, or a reading of the
// other gender that is no noun («une ferme», adjective) is refused.
bool NomLuDansLesDeuxGenres(SArbre* nom, SArbre* determinant);
