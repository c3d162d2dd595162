#pragma once
// The core of a correction controller, as far as its sentence cells need it:
// the pairing records of each block of host text, the order of host
// positions, the stop of the analysis workers with the wake-up of the cells
// that wait, and the re-synchronisation of cells with an edited text by the
// sequence difference.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/words/ICtrlCellules.h"

class CellulePhrase;
class Liste;
class Tas;

class CtrlCorr : public ICtrlCellules {
public:
    CtrlCorr();
    ~CtrlCorr() override;
    CtrlCorr(const CtrlCorr&) = delete;
    CtrlCorr& operator=(const CtrlCorr&) = delete;

    // ---- Pairing records

    // Pairs the marks of the block of host text that starts at `debut` and
    // keeps its records for the cells that lie in it (a block at the same
    // start is replaced).
    void PrepareMarquesBloc(const char* texte, std::int32_t longueur, std::int32_t debut);
    // Forgets every block's records.
    void OublieMarques();
    Liste* DonneMarquesCellule(const CellulePhrase& cellule) override;
    int ComparePositions(std::int32_t a, std::int32_t b) const override;

    // ---- Workers

    // The cells whose waits a stop must wake (the controller does not own
    // them).
    void AjouteCellule(CellulePhrase* cellule);
    void EnleveCellule(CellulePhrase* cellule);
    // Sets the workers' stop flag, then wakes the waiters of every cell.
    void ArreteTravailleurs();
    // Clears the stop flag before new analyses.
    void RelanceTravailleurs();

    // ---- Re-synchronisation

    // The index among `anciennes` of the first old sentence that the new
    // text is a version of, trying the indices at increasing distance before
    // and after `depart`, within [borneMin, borneMax]; tolerant only during
    // the first three tries and when asked. -1 when none.
    static int ChercheSemblable(const char* nouveau, const std::vector<std::string>& anciennes, int depart,
                                int borneMin, int borneMax, bool tolerant);
    // For each new sentence, the index of the old one it continues, or -1:
    // the sequence difference over whole sentences, with a sentence-by-
    // sentence search when fewer than 30 % found a counterpart and at most
    // three are left.
    static std::vector<std::int32_t> ApparieListesPhrases(const std::vector<std::string>& anciennes,
                                                          const std::vector<std::string>& nouvelles);

private:
    struct Bloc {
        std::int32_t debut;
        std::int32_t fin;
        Liste* marques;
    };
    std::vector<Bloc> mesBlocs;
    Tas* monTasMarques;
    std::mutex monMutexCellules;
    std::vector<CellulePhrase*> mesCellules;
};
