#pragma once
// What the analyser asks of the correction controller that hands it the
// sentences: recording analyses, analysing further sentences for the
// anaphora code, and whether its host accepts corrections of detections. The
// controller lives in a higher layer and implements this interface.

#include <cstdint>

class Analyseur;
class CellulePhrase;
class IterListe;
class Liste;
class SArbre;

class IControleurAnalyse {
public:
    virtual ~IControleurAnalyse() = default;
    // Records one analysis of the cell (partial when no complete analysis
    // was found), with its detections (a list in the analyser's pool, or
    // null) and the weight ratio out of 128.
    virtual void EnregistreAnalyse(CellulePhrase* cellule, SArbre* racine, bool partielle, Liste* detections,
                                   uint8_t rapportPoids) = 0;
    // The number of analyses recorded for the cell; -1 when the controller
    // keeps no record for it.
    virtual int DonneNbAnalysesEnregistrees(CellulePhrase* /*cellule*/) { return -1; }
    // The root of the best analysis recorded for the cell (null: none).
    virtual SArbre* DonneMeilleureAnalyseEnregistree(CellulePhrase* /*cellule*/) { return nullptr; }
    // Puts back the analyses of the cell that were set aside.
    virtual void RestaureAnalysesMisesDeCote(CellulePhrase* /*cellule*/) {}
    // Analyses up to `nombre` further sentences from the position.
    virtual void AnalysePhrases(Analyseur* /*analyseur*/, const IterListe& /*position*/, int /*nombre*/,
                                Liste* /*liste*/)
    {}
    virtual void TermineAnalysePhrases(Analyseur* /*analyseur*/, const IterListe& /*position*/, int /*nombre*/,
                                       Liste* /*liste*/, bool /*drapeau*/)
    {}
    virtual bool AccepteCorrectionDetection() { return false; }
};
