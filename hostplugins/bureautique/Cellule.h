#pragma once
// One cell of a host table. A text cell holds a Texte of its own and takes
// its positions; a cell of any other content (empty, a value, a formula)
// takes none. The class serves the writer's tables and the spreadsheets'
// cells alike.

#include <cstdint>
#include <memory>
#include <string>

#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XFootnote.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>

class NoteDeBasDePage;
class Texte;

class Cellule {
public:
    // The host's content types.
    enum : std::int32_t { kContenuVide = 0, kContenuValeur = 1, kContenuTexte = 2, kContenuFormule = 3 };

    Cellule(const com::sun::star::uno::Reference<com::sun::star::table::XCell>& cellule, std::int32_t debut,
            std::int32_t numero);
    ~Cellule();
    Cellule(const Cellule&) = delete;
    Cellule& operator=(const Cellule&) = delete;

    std::int32_t Debut() const { return debut; }
    std::int32_t Fin() const { return fin; }
    std::int32_t Contenu() const { return monContenu; }
    std::int32_t Numero() const { return monNumero; }
    const Texte* TexteCellule() const { return monTexte.get(); }
    const com::sun::star::uno::Reference<com::sun::star::table::XCell>& CelluleHote() const { return maCellule; }

    // A text cell builds its Texte again from the cell.
    void Relis();
    // The same from another object of the same host cell (a spreadsheet's
    // cell object keeps its text as it was before an edit made through a
    // cursor of its own text).
    void Relis(const com::sun::star::uno::Reference<com::sun::star::table::XCell>& cellule);
    void Decale(std::int32_t delta);
    void DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const;
    std::int32_t DonnePosition(const com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& r) const;
    com::sun::star::uno::Reference<com::sun::star::text::XTextRange> DonnePlageA(std::int32_t p, bool pourDebut) const;
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseur(std::int32_t p,
                                                                                   bool pourDebut) const;
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseurDebut() const;
    // Places the note inside the cell's text; the cell's end grows by the
    // room it takes.
    bool InsereNote(std::int32_t p, const com::sun::star::uno::Reference<com::sun::star::text::XFootnote>& note,
                    std::int32_t& longueur, NoteDeBasDePage** creee);
    // The box end its text answers, or the cell's end.
    std::int32_t DonnePosFinBoite(std::int32_t p) const;
    // Both cells give an address and the addresses are the same.
    bool MemeCellule(const Cellule& autre) const;
    void Affiche(int profondeur) const;

private:
    com::sun::star::uno::Reference<com::sun::star::table::XCell> maCellule;
    std::int32_t debut;
    std::int32_t fin;
    std::int32_t monContenu = kContenuVide;
    std::unique_ptr<Texte> monTexte;
    std::int32_t monNumero;
};
