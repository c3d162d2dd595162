#pragma once
// The list of corrections: one row per underline record the controller
// lists, in the order it gives them. A row shows while its record is
// listed, not erased and active or corrected.

#include <vector>

#include "app/corrector/window/DetectionsView.h"

class Souligne;

class CorrectionDetectionsView : public DetectionsView {
public:
    explicit CorrectionDetectionsView(plat::ui::Rect cadre = {}) : DetectionsView(cadre, "liste-corrections") {}

    // The records after the row of `precedente` (first when null), or at
    // the end; the table shows them at the next rafraichisListeDetections.
    void ajouteDetectionsDansListe(const std::vector<Souligne*>& soulignes, bool aLaFin, Souligne* precedente);
    // Removes the rows of the records; every row with null.
    void oteDetectionsDansListe(const std::vector<Souligne*>* soulignes);
    // The rows' records read again (their changed marks cleared).
    void actualiseListeDetections();
    void rafraichisTable() { Note("rafraichisTable"); }
    void recalculePredicat() { Note("recalculePredicat"); }
    void selectionneDetectionDansListe(Souligne* souligne);

    const std::vector<Souligne*>& Rangees() const { return mesRangees; }
    // The rows shown.
    std::vector<Souligne*> RangeesVisibles() const;
    Souligne* Selection() const { return maSelection; }
    static bool EstVisible(const Souligne& s);

    std::string ValeurArbre() const override;

private:
    std::vector<Souligne*> mesRangees;
    Souligne* maSelection = nullptr;
};
