#include "hostplugins/bureautique/TexteurOpenOffice2_Draw.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

TexteurOpenOffice2_Draw::TexteurOpenOffice2_Draw(const Reference<uno::XComponentContext>& contexte,
                                                 std::int32_t classeHote)
    : InterfaceTexteurOpenOffice2(classeHote), monContexte(contexte)
{
    try {
        monHote = AtteinsDocument(contexte);
        maFabrique.set(monHote.modele, UNO_QUERY);
        if (!maFabrique.is()) throw ExceptionInterface("XMultiServiceFactory");
        mesPages.set(monHote.modele, UNO_QUERY);
        if (!mesPages.is()) throw ExceptionInterface("XDrawPagesSupplier");
        EcouteModifications(monHote.modele);
        monConstruit = true;
    } catch (const ExceptionInterface&) {
        monErreur = 3;
        throw kEchecTexteur;
    } catch (const uno::Exception&) {
        monErreur = 1;
        throw kEchecTexteur;
    }
}

TexteurOpenOffice2_Draw::~TexteurOpenOffice2_Draw()
{
    try {
        CesseDEcouter(monHote.modele);
    } catch (...) {
    }
}

void TexteurOpenOffice2_Draw::ReinitialiseTexteur(std::int32_t)
{
    monTexte.reset();
    const std::int32_t compte = CompteAvantLecture();
    monTexte = std::make_unique<DocumentDeDessin>(
        Reference<com::sun::star::container::XIndexAccess>(mesPages->getDrawPages(), UNO_QUERY), 0);
    monTexte->Affiche(0);
    MarqueLu(compte);
    // Within a synchronisation the positions are taken next.
    if (!enSynchronisation) SynchronisePositions();
}

void TexteurOpenOffice2_Draw::InitPourCorrecteur()
{
    ReinitialiseTexteur(0);
}

void TexteurOpenOffice2_Draw::InitPourOutils()
{
    ReinitialiseTexteur(0);
}

bool TexteurOpenOffice2_Draw::SynchronisePositions()
{
    enSynchronisation = true;
    try {
        // The drawing programs tell the document becoming modified, not
        // each change: a model whose shapes' lengths no longer match the
        // pages is read again as well.
        if (!VerifieModifications() &&
            (!monTexte || !monTexte->EstAJour(
                              Reference<com::sun::star::container::XIndexAccess>(mesPages->getDrawPages(), UNO_QUERY))))
            ReinitialiseTexteur(0);
    } catch (...) {
        enSynchronisation = false;
        throw;
    }
    enSynchronisation = false;
    const std::int32_t finDoc = monTexte ? monTexte->Fin() : 0;
    maFinDoc = finDoc;
    // An error while the selection is read is passed on; the positions
    // keep what was read before it.
    const std::int32_t debut = PositionSelection(true);
    const std::int32_t fin = PositionSelection(false);
    PrendsPositions(finDoc, debut, fin);
    return true;
}

std::int32_t TexteurOpenOffice2_Draw::PositionSelection(bool debut) const
{
    const std::int32_t parDefaut = debut ? 0 : (monTexte ? monTexte->Fin() : 0);
    Reference<com::sun::star::lang::XServiceInfo> info(monHote.modele->getCurrentSelection(), UNO_QUERY);
    if (!info.is() || !monTexte) return parDefaut;
    if (info->supportsService("com.sun.star.drawing.ShapeCollection")) {
        Reference<com::sun::star::container::XIndexAccess> formes(info, UNO_QUERY);
        if (!formes.is() || formes->getCount() == 0) return 0;
        Reference<com::sun::star::drawing::XShape> forme(formes->getByIndex(debut ? 0 : formes->getCount() - 1),
                                                         UNO_QUERY);
        // A selected group covers its shapes' texts.
        std::int32_t de = 0, a = 0;
        if (!monTexte->Bornes(forme, de, a)) return debut ? -1 : 0;
        return debut ? de : a;
    }
    if (info->supportsService("com.sun.star.text.TextCursor")) {
        Reference<text::XTextRange> curseur(info, UNO_QUERY);
        if (!curseur.is()) return parDefaut;
        Reference<text::XText> texte = curseur->getText();
        const Forme* trouvee = monTexte->TrouveTexte(texte);
        if (trouvee == nullptr) return debut ? -1 : 0;
        Reference<text::XTextCursor> mesure = texte->createTextCursor();
        mesure->gotoStart(false);
        mesure->gotoRange(debut ? curseur->getStart() : curseur->getEnd(), true);
        return trouvee->Debut() + mesure->getString().getLength();
    }
    return parDefaut;
}

void TexteurOpenOffice2_Draw::SelectionneObjet()
{
    Reference<com::sun::star::frame::XDispatchHelper> aide;
    Reference<com::sun::star::lang::XMultiComponentFactory> gestionnaire =
        monContexte.is() ? monContexte->getServiceManager() : nullptr;
    if (gestionnaire.is())
        aide.set(gestionnaire->createInstanceWithContext("com.sun.star.frame.DispatchHelper", monContexte), UNO_QUERY);
    if (!aide.is()) throw ExceptionInterface("XDispatchHelper");
    Reference<com::sun::star::frame::XDispatchProvider> fournisseur(monHote.cadre, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XDispatchProvider");
    aide->executeDispatch(fournisseur, ".uno:SelectObject", "", 0,
                          uno::Sequence<com::sun::star::beans::PropertyValue>());
}

void TexteurOpenOffice2_Draw::SelectionneIntervalle(std::int32_t de, std::int32_t a)
{
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monHote.controleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    if (!monTexte) return;
    Forme* forme = nullptr;
    maPlageSelectionnee.set(monTexte->DonnePlageDansForme(de, a, forme), UNO_QUERY);
    maFormeSelectionnee = forme != nullptr ? forme->FormeHote() : nullptr;
    if (forme != nullptr) fournisseur->select(uno::Any(forme->FormeHote()));
    SelectionneObjet();
    monDebutSelection = de;
    maFinSelection = a;
}

void TexteurOpenOffice2_Draw::RemplaceMot(const UniChar* texte)
{
    Reference<com::sun::star::lang::XServiceInfo> info(monHote.modele->getCurrentSelection(), UNO_QUERY);
    if (info.is() && monTexte) {
        if (info->supportsService("com.sun.star.drawing.ShapeCollection")) {
            Reference<com::sun::star::container::XIndexAccess> formes(info, UNO_QUERY);
            Reference<com::sun::star::drawing::XShape> premiere;
            if (formes.is() && formes->getCount() > 0) premiere.set(formes->getByIndex(0), UNO_QUERY);
            std::int32_t de = 0, a = 0;
            const bool dansLeModele = monTexte->Bornes(premiere, de, a);
            const Reference<com::sun::star::drawing::XShape> gardee = maFormeSelectionnee;
            // The shape last selected, or the group that holds it (the
            // suite may keep a group selected when one of its shapes is).
            if (dansLeModele && gardee.is() && monTexte->EstDans(gardee, premiere)) {
                if (maPlageSelectionnee.is()) maPlageSelectionnee->setString(bur::DeTampon(texte));
            } else if (dansLeModele) {
                // Another shape than the one last selected: the word goes in
                // at the selection's start, replacing nothing.
                const std::int32_t longueur = bur::DeTampon(texte).getLength();
                CorrigeDansTexteur(monDebutSelection, monDebutSelection, longueur, texte, 0);
            }
        } else if (info->supportsService("com.sun.star.text.TextCursor")) {
            Reference<text::XTextRange> curseur(info, UNO_QUERY);
            SelectionneObjet();
            if (curseur.is()) curseur->setString(bur::DeTampon(texte));
        }
    }
    DemandeRelecture();
}

std::int32_t TexteurOpenOffice2_Draw::CorrigeDansTexteur(std::int32_t de, std::int32_t a, std::int32_t delta,
                                                         const UniChar* texte, std::int32_t)
{
    if (!monTexte) return 0;
    EcrisSaCorrection([&] { return monTexte->Corrige(de, a, delta, texte); });
    return 0;
}

bool TexteurOpenOffice2_Draw::PeutCorriger(std::int32_t de, std::int32_t a, const UniChar* texte)
{
    if (!monTexte || texte == nullptr) return false;
    Reference<text::XTextCursor> plage = monTexte->DonnePlage(de, a);
    return plage.is() && plage->getString() == bur::DeTampon(texte);
}

UniChar* TexteurOpenOffice2_Draw::DonneBloc(std::int32_t de, std::int32_t a)
{
    std::u16string s;
    if (monTexte) monTexte->DonneTexte(s, de, a);
    return bur::Tampon(rtl::OUString(reinterpret_cast<const sal_Unicode*>(s.data()), static_cast<sal_Int32>(s.size())));
}

void TexteurOpenOffice2_Draw::LibereTampon(UniChar* tampon)
{
    delete[] tampon;
}

std::int32_t TexteurOpenOffice2_Draw::DonnePosFinBoite(std::int32_t position)
{
    return monTexte ? monTexte->DonnePosFinBoite(position) : -1;
}

bool TexteurOpenOffice2_Draw::DocEstMort()
{
    const std::int32_t classe = ClasseHote();
    // The controller must still give a model that makes objects; a closed
    // document's controller gives none, or answers with the suite's error.
    try {
        if (((classe >= 5 && classe <= 7) || classe == 9) && monHote.fenetre.is()) monHote.fenetre->toFront();
        Reference<com::sun::star::frame::XModel> modele =
            monHote.controleur.is() ? monHote.controleur->getModel() : nullptr;
        return !Reference<com::sun::star::lang::XMultiServiceFactory>(modele, UNO_QUERY).is();
    } catch (const uno::Exception&) {
        return true;
    }
}

UniChar* TexteurOpenOffice2_Draw::DonneTitreDoc(std::int32_t& longueur)
{
    return TitreDuModele(monHote.modele, longueur);
}

void TexteurOpenOffice2_Draw::RetourneAuTexteur()
{
    if (!monHote.fenetre.is()) throw ExceptionInterface("XTopWindow");
    monHote.fenetre->toFront();
}

bool TexteurOpenOffice2_Draw::PermetsRetourDeCharriot()
{
    // A shape's text takes a paragraph end typed into a correction.
    return true;
}

void TexteurOpenOffice2_Draw::SelectionneApresRemplace(std::int32_t) {}

void TexteurOpenOffice2_Draw::RompsLienTexteur() {}

std::int32_t TexteurOpenOffice2_Draw::TailleBlocDeTexte()
{
    return kTailleBlocTexte;
}

std::int32_t TexteurOpenOffice2_Draw::DonneIdDocument()
{
    return IdDocument();
}
