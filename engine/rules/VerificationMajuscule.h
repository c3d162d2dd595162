#pragma once
// The capitalisation dispatcher: for the head word of a node of the chosen
// tree not examined yet, it decides which capitalisation rule applies and
// runs at most one, or raises one of its own detections (a capital not
// required here, an unusual capital, an expression that requires a capital,
// a capital of deference). A path that ends without a rule or a detection
// leaves the word unmarked, so that a later node may still examine it.

class SArbre;
struct typLien;

// `lien`: the walk's record of the node (its function and governor).
void VerifieMajuscule(SArbre* noeud, const typLien* lien, bool passe);
