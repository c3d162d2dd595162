#pragma once
// Builds the tests' writer documents through the suite's interfaces, one
// piece at a time at the end of the body: paragraphs, text, fields,
// notes, tables and frames; and the model of a body as the
// writer's texteur lays it out (the body's Texte, then its footnotes,
// endnotes and frames placed at their anchors).

#include <memory>
#include <string>
#include <vector>

#include <com/sun/star/text/XFootnote.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextTable.hpp>

#include "hostplugins/bureautique/Texte.h"

namespace essai {

rtl::OUString U8(const std::string& texte);
std::string EnUtf8(const rtl::OUString& texte);
std::u16string EnU16(const std::string& texte);
std::string EnUtf8(const std::u16string& texte);

class Redacteur {
public:
    explicit Redacteur(com::sun::star::uno::Reference<com::sun::star::text::XTextDocument> document);

    const com::sun::star::uno::Reference<com::sun::star::text::XText>& Corps() const { return monCorps; }

    // Starts a paragraph (the first one fills the document's own) holding
    // `texte`.
    Redacteur& Paragraphe(const std::string& texte = std::string());
    // Appends to the last paragraph.
    Redacteur& Texte(const std::string& texte);
    Redacteur& Champ();
    // A footnote (or an endnote) anchored at the end of the last paragraph.
    com::sun::star::uno::Reference<com::sun::star::text::XFootnote> Note(const std::string& texte, bool finale = false);
    // A table at the end of the body: its cells' texts row by row ("" for
    // an empty cell); a paragraph follows it.
    com::sun::star::uno::Reference<com::sun::star::text::XTextTable> Table(int lignes, int colonnes,
                                                                           const std::vector<std::string>& textes);
    // A text frame anchored in the last paragraph.
    com::sun::star::uno::Reference<com::sun::star::text::XTextFrame> Cadre(const std::string& texte);

    // The document's factory's new object of a service.
    com::sun::star::uno::Reference<com::sun::star::uno::XInterface> Cree(const char* service) const;

private:
    com::sun::star::uno::Reference<com::sun::star::text::XTextDocument> monDocument;
    com::sun::star::uno::Reference<com::sun::star::text::XText> monCorps;
    bool monPremier = true;
};

// The body's model: its Texte, then each footnote, endnote and frame
// placed at the position of its anchor.
std::unique_ptr<::Texte> ModeleCorps(const com::sun::star::uno::Reference<com::sun::star::text::XTextDocument>& doc);

// The standard output of a shell command.
std::string Sortie(const std::string& commande);
// The paragraphs of chapter 3 of the French Debian Reference (its text
// form): its blocks of lines, each joined by spaces, without the drawn
// tables.
std::vector<std::string> ChapitreReference();

// The model's whole text in UTF-8.
std::string TexteDe(const ::Texte& texte, std::int32_t a = -1, std::int32_t b = -1);

}  // namespace essai
