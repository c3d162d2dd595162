/*
 * Declares the pattern tests that ResoutPronomSujet and ResoutPronomObjet chain with || on the
 * pronoun's link. The first to return true ends the resolution, so the order of the calls decides
 * between patterns; ChercheAntecedent runs when all return false.
 */
#pragma once
// The fixed patterns of the anaphora pass: constructions whose antecedent is
// known without a scored search.

class CellulePhrase;
class SArbre;
struct MaillonParcours;

bool EssaieMotif(SArbre* x, const MaillonParcours* lien, CellulePhrase* cellule, bool conflitAdmis, bool coordination,
                 const char* etiquette, bool direct);
// Tried first for subject and object pronouns alike. cellule is null when the pass runs without a
// context.
bool MotifQuantA(const MaillonParcours* lien, CellulePhrase* cellule);
// objet is false from ResoutPronomSujet, true from ResoutPronomObjet.
bool MotifDisloquee(bool confiance, const MaillonParcours* lien, bool objet, CellulePhrase* cellule);
bool MotifRelatif(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifCoordEtAverbal(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifAttribut(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifCoordVerbale(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifCircVerbal(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifCoordETSujetSeul(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifDansCoord(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifCCircPartPresent(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifConjRelatif(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifRelatifCoord(const MaillonParcours* lien, CellulePhrase* cellule);
bool MotifCCircCataphore(const MaillonParcours* lien, bool proposition, CellulePhrase* cellule);
bool MotifSurtout(const MaillonParcours* lien, CellulePhrase* cellule);
// ResoutPronomObjet may raise proposition itself before this call, for a singular pronoun whose
// gender is not 2, for example under lexie::dire.
bool MotifPronomProposition(const MaillonParcours* lien, bool proposition, CellulePhrase* cellule);
bool MotifSujetCoordTestsCommuns(const MaillonParcours* lien, SArbre* a, SArbre* x, CellulePhrase* cellule);
bool MotifCODOuCircTestsCommuns(const MaillonParcours* lien, SArbre* a, SArbre* x, CellulePhrase* cellule,
                                bool conflitAdmis);
