// The office suite's text model over a bridge to a headless suite of its
// own (the tests' suite, tests/hostplugins/bureautique/SuiteEssai.h).
//
// Modele/Parcours: the model of a chapter of the French Debian Reference
// (with a table and two footnotes) against a walk making the same calls to
// the suite without the model's bookkeeping; goal: ≤ 1.5×.
// Corrige/Reconstruction: the correction of one word in a 1,000-paragraph
// document against a rebuild of its whole model; goal: ≤ 1/50.
#include <benchmark/benchmark.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>

#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

Reference<text::XTextDocument> gChapitre, gMille;

void Prepare()
{
    essai::SuiteEssai& suite = essai::SuiteEssai::Instance();
    gChapitre = suite.NouveauDocument();
    essai::Redacteur chapitre(gChapitre);
    const std::vector<std::string> paragraphes = essai::ChapitreReference();
    for (std::size_t i = 0; i < paragraphes.size(); ++i) {
        if (i == 4) {
            chapitre.Table(2, 2, {"Étage", "Programme", "chargeur initial", "GRUB"});
            chapitre.Texte(paragraphes[i]);
        } else {
            chapitre.Paragraphe(paragraphes[i]);
        }
        if (i == 1 || i == 10) chapitre.Note("Une note.");
    }
    gMille = suite.NouveauDocument();
    essai::Redacteur mille(gMille);
    for (int i = 0; i < 1000; ++i)
        mille.Paragraphe("Le chat du paragraphe " + std::to_string(i) + " dort sur le tapis du salon.");
}

// The calls the model makes to the suite, in the same order.
std::int32_t ParcoursTexte(const Reference<text::XText>& texte);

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

std::int32_t ParcoursTexte(const Reference<text::XText>& texte)
{
    std::int32_t longueur = 0;
    Reference<com::sun::star::container::XEnumerationAccess> acces(texte, UNO_QUERY);
    Reference<com::sun::star::container::XEnumeration> elements = acces->createEnumeration();
    while (elements->hasMoreElements()) {
        uno::Any element = elements->nextElement();
        Reference<com::sun::star::lang::XServiceInfo> service(element, UNO_QUERY);
        if (service->supportsService(rtl::OUString::createFromAscii("com.sun.star.text.TextTable"))) {
            Reference<text::XTextTable> table(element, UNO_QUERY);
            for (const rtl::OUString& nom : table->getCellNames()) {
                Reference<com::sun::star::table::XCell> cellule = table->getCellByName(nom);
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

std::int32_t Parcours(const Reference<text::XTextDocument>& document)
{
    std::int32_t longueur = ParcoursTexte(document->getText());
    Reference<com::sun::star::container::XIndexAccess> notes =
        Reference<text::XFootnotesSupplier>(document, UNO_QUERY)->getFootnotes();
    for (sal_Int32 i = 0; i < notes->getCount(); ++i) {
        Reference<text::XTextContent> note(notes->getByIndex(i), UNO_QUERY);
        note->getAnchor();
        longueur += ParcoursTexte(Reference<text::XText>(note, UNO_QUERY));
    }
    return longueur;
}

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
    auto modele = essai::ModeleCorps(gMille);
    // The word of the 500th paragraph, alternately in capitals and not.
    const std::int32_t debut = modele->Elements()[500]->Debut() + 3;
    bool capitales = false;
    for (auto _ : etat) {
        capitales = !capitales;
        modele->Corrige(debut, debut + 4, 0, capitales ? u"CHAT" : u"chat");
    }
}
BENCHMARK(BM_CorrigeMille)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReconstructionMille(benchmark::State& etat)
{
    for (auto _ : etat) {
        auto modele = essai::ModeleCorps(gMille);
        benchmark::DoNotOptimize(modele->Fin());
    }
}
BENCHMARK(BM_ReconstructionMille)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    essai::SuiteEssai& suite = essai::SuiteEssai::Instance();
    suite.Demarre();
    if (!suite.Prete()) {
        fprintf(stderr, "the office suite did not start: %s\n", suite.Raison().c_str());
        suite.Arrete();
        return 1;
    }
    Prepare();
    benchmark::RunSpecifiedBenchmarks();
    essai::Ferme(gChapitre);
    essai::Ferme(gMille);
    gChapitre.clear();
    gMille.clear();
    suite.Arrete();
    benchmark::Shutdown();
    return 0;
}
