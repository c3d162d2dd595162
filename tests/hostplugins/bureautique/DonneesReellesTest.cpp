// The model of a real document: the sample sentence and a chapter of the
// French Debian Reference, with a table and two footnotes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>

#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using essai::EnUtf8;
using essai::Redacteur;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

class DonneesReellesTest : public essai::AvecDocument {};

// The body's text as the suite gives it (getString), laid out as the model
// lays it out.
std::u16string TexteDuCorpsCommeLeModele(const Reference<text::XTextDocument>& document)
{
    Reference<text::XText> corps = document->getText();
    std::u16string texte = essai::EnU16(EnUtf8(corps->getString()));
    // The notes, the last one first: the text of the body up to a note's
    // anchor ends with its label.
    Reference<com::sun::star::container::XIndexAccess> notes =
        Reference<text::XFootnotesSupplier>(document, UNO_QUERY)->getFootnotes();
    for (sal_Int32 i = notes->getCount() - 1; i >= 0; --i) {
        Reference<text::XTextContent> note(notes->getByIndex(i), UNO_QUERY);
        Reference<text::XTextRange> ancre = note->getAnchor();
        Reference<text::XTextCursor> jusquA = corps->createTextCursorByRange(corps->getStart());
        jusquA->gotoRange(ancre->getEnd(), true);
        const std::size_t fin = essai::EnU16(EnUtf8(jusquA->getString())).size();
        const std::size_t etiquette = essai::EnU16(EnUtf8(ancre->getString())).size();
        const std::size_t finParagraphe = std::min(texte.find(u'\n', fin), texte.size());
        texte.insert(finParagraphe, u"\n" + essai::EnU16(EnUtf8(Reference<text::XText>(note, UNO_QUERY)->getString())));
        texte.erase(fin - etiquette, etiquette);
    }
    Reference<com::sun::star::container::XIndexAccess> tables(
        Reference<text::XTextTablesSupplier>(document, UNO_QUERY)->getTextTables(), UNO_QUERY);
    for (sal_Int32 i = 0; i < tables->getCount(); ++i) {
        Reference<text::XTextTable> table(tables->getByIndex(i), UNO_QUERY);
        std::u16string separees, jointes;
        for (const rtl::OUString& nom : table->getCellNames()) {
            const std::u16string cellule =
                essai::EnU16(EnUtf8(Reference<text::XText>(table->getCellByName(nom), UNO_QUERY)->getString()));
            separees += (separees.empty() ? u"" : u"\n") + cellule;
            jointes += cellule;
        }
        const std::size_t ou = texte.find(separees);
        if (ou != std::u16string::npos) texte.replace(ou, separees.size(), jointes);
    }
    return texte;
}

TEST_F(DonneesReellesTest, LeTexteDuModeleEstCeluiDuDocument)
{
    std::ifstream exemple(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
    std::string phrase;
    ASSERT_TRUE(std::getline(exemple, phrase));
    const std::vector<std::string> chapitre = essai::ChapitreReference();
    ASSERT_GT(chapitre.size(), 40u);

    // The document, and the text the model must give for it: the
    // paragraphs, the table's cells run together, each note after the
    // paragraph that holds its anchor.
    Redacteur redacteur(monDocument);
    std::string attendu = phrase;
    redacteur.Paragraphe(phrase);
    for (std::size_t i = 0; i < chapitre.size(); ++i) {
        if (i == 4) {
            redacteur.Table(2, 2, {"Étage", "Programme", "chargeur initial", "GRUB"});
            redacteur.Texte(chapitre[i]);
            attendu += "\nÉtageProgrammechargeur initialGRUB\n" + chapitre[i];
        } else {
            redacteur.Paragraphe(chapitre[i]);
            attendu += "\n" + chapitre[i];
        }
        if (i == 1 || i == 10) {
            const std::string note = "Une note sur « " + chapitre[i].substr(0, chapitre[i].find(' ')) + " ».";
            redacteur.Note(note);
            attendu += "\n" + note;
        }
    }
    auto modele = essai::ModeleCorps(monDocument);
    EXPECT_EQ(essai::TexteDe(*modele), attendu);
    EXPECT_EQ(modele->Fin(), static_cast<std::int32_t>(essai::EnU16(attendu).size()));
    // The same text from the suite's own text of the body, its paragraph
    // ends as U+000A: each note's label taken out of its paragraph and
    // the note's text put after that paragraph, the table's cells (each
    // one a paragraph in the suite's text) run together.
    EXPECT_EQ(EnUtf8(essai::EnU16(essai::TexteDe(*modele))), EnUtf8(TexteDuCorpsCommeLeModele(monDocument)));
    // Each paragraph's text is the suite's own text of that paragraph,
    // where no note is anchored (the suite's text of a paragraph shows a
    // note's label, the model gives the note after the paragraph).
    std::size_t paragraphes = 0, egaux = 0;
    for (auto& element : modele->Elements()) {
        if (element->Sorte() != Paragraphe::kSorteParagraphe) continue;
        ++paragraphes;
        bool note = false;
        for (auto& portion : element->Portions()) note = note || portion->Type() == Portion::kTypeNote;
        if (note) continue;
        std::u16string s;
        element->DonneTexte(s, -1, -1);
        EXPECT_EQ(EnUtf8(s), EnUtf8(Reference<text::XTextRange>(element->Element(), UNO_QUERY)->getString()));
        ++egaux;
    }
    EXPECT_EQ(paragraphes, chapitre.size() + 1);
    EXPECT_EQ(egaux, paragraphes - 2);

    // «19ème» → «19e», saved and read back by the suite itself.
    ASSERT_EQ(essai::TexteDe(*modele, 57, 62), "19ème");
    modele->Corrige(57, 62, -2, u"19e");
    EXPECT_EQ(modele->Fin(), static_cast<std::int32_t>(essai::EnU16(attendu).size()) - 2);
    EXPECT_EQ(essai::TexteDe(*modele, 50, 70), "ec son 19e carnet de");
    const std::string fichier = essai::SuiteEssai::Instance().Dossier() + "/reel.odt";
    uno::Sequence<com::sun::star::beans::PropertyValue> filtre(1);
    filtre[0].Name = U8("FilterName");
    filtre[0].Value <<= U8("writer8");
    Reference<com::sun::star::frame::XStorable>(monDocument, UNO_QUERY)->storeToURL(U8("file://" + fichier), filtre);
    const std::string lu = essai::Sortie(
        std::string(ELVORIN_PROGRAMME_BUREAUTIQUE) + "/soffice --headless --norestore -env:UserInstallation=file://" +
        essai::SuiteEssai::Instance().Dossier() + "/lecture --cat " + fichier + " 2>/dev/null");
    EXPECT_NE(lu.find("son 19e carnet"), std::string::npos) << lu.substr(0, 300);
    EXPECT_EQ(lu.find("19ème"), std::string::npos);
}

}  // namespace
