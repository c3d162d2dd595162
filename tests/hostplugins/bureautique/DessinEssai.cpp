/*
 * Drives a drawing or presentation through the suite's UNO interfaces. The constructor opens the
 * document and keeps its model; pages, controller and selection are then looked up from that model
 * at the call that needs them, and the destructor hands the model to Ferme. The methods working on
 * the document use it without a check, so Pret() must be true before they are called. Grouping and
 * selecting both wrap their shapes with Collection, since the suite takes a set of shapes as one
 * object.
 */
#include "tests/hostplugins/bureautique/DessinEssai.h"

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XShapeGrouper.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
namespace drawing = com::sun::star::drawing;
using uno::Reference;
using uno::UNO_QUERY;

namespace essai {

Dessin::Dessin(const char* programme)
{
    monModele = SuiteEssai::Instance().NouveauDocumentDe(programme, false);
    // Activation makes this window the desktop's current one. When opening gives no model the step
    // is skipped and Pret() stays false.
    if (monModele.is()) monModele->getCurrentController()->getFrame()->activate();
}

Dessin::~Dessin()
{
    Ferme(monModele);
}

Reference<drawing::XDrawPage> Dessin::Page(int indice) const
{
    Reference<drawing::XDrawPages> pages = Reference<drawing::XDrawPagesSupplier>(monModele, UNO_QUERY)->getDrawPages();
    // At most one page is added per call, after the last: with one page, index 1 works, but index
    // 3 is still out of range and getByIndex throws.
    if (indice >= pages->getCount()) pages->insertNewByIndex(pages->getCount() - 1);
    return Reference<drawing::XDrawPage>(pages->getByIndex(indice), UNO_QUERY);
}

void Dessin::VidePage(int indice) const
{
    // Index 0 is taken each time because a removal moves the following shapes down; a rising index
    // would skip every other one.
    Reference<drawing::XDrawPage> page = Page(indice);
    while (page->getCount() > 0) page->remove(Reference<drawing::XShape>(page->getByIndex(0), UNO_QUERY));
}

Reference<drawing::XShape> Dessin::Forme(int page, const char* texte) const
{
    Reference<drawing::XShape> forme(Reference<com::sun::star::lang::XMultiServiceFactory>(monModele, UNO_QUERY)
                                         ->createInstance(U8(texte != nullptr ? "com.sun.star.drawing.TextShape"
                                                                              : "com.sun.star.drawing.RectangleShape")),
                                     UNO_QUERY);
    forme->setSize(com::sun::star::awt::Size(5000, 2000));
    // Shapes are stacked by the page's count: heights of 2000 at steps of 2500 leave a gap of 500,
    // and the third shape goes to y = 1000 + 2500 * 2 = 6000.
    forme->setPosition(com::sun::star::awt::Point(1000, 1000 + 2500 * Page(page)->getCount()));
    // The shape joins the page before its text is set, as a UNO shape takes text dependably only
    // once it is on a page.
    Page(page)->add(forme);
    if (texte != nullptr) Reference<com::sun::star::text::XText>(forme, UNO_QUERY)->setString(U8(texte));
    return forme;
}

namespace {

Reference<drawing::XShapes> Collection(const std::vector<Reference<drawing::XShape>>& formes)
{
    const auto& contexte = SuiteEssai::Instance().Contexte();
    // The collection comes from the component context, not from a document. It only lists the
    // shapes, which stay on their page.
    Reference<drawing::XShapes> collection(
        contexte->getServiceManager()->createInstanceWithContext(U8("com.sun.star.drawing.ShapeCollection"), contexte),
        UNO_QUERY);
    for (auto& forme : formes) collection->add(forme);
    return collection;
}

}  // namespace

std::vector<Reference<drawing::XShape>> Dessin::Membres(const Reference<drawing::XShape>& groupe)
{
    std::vector<Reference<drawing::XShape>> membres;
    Reference<drawing::XShapes> formes(groupe, UNO_QUERY);
    // A shape that holds no others, or a null one, fails the query and gives an empty list.
    if (!formes.is()) return membres;
    for (sal_Int32 i = 0; i < formes->getCount(); ++i) membres.emplace_back(formes->getByIndex(i), UNO_QUERY);
    return membres;
}

Reference<drawing::XShape> Dessin::Groupe(int page, const std::vector<Reference<drawing::XShape>>& formes) const
{
    Reference<drawing::XShapeGrouper> groupeur(Page(page), UNO_QUERY);
    return Reference<drawing::XShape>(groupeur->group(Collection(formes)), UNO_QUERY);
}

void Dessin::Selectionne(const std::vector<Reference<drawing::XShape>>& formes) const
{
    Reference<com::sun::star::view::XSelectionSupplier> selection(monModele->getCurrentController(), UNO_QUERY);
    if (formes.empty()) {
        // An empty Any, not an empty collection, is what clears the selection.
        selection->select(uno::Any());
        return;
    }
    selection->select(uno::Any(Collection(formes)));
}

}  // namespace essai
