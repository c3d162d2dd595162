#pragma once
// What the analyser asks of the correction controller that hands it the
// sentences: recording analyses, antecedents from earlier sentences,
// analysing further sentences for the anaphora code, and whether its host
// accepts corrections of detections. The controller lives in a higher layer
// and implements this interface.

#include <cstdint>

class Analyseur;
class CellulePhrase;
class IterListe;
class Liste;
class SArbre;

class IControleurAnalyse {
public:
    virtual ~IControleurAnalyse() = default;
    // Hands one analysis of the cell (partial when no complete analysis was
    // found), with its detections (a list in the analyser's pool, or null)
    // and its weight byte (weight × 128 / the best weight; 128 for a partial
    // one), to the cell's result (Affichage::EnregistreAnalyse). Also called
    // EnregistreAnalyse or NoteArbre on the controller elsewhere.
    virtual void AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, int32_t partielle, Liste* detections,
                               uint8_t poids) = 0;
    // The number of analyses recorded for the cell; -1 when the controller
    // keeps no record for it.
    virtual int DonneNbAnalysesEnregistrees(CellulePhrase* /*cellule*/) { return -1; }
    // The root of the best analysis recorded for the cell (null: none).
    virtual SArbre* DonneMeilleureAnalyseEnregistree(CellulePhrase* /*cellule*/) { return nullptr; }
    // Puts back the analyses of the cell that were set aside.
    virtual void RestaureAnalysesMisesDeCote(CellulePhrase* /*cellule*/) {}
    // Adds to the list the antecedent candidates of the n sentences before
    // the cursor's cell; answers n. A controller that keeps no earlier
    // sentences adds nothing.
    virtual int32_t AjouteAntecedentsPrecedents(Analyseur* /*analyseur*/, IterListe* /*curseur*/, int32_t n,
                                                Liste* /*liste*/)
    {
        return n;
    }
    // Adds to the list the antecedent candidates of the n-th sentence before
    // the cursor's cell (every candidate with `tout`); answers n.
    virtual int32_t AjouteAntecedentsPhrase(Analyseur* /*analyseur*/, IterListe* /*curseur*/, int32_t n,
                                            Liste* /*liste*/, bool /*tout*/)
    {
        return n;
    }
    // The recorded analyses of the cell whose root fails the test go to its
    // set-aside list; set-aside ones that pass it return to the ordered list
    // (true when one did). Without records: nothing.
    using TestRacine = bool (*)(SArbre* racine, void* donnee);
    virtual void MetsDeCoteAnalysesInvalides(CellulePhrase* /*cellule*/, TestRacine /*test*/, void* /*donnee*/) {}
    virtual bool ReadmetAnalysesValides(CellulePhrase* /*cellule*/, TestRacine /*test*/, void* /*donnee*/)
    {
        return false;
    }
    // Analyses up to `nombre` further sentences from the position.
    virtual void AnalysePhrases(Analyseur* /*analyseur*/, const IterListe& /*position*/, int /*nombre*/,
                                Liste* /*liste*/)
    {}
    virtual void TermineAnalysePhrases(Analyseur* /*analyseur*/, const IterListe& /*position*/, int /*nombre*/,
                                       Liste* /*liste*/, bool /*drapeau*/)
    {}
    // Whether the host accepts corrections of detections.
    virtual bool AccepteCorrectionDetection() { return false; }
};
