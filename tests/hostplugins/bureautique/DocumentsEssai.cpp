/*
 * Writes test documents through the suite's interfaces and brings their text back in forms the
 * tests can compare. Redacteur asks for the body's end again at each insertion, so the order of
 * calls is the order of the document, and monPremier tells whether the paragraph a new document
 * starts with is still unused. Notes, tables and frames come from the document's own factory, are
 * inserted, and are filled only then. Strings enter as UTF-8 and become UTF-16 for the suite and
 * the model, whose positions count UTF-16 units. Sortie runs the command from which
 * ChapitreReference cuts real paragraphs.
 */
#include "tests/hostplugins/bureautique/DocumentsEssai.h"

#include <cstdio>
#include <sstream>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XEndnotesSupplier.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextFramesSupplier.hpp>

#include "hostplugins/bureautique/TexteurOpenOffice2_Writer.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

namespace essai {

rtl::OUString U8(const std::string& texte)
{
    // The length is passed along, so a NUL inside the text does not cut it short.
    return rtl::OStringToOUString(rtl::OString(texte.data(), static_cast<sal_Int32>(texte.size())),
                                  RTL_TEXTENCODING_UTF8);
}

std::string EnUtf8(const rtl::OUString& texte)
{
    const rtl::OString octets = rtl::OUStringToOString(texte, RTL_TEXTENCODING_UTF8);
    return std::string(octets.getStr(), static_cast<std::size_t>(octets.getLength()));
}

std::u16string EnU16(const std::string& texte)
{
    const rtl::OUString u = U8(texte);
    // Both types are 16-bit units, so the buffer is copied as it is. The size counts units, not
    // bytes: "é" is one here and two in UTF-8.
    return std::u16string(reinterpret_cast<const char16_t*>(u.getStr()), static_cast<std::size_t>(u.getLength()));
}

std::string EnUtf8(const std::u16string& texte)
{
    return EnUtf8(
        rtl::OUString(reinterpret_cast<const sal_Unicode*>(texte.data()), static_cast<sal_Int32>(texte.size())));
}

Redacteur::Redacteur(Reference<text::XTextDocument> document)
    : monDocument(std::move(document)), monCorps(monDocument->getText())
{}

Reference<uno::XInterface> Redacteur::Cree(const char* service) const
{
    // The throwing query turns a missing interface into an exception here instead of a null
    // reference used later.
    Reference<com::sun::star::lang::XMultiServiceFactory> fabrique(monDocument, UNO_QUERY_THROW);
    return fabrique->createInstance(rtl::OUString::createFromAscii(service));
}

Redacteur& Redacteur::Paragraphe(const std::string& texte)
{
    // The first paragraph goes into the empty one the document already has; a break there would
    // leave a blank paragraph on top.
    if (!monPremier)
        monCorps->insertControlCharacter(monCorps->getEnd(), text::ControlCharacter::PARAGRAPH_BREAK, false);
    monPremier = false;
    return Texte(texte);
}

Redacteur& Redacteur::Texte(const std::string& texte)
{
    // Text written first also uses up that paragraph, so Texte("a") then Paragraphe("b") gives two
    // paragraphs and not "ab".
    monPremier = false;
    if (!texte.empty()) monCorps->insertString(monCorps->getEnd(), U8(texte), false);
    return *this;
}

Redacteur& Redacteur::Champ()
{
    Reference<text::XTextContent> champ(Cree("com.sun.star.text.TextField.PageNumber"), UNO_QUERY_THROW);
    monCorps->insertTextContent(monCorps->getEnd(), champ, false);
    return *this;
}

Reference<text::XFootnote> Redacteur::Note(const std::string& texte, bool finale)
{
    // Endnotes offer the footnote interface too, so one return type serves both.
    Reference<text::XFootnote> note(Cree(finale ? "com.sun.star.text.Endnote" : "com.sun.star.text.Footnote"),
                                    UNO_QUERY_THROW);
    // The note is anchored before its text is set, since it has no text of its own until it is
    // part of the document.
    monCorps->insertTextContent(monCorps->getEnd(), Reference<text::XTextContent>(note, UNO_QUERY_THROW), false);
    Reference<text::XText>(note, UNO_QUERY_THROW)->setString(U8(texte));
    return note;
}

Reference<text::XTextTable> Redacteur::Table(int lignes, int colonnes, const std::vector<std::string>& textes)
{
    Reference<text::XTextTable> table(Cree("com.sun.star.text.TextTable"), UNO_QUERY_THROW);
    // The size has to be set before the table is inserted; it cannot be initialized afterwards.
    table->initialize(lignes, colonnes);
    // A table inserted at the body's end goes before its last paragraph,
    // which then follows it.
    monCorps->insertControlCharacter(monCorps->getEnd(), text::ControlCharacter::PARAGRAPH_BREAK, false);
    monCorps->insertTextContent(monCorps->getEnd(), Reference<text::XTextContent>(table, UNO_QUERY_THROW), false);
    const uno::Sequence<rtl::OUString> noms = table->getCellNames();
    // The names come row by row (A1, B1, A2, B2 for two by two), which matches the order of
    // `textes`. Surplus texts are ignored, and cells without one stay empty.
    for (sal_Int32 i = 0; i < noms.getLength() && i < static_cast<sal_Int32>(textes.size()); ++i)
        if (!textes[static_cast<std::size_t>(i)].empty())
            Reference<text::XText>(table->getCellByName(noms[i]), UNO_QUERY_THROW)
                ->setString(U8(textes[static_cast<std::size_t>(i)]));
    return table;
}

Reference<text::XTextFrame> Redacteur::Cadre(const std::string& texte)
{
    Reference<text::XTextFrame> cadre(Cree("com.sun.star.text.TextFrame"), UNO_QUERY_THROW);
    // As with a note, the frame goes into the document first and gets its text afterwards.
    monCorps->insertTextContent(monCorps->getEnd(), Reference<text::XTextContent>(cadre, UNO_QUERY_THROW), false);
    cadre->getText()->setString(U8(texte));
    return cadre;
}

std::unique_ptr<::Texte> ModeleCorps(const Reference<text::XTextDocument>& doc)
{
    return TexteurOpenOffice2_Writer::ConstruisModele(doc, true, true, true);
}

std::string Sortie(const std::string& commande)
{
    // The command's exit status is not looked at and its error output is not captured: a command
    // that fails gives whatever it printed, often an empty string, so callers must check the
    // content.
    std::string sortie;
    FILE* flux = popen(commande.c_str(), "r");
    if (flux == nullptr) return sortie;
    char tampon[4096];
    std::size_t n;
    while ((n = fread(tampon, 1, sizeof tampon, flux)) > 0) sortie.append(tampon, n);
    pclose(flux);
    return sortie;
}

// The paragraphs of the Reference's chapter 3: its blocks of lines, each
// joined by spaces; the drawn tables are left out.
std::vector<std::string> ChapitreReference()
{
    const std::string tout = Sortie("zcat /usr/share/debian-reference/debian-reference.fr.txt.gz");
    // The headings hold no-break spaces.
    const std::size_t debut = tout.find(
                          "\nChapitre\u00a0"
                          "3.\u00a0"),
                      fin = tout.find(
                          "\nChapitre\u00a0"
                          "4.\u00a0");
    std::vector<std::string> paragraphes;
    // A missing file or command ends here too: its empty output holds neither heading, and the
    // caller gets an empty list.
    if (debut == std::string::npos || fin == std::string::npos) return paragraphes;
    // The cut starts after the line break found, so the chapter's own heading is the first
    // paragraph, and it stops before the next chapter's.
    std::istringstream lignes(tout.substr(debut + 1, fin - debut - 1));
    std::string ligne, courant;
    // Closes the current block. One "|" or "+--" anywhere drops the whole block as a drawn table,
    // and an empty block, as between two blank lines, adds nothing.
    auto termine = [&] {
        if (!courant.empty() && courant.find('|') == std::string::npos && courant.find("+--") == std::string::npos)
            paragraphes.push_back(courant);
        courant.clear();
    };
    while (std::getline(lignes, ligne)) {
        const std::size_t premier = ligne.find_first_not_of(" \t");
        // A line of spaces or tabs alone separates paragraphs just as an empty one does.
        if (premier == std::string::npos) {
            termine();
            continue;
        }
        const std::size_t dernier = ligne.find_last_not_of(" \t");
        // Indents and trailing blanks are trimmed and one space joins the lines: "  un " then "
        // deux" gives "un deux".
        if (!courant.empty()) courant += ' ';
        courant += ligne.substr(premier, dernier - premier + 1);
    }
    // The last block may have no blank line after it and would otherwise be lost.
    termine();
    return paragraphes;
}

std::string TexteDe(const ::Texte& texte, std::int32_t a, std::int32_t b)
{
    std::u16string s;
    // The cut is made in UTF-16 before the conversion, so bounds are model positions: "19ème"
    // spans 5 of them but takes 6 bytes in UTF-8.
    texte.DonneTexte(s, a, b);
    return EnUtf8(s);
}

}  // namespace essai
