// The office suite's text model over a bridge to a headless suite of its
// own (the tests' suite, tests/hostplugins/bureautique/SuiteEssai.h).
//
// Modele/Parcours: the model of a chapter of the French Debian Reference
// (with a table and two footnotes) against a walk making the same calls to
// the suite without the model's bookkeeping; goal: ≤ 1.5×.
// Corrige/Reconstruction: the correction of one word in a 1,000-paragraph
// document against a rebuild of its whole model; goal: ≤ 1/50.
// SynchronisationMille: the writer texteur's synchronisation of an
// unchanged 1,000-paragraph document (no rebuild); goal: ≤ 2 ms.
// FeuilleDixMille/EnumerationDixMille: the spreadsheet model of 10,000 text
// cells against the enumeration of the same cells alone; goal: ≤ 2×.
#include <benchmark/benchmark.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>

#include "hostplugins/bureautique/FeuilleDeCalcul.h"
#include "hostplugins/bureautique/TexteurOpenOffice2_Writer.h"
#include "tests/hostplugins/bureautique/ClasseurEssai.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// Global because the benchmark functions take no argument of their own. Prepare fills them once
// and main closes and clears them before the suite stops; a reference still held at program exit
// would be released over a bridge that is already gone.
Reference<text::XTextDocument> gChapitre, gMille, gMilleVisible;
// Held by pointer so that main can choose when it is created and destroyed, both while the suite
// is running.
std::unique_ptr<essai::Classeur> gClasseur;

// Needs a started suite and must run before any benchmark, since they all read these documents
// without testing them. It runs whatever benchmarks the command line selects, and none of its time
// is measured.
void Prepare()
{
    essai::SuiteEssai& suite = essai::SuiteEssai::Instance();
    gChapitre = suite.NouveauDocument();
    essai::Redacteur chapitre(gChapitre);
    const std::vector<std::string> paragraphes = essai::ChapitreReference();
    for (std::size_t i = 0; i < paragraphes.size(); ++i) {
        // The table goes in just ahead of the paragraph of index 4, so the walk and the model both
        // meet a table between ordinary paragraphs.
        if (i == 4) {
            chapitre.Table(2, 2, {"Étage", "Programme", "chargeur initial", "GRUB"});
            chapitre.Texte(paragraphes[i]);
        } else {
            chapitre.Paragraphe(paragraphes[i]);
        }
        // Notes follow the paragraphs of index 1 and 10, so the chapter has its two footnotes only
        // if it gives at least eleven paragraphs.
        if (i == 1 || i == 10) chapitre.Note("Une note.");
    }
    gMille = suite.NouveauDocument();
    essai::Redacteur mille(gMille);
    for (int i = 0; i < 1000; ++i)
        mille.Paragraphe("Le chat du paragraphe " + std::to_string(i) + " dort sur le tapis du salon.");
    // The texteur's document is the desktop's current one: in a window.
    gMilleVisible = suite.NouveauDocument(false);
    essai::Redacteur visible(gMilleVisible);
    for (int i = 0; i < 1000; ++i)
        visible.Paragraphe("Le chat du paragraphe " + std::to_string(i) + " dort sur le tapis du salon.");
    // A sheet of 100 × 100 text cells, written in one call.
    gClasseur = std::make_unique<essai::Classeur>();
    uno::Sequence<uno::Sequence<uno::Any>> lignes(100);
    for (sal_Int32 l = 0; l < 100; ++l) {
        uno::Sequence<uno::Any> ligne(100);
        // The value put in the Any is a string, which makes a text cell. The text follows the row
        // and the column: l = 2 and c = 5 give "cellule 205".
        for (sal_Int32 c = 0; c < 100; ++c) ligne[c] <<= essai::U8("cellule " + std::to_string(l * 100 + c));
        lignes[l] = ligne;
    }
    // Column CV is number 3 × 26 + 22 = 100, so the range is 100 × 100. setDataArray requires an
    // array of exactly the range's size, so the bounds above and this address must change
    // together.
    Reference<com::sun::star::sheet::XCellRangeData> feuille(
        gClasseur->Feuille()->getCellRangeByName(essai::U8("A1:CV100")), UNO_QUERY);
    feuille->setDataArray(lignes);
}

// The calls the model makes to the suite, in the same order.
std::int32_t ParcoursTexte(const Reference<text::XText>& texte);

// Returns the length of the paragraph in UTF-16 units. Every portion is asked for its type, but
// only text portions are asked for their string; the others add nothing.
std::int32_t ParcoursParagraphe(const uno::Any& paragraphe)
{
    std::int32_t longueur = 0;
    Reference<com::sun::star::container::XEnumerationAccess> acces(paragraphe, UNO_QUERY);
    Reference<com::sun::star::container::XEnumeration> portions = acces->createEnumeration();
    while (portions->hasMoreElements()) {
        uno::Any portion = portions->nextElement();
        Reference<com::sun::star::beans::XPropertySet> proprietes(portion, UNO_QUERY);
        rtl::OUString type;
        proprietes->getPropertyValue(rtl::OUString::createFromAscii("TextPortionType")) >>= type;
        if (type.equalsAscii("Text"))
            longueur += Reference<text::XTextRange>(portion, UNO_QUERY)->getString().getLength();
    }
    return longueur;
}

// Calls itself for the text of table cells, so nested content is counted too. Each element,
// paragraph or table, adds one unit beyond its content: a paragraph "chat" gives 4 + 1 = 5, and a
// table whose only text cell holds that paragraph gives 5 + 1 = 6.
std::int32_t ParcoursTexte(const Reference<text::XText>& texte)
{
    std::int32_t longueur = 0;
    Reference<com::sun::star::container::XEnumerationAccess> acces(texte, UNO_QUERY);
    Reference<com::sun::star::container::XEnumeration> elements = acces->createEnumeration();
    while (elements->hasMoreElements()) {
        uno::Any element = elements->nextElement();
        Reference<com::sun::star::lang::XServiceInfo> service(element, UNO_QUERY);
        // Whatever is not a text table is treated as a paragraph and must therefore be enumerable
        // into portions.
        if (service->supportsService(rtl::OUString::createFromAscii("com.sun.star.text.TextTable"))) {
            Reference<text::XTextTable> table(element, UNO_QUERY);
            for (const rtl::OUString& nom : table->getCellNames()) {
                Reference<com::sun::star::table::XCell> cellule = table->getCellByName(nom);
                // Only cells of text type are entered; the others cost the calls for the cell and
                // its type, and add no length.
                if (cellule->getType() == com::sun::star::table::CellContentType_TEXT)
                    longueur += ParcoursTexte(Reference<text::XText>(cellule, UNO_QUERY));
            }
        } else {
            longueur += ParcoursParagraphe(element);
        }
        ++longueur;
    }
    return longueur;
}

// Walks the body first, then each footnote, whose text is not part of the body's enumeration. The
// sum mainly gives the benchmark a result to keep.
std::int32_t Parcours(const Reference<text::XTextDocument>& document)
{
    std::int32_t longueur = ParcoursTexte(document->getText());
    Reference<com::sun::star::container::XIndexAccess> notes =
        Reference<text::XFootnotesSupplier>(document, UNO_QUERY)->getFootnotes();
    for (sal_Int32 i = 0; i < notes->getCount(); ++i) {
        Reference<text::XTextContent> note(notes->getByIndex(i), UNO_QUERY);
        // The anchor is dropped: the call is made for its cost alone, and removing it would make
        // the walk cheaper than the model it is compared with.
        note->getAnchor();
        longueur += ParcoursTexte(Reference<text::XText>(note, UNO_QUERY));
    }
    return longueur;
}

// The model is built and destroyed within each iteration, so both are timed. Real time is used
// because the suite works in another process, whose work does not show in this one's CPU time.
void BM_ModeleChapitre(benchmark::State& etat)
{
    for (auto _ : etat) {
        auto modele = essai::ModeleCorps(gChapitre);
        benchmark::DoNotOptimize(modele->Fin());
    }
}
BENCHMARK(BM_ModeleChapitre)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ParcoursChapitre(benchmark::State& etat)
{
    for (auto _ : etat) benchmark::DoNotOptimize(Parcours(gChapitre));
}
BENCHMARK(BM_ParcoursChapitre)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CorrigeMille(benchmark::State& etat)
{
    // Built once, outside the timed loop, so that only the correction is measured.
    auto modele = essai::ModeleCorps(gMille);
    // The word of the 500th paragraph, alternately in capitals and not.
    const std::int32_t debut = modele->Elements()[500]->Debut() + 3;
    bool capitales = false;
    for (auto _ : etat) {
        // Alternating makes each pass write something different from the one before. Both words
        // have four units, so the range from debut to debut + 4 stays right however many passes
        // run; the 3 added to the start steps over "Le ".
        capitales = !capitales;
        modele->Corrige(debut, debut + 4, 0, capitales ? u"CHAT" : u"chat");
    }
}
BENCHMARK(BM_CorrigeMille)->Unit(benchmark::kMillisecond)->UseRealTime();

// Works on the same document as the correction, so the two times can be set against each other.
// The word left in capitals or not does not change its length.
void BM_ReconstructionMille(benchmark::State& etat)
{
    for (auto _ : etat) {
        auto modele = essai::ModeleCorps(gMille);
        benchmark::DoNotOptimize(modele->Fin());
    }
}
BENCHMARK(BM_ReconstructionMille)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SynchronisationMille(benchmark::State& etat)
{
    // Brings the visible document's window to the front before the texteur is created, because the
    // texteur works on the desktop's current document.
    Reference<com::sun::star::frame::XModel>(gMilleVisible, UNO_QUERY)->getCurrentController()->getFrame()->activate();
    TexteurOpenOffice2_Writer texteur(essai::SuiteEssai::Instance().Contexte(), 9);
    texteur.InitPourCorrecteur();
    // This first synchronisation stays out of the timing, so the loop starts from a model that is
    // already in place.
    texteur.SynchronisePositions();
    const Texte* modele = texteur.Modele();
    for (auto _ : etat) texteur.SynchronisePositions();
    // The same model address and a non-zero document end show that the loop timed unchanged
    // synchronisations. Tested after the loop, the check costs nothing in the measure.
    if (texteur.Modele() != modele || texteur.maFinDoc == 0) etat.SkipWithError("the model was rebuilt");
}
BENCHMARK(BM_SynchronisationMille)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FeuilleDixMille(benchmark::State& etat)
{
    Reference<com::sun::star::sheet::XSheetCellRanges> plages = gClasseur->Plages("A1:CV100");
    for (auto _ : etat) {
        FeuilleDeCalcul feuille(plages, 0);
        // 100 × 100 cells are expected; another count would mean that the time is not that of the
        // announced work.
        if (feuille.Cellules().size() != 10000) etat.SkipWithError("not 10,000 text cells");
        benchmark::DoNotOptimize(feuille.Fin());
    }
}
BENCHMARK(BM_FeuilleDixMille)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EnumerationDixMille(benchmark::State& etat)
{
    Reference<com::sun::star::sheet::XSheetCellRanges> plages = gClasseur->Plages("A1:CV100");
    for (auto _ : etat) {
        Reference<com::sun::star::container::XEnumeration> cellules = plages->getCells()->createEnumeration();
        std::int32_t n = 0;
        while (cellules->hasMoreElements()) {
            Reference<com::sun::star::table::XCell> cellule(cellules->nextElement(), UNO_QUERY);
            // Adds 1 for each element that answers as a cell. The interface query is part of the
            // cost, as each cell needs it before it can be read.
            n += cellule.is();
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_EnumerationDixMille)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// A main of its own is needed because the suite must be running before the documents are made and
// must outlive their closing.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    essai::SuiteEssai& suite = essai::SuiteEssai::Instance();
    suite.Demarre();
    // Without a suite there is nothing to measure: the reason is printed, the suite is still told
    // to stop, and the exit code 1 tells a calling script.
    if (!suite.Prete()) {
        fprintf(stderr, "the office suite did not start: %s\n", suite.Raison().c_str());
        suite.Arrete();
        return 1;
    }
    Prepare();
    benchmark::RunSpecifiedBenchmarks();
    // The order matters: documents are closed while their references are still set, the references
    // are then dropped, and only then is the suite stopped.
    essai::Ferme(gChapitre);
    essai::Ferme(gMille);
    essai::Ferme(gMilleVisible);
    gClasseur.reset();
    gChapitre.clear();
    gMille.clear();
    gMilleVisible.clear();
    suite.Arrete();
    benchmark::Shutdown();
    return 0;
}
