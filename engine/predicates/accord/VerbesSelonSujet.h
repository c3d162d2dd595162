#pragma once
// The conditions that weigh a verb by its subject and by the cooccurrence
// data that allow it to stand without one (VerbeAdmisSelonLexieEtCooc), for
// the verb attached between commas. They weigh the candidate node of the
// calling thread's analyser (PondereCandidat: nothing without one). A null
// node makes them false, with nothing weighed.

class SArbre;

// False with a subject of 514, a proper noun or a child 134/342
// (AvecSujet514OuNomPropreOuFils134_342), first mark 0x10000 or a left
// child of function 66; a verb its lexeme and cooccurrence data do not
// admit is refused in the bare infinitive and weighed 50 % otherwise; 50 %
// more for a childless verb whose word may also be a noun (45); then
// PondereSelonBordDroit without complement.
bool VerbePondereSelonSujet(SArbre* noeud, bool applique);
// The verb node attached between commas to the other node: a node opening
// or closing on a comma must not need a visible subject; the other node has
// no right edge node of category 342 nor a child 139; 117 with a right 248
// and 863 without right complement pass; a participle right after its
// auxiliary without comma and a non-verbal node fail; then
// VerbePondereSelonSujet, and a verb without visible subject, 741 without
// right complement, or (with `applique`) one its cooccurrence data admit
// (weighed 85 %).
bool VerbeAdmisEntreVirgules(SArbre* noeud, SArbre* autre, bool applique);
