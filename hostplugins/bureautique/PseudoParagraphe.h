#pragma once
// An element of the text model whose content is a separate host text with
// a Texte of its own: a footnote or endnote (NoteDeBasDePage) or a text
// frame (CadreTexte). It goes into its owner's list right after the
// element that holds its anchor.

#include <memory>

#include <com/sun/star/text/XText.hpp>

#include "hostplugins/bureautique/Paragraphe.h"

class Texte;

class PseudoParagraphe : public Paragraphe {
public:
    PseudoParagraphe(const com::sun::star::uno::Reference<com::sun::star::text::XText>& texteHote, std::int32_t debut,
                     std::int32_t numero);
    ~PseudoParagraphe() override;

    // Builds its Texte from its host text, starting at debut.
    void Lis() override;
    void Relis(const com::sun::star::uno::Any& element) override;
    void Decale(std::int32_t delta) override;
    // Its own end, whatever position inside it is asked.
    std::int32_t DonnePosFinBoite(std::int32_t p) override;
    com::sun::star::uno::Reference<com::sun::star::text::XTextRange> DonnePlageA(std::int32_t p,
                                                                                 bool pourDebut) override;
    com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseur(std::int32_t p,
                                                                                   bool pourDebut) override;
    void DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) override;
    std::int32_t DonnePosition(const com::sun::star::uno::Reference<com::sun::star::text::XTextRange>& r) override;
    void Affiche(int profondeur) const override;
    // A cursor at the start of its text.
    virtual com::sun::star::uno::Reference<com::sun::star::text::XTextCursor> DonneCurseurDebut();

    const Texte* Contenu() const { return monTexte.get(); }

protected:
    com::sun::star::uno::Reference<com::sun::star::text::XText> monTexteHote;
    std::unique_ptr<Texte> monTexte;
};
