#pragma once
// The group introduced after a singular noun's participle, installed by the
// rule base as AdmissionsEnAttente::complementParticipeDeSingulier.

class SArbre;

// A singular common noun whose last right child is a participle of its own
// number standing alone (no auxiliary: «le fichier créé», «la liste
// fournie»), the introduced group coming after that participle: the group
// most often complements the participle («le fichier créé par
// l’installateur», «la liste fournie avec le paquet»), and its attachment
// to the noun is weighed down, not refused («le fichier créé du
// modèle» stays possible). A plural noun (its participle in the plural
// agrees with several readings, the spelled-out case of the callers weighs
// it), a noun whose last child is no participle («le fichier de
// configuration du système»), a participle of another number, or a group
// that does not follow the participle, answers no.
bool PrepositionApresParticipeDuNom(SArbre* nom, SArbre* preposition);
