#pragma once
// One cell of a host table. A text cell holds a Texte of its own and takes
// its positions; a cell of any other content (empty, a value, a formula)
// takes none. The class serves the writer's tables and the spreadsheets'
// cells alike.
//
// A spreadsheet's cell is read by its string (kLectureChaine): a cell of
// one paragraph takes the string's length and answers its text from the
// string, and its Texte is built only when a range, a cursor or a box end
// is first asked for, since most cells of a sheet are only read. A cell of
// several paragraphs builds its Texte at once. When the Texte built later
// does not have the string's length (a field, which the string shows and
// the Texte counts as no position), the cell keeps the string's positions
// and makes its ranges by moving a cursor over its own text.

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
    // How a text cell is read: its Texte at once (a writer table's cell),
    // or its string first (a spreadsheet's cell).
    enum class Lecture { kModele, kChaine };

    Cellule(const com::sun::star::uno::Reference<com::sun::star::table::XCell>& cellule, std::int32_t debut,
            std::int32_t numero, Lecture lecture = Lecture::kModele);
    ~Cellule();
    Cellule(const Cellule&) = delete;
    Cellule& operator=(const Cellule&) = delete;

    std::int32_t Debut() const { return debut; }
    std::int32_t Fin() const { return fin; }
    std::int32_t Contenu() const { return monContenu; }
    std::int32_t Numero() const { return monNumero; }
    // The cell's Texte, built now when it was read by its string; null for
    // a cell of another content, or when the Texte does not match the
    // string.
    const Texte* TexteCellule() const { return Modele(); }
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
    const Texte* Modele() const;

    com::sun::star::uno::Reference<com::sun::star::table::XCell> maCellule;
    std::int32_t debut;
    std::int32_t fin;
    std::int32_t monContenu = kContenuVide;
    // Built on demand for a cell read by its string (see above).
    mutable std::unique_ptr<Texte> monTexte;
    std::int32_t monNumero;
    Lecture maLecture;
    // The string of a one-paragraph cell read by its string; its Texte
    // is then made later, or found not to match (monTexteEcarte).
    bool monTexteDiffere = false;
    mutable bool monTexteEcarte = false;
    std::u16string maChaine;
};
