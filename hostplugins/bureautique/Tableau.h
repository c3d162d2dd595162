#pragma once
// A table of a writer text as an element of the text model: its text
// cells laid out one after the other in the order of the host's cell
// names, each with its own Texte, with no separator between cells. Notes
// anchored in a cell live in that cell's text; the table lists them so
// that a correction can put them back after rebuilding the table. Frames
// anchored in a table go after it.

#include <vector>

#include "hostplugins/bureautique/Cellule.h"
#include "hostplugins/bureautique/Paragraphe.h"

class Tableau : public Paragraphe {
public:
    Tableau(const com::sun::star::uno::Any& element, std::int32_t debut, std::int32_t numero);
    ~Tableau() override;

    // Reads the cells (none when the element is not a table).
    void Lis() override;
    void Relis(const com::sun::star::uno::Any& element) override;
    void Decale(std::int32_t delta) override;
    // The box end of the cell that holds p; -1 without cells.
    std::int32_t DonnePosFinBoite(std::int32_t p) override;
    com::sun::star::uno::Reference<com::sun::star::text::XTextRange> DonnePlageA(std::int32_t p,
                                                                                 bool pourDebut) override;
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseur(std::int32_t p,
                                                                                   bool pourDebut) override;
    void DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) override;
    std::int32_t DonnePosition(const com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& r) override;
    // Into the cell that holds p; the later cells and the table's end move.
    bool InsereNote(std::int32_t p, const com::sun::star::uno::Reference<com::sun::star::text::XFootnote>& note,
                    std::int32_t& longueur, NoteDeBasDePage** creee) override;
    void Affiche(int profondeur) const override;

    const std::vector<std::unique_ptr<Cellule>>& Cellules() const { return mesCellules; }
    // The notes placed in its cells (each owned by its cell's text).
    const std::vector<NoteDeBasDePage*>& Notes() const { return mesNotes; }

private:
    Cellule* CelluleTrouvee(std::int32_t p, bool pourDebut) const;

    std::vector<std::unique_ptr<Cellule>> mesCellules;
    std::vector<NoteDeBasDePage*> mesNotes;
};
