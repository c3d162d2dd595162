#pragma once
// The agent of a document of the page-layout program. For the tools it
// works on the object that holds the host's selection (a story, a cell or
// a footnote). For the corrector it presents the whole document as one
// flat text: the stories in page order (a story listed once, on the first
// page where one of its frames lies; stories on the pasteboard left out),
// each followed by the cells of its tables (table by table, row by row)
// and then by its footnotes; positions are UTF-16 offsets. When the user had selected text as the correction
// started, it works on the selected object only (the selection sub-mode).
//
// Blocks for the corrector are served from the pieces' copies; a check
// before a correction and the correction itself address one piece only,
// so that a range crossing into the next piece is refused, and a write is
// cut at its piece's end. Every event error is caught in the operation
// that sent it, which answers its neutral value; only the naming of the
// document lets its error through (the preparation then fails).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/containers/Tas.h"
#include "connectors/core/StAEDescriptor.h"
#include "connectors/publishing/AgentMiseEnPageAE.h"
#include "connectors/publishing/ElementInDesign.h"

class TexteurInDesign : public AgentMiseEnPageAE {
public:
    static constexpr std::uint8_t kCodeTexteur = 19;
    static constexpr std::uint64_t kBlocTas = 16384;

    TexteurInDesign();
    ~TexteurInDesign() override;

    // The name of document 1 of the process (NUL-terminated Mac Roman, at
    // most taille - 1 bytes). The toolkit's error reaches the caller.
    static void DonneNomDocumentActif(const plat::ProcessSerialNumber& psn, char* tampon, std::size_t taille);

    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void ReprendsPourCorrecteur() override;
    void ReprendsPourOutils() override;
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    bool CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t reference, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override;
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void Suspends() override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference) override;

    // The process and the document's name (at most 255 bytes); the host's
    // major version read (0 when it cannot be).
    virtual void Initialise(const plat::ProcessSerialNumber& psn, const char* nom);
    // The flat text's pieces, read again from the host.
    virtual void ConstruisListeElements();
    // monDocument: the front document by its name; throws when the name
    // cannot be read.
    virtual void DesigneDocument();
    // The specifier of a piece, by index (story; cell of table of story;
    // footnote of story); another kind leaves it untouched.
    virtual void CreeSpecElement(AEDesc& spec, const ElementInDesign& element);
    // The length of a story ("cflo"), a cell or a footnote; 0 otherwise or
    // on an error.
    virtual std::int32_t DonneLongueurObjet(plat::OSType classe, const AEDesc& spec);
    // A piece's text and length from a text descriptor.
    virtual void LisTexteElement(const AEDesc& texte, ElementInDesign& element);
    // Makes the host show its selection.
    virtual void MontreSelection();
    // Selects characters [debut, fin) of an object, then shows them.
    virtual void SelectionneTexte(const AEDesc& objet, std::int32_t debut, std::int32_t fin);
    virtual void CalculeFinDocument();
    // Reads the host's selection into the positions and maSelection; the
    // optional outputs receive the caret's container id and the cell range.
    virtual void LisSelection(int* idConteneur = nullptr, int* colonneDebut = nullptr, int* rangeeDebut = nullptr,
                              int* colonneFin = nullptr, int* rangeeFin = nullptr);

    // LisSelection's reading of the selection's specifier the host gave;
    // the lengths of the objects it names are asked of the host.
    void LisSpecSelection(const AEDesc& selection, int* idConteneur, int* colonneDebut, int* rangeeDebut,
                          int* colonneFin, int* rangeeFin);

    // The object's text from character debut + 1 to character fin; the
    // text is left as it was on an error.
    void LisTexteObjet(const AEDesc& objet, std::int32_t debut, std::int32_t fin, UniChaine& texte);
    // The host's current text of [debut, fin), within one piece.
    void LisTexteHote(std::int32_t debut, std::int32_t fin, UniChaine& texte);

    // The piece holding a flat position (the first whose end exceeds it)
    // and its flat start; null when none.
    ElementInDesign* TrouveElement(std::int32_t position, std::int32_t& debutElement) const;

    std::vector<ElementInDesign*> mesElements;
    bool mesElementsConstruits = false;
    std::unique_ptr<Tas> monTas;
    bool jeDoisReconstruire = true;
    plat::OSType maClasseSelection = 0;
    int maVersion = 0;

protected:
    std::size_t DonneNombrePieces() const override;
    std::int32_t DonneLongueurPiece(std::size_t i) const override;
    // Sends an event without waiting, its error ignored; false when it
    // could not be sent.
    bool EnvoieSansAttendre(plat::OSType classe, plat::OSType id, const AEDesc* direct);

private:
    void DetruisElements();
    template <class T>
    T* NouvelElement();
};
