/*
 * Reaches the current host document and decides when the text model built from it is stale. A
 * listener's modification count is compared with the last count accounted for:
 * VerifieModifications takes the count and rebuilds on a difference, then PrendsPositions stores
 * the new positions and accounts for that same count. EcrisSaCorrection moves the mark past the
 * notifications of the texteur's own writes. Without a registered listener, the check reports no
 * change and corrections are simply written.
 */
#include "hostplugins/bureautique/InterfaceTexteurOpenOffice2.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/util/XModifyBroadcaster.hpp>

#include "hostplugins/bureautique/EcouteurModifications.h"
#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// Atomic, so that texteurs constructed on different threads still receive distinct identifiers;
// fetch_add returns the previous value, hence the + 1 that makes the first one 1.
std::atomic<std::int32_t> gDernierIdDocument{0};

}  // namespace

InterfaceTexteurOpenOffice2::InterfaceTexteurOpenOffice2(std::int32_t classeHote)
    : maClasseHote(classeHote), monIdDocument(gDernierIdDocument.fetch_add(1) + 1)
{}

InterfaceTexteurOpenOffice2::~InterfaceTexteurOpenOffice2() = default;

UniChaine InterfaceTexteurOpenOffice2::DonneSelection()
{
    const std::int32_t debut = monDebutSelection, fin = maFinSelection;
    UniChar* bloc = DonneBloc(debut, fin);
    if (bloc == nullptr) return UniChaine();
    // The block ends with its NUL: never read past it when the model gave
    // fewer units than the range holds.
    int longueur = 0;
    while (longueur < fin - debut && bloc[longueur] != 0) ++longueur;
    UniChaine texte(bloc, longueur);
    LibereTampon(bloc);
    return texte;
}

UniChar* InterfaceTexteurOpenOffice2::DonneRetourDeCharriot(std::int32_t& longueur)
{
    auto* tampon = new UniChar[2];
    tampon[0] = (maClasseHote >= 5 && maClasseHote <= 7) ? u'\r' : u'\n';
    tampon[1] = 0;
    longueur = 1;
    return tampon;
}

void InterfaceTexteurOpenOffice2::Suspends() {}

InterfaceTexteurOpenOffice2::DocumentHote InterfaceTexteurOpenOffice2::AtteinsDocument(
    const Reference<uno::XComponentContext>& contexte)
{
    DocumentHote doc;
    // A null context or service manager leaves bureau empty, so both end in the same "XDesktop"
    // exception as a failed creation.
    if (contexte.is()) {
        Reference<com::sun::star::lang::XMultiComponentFactory> gestionnaire = contexte->getServiceManager();
        if (gestionnaire.is())
            doc.bureau.set(gestionnaire->createInstanceWithContext("com.sun.star.frame.Desktop", contexte), UNO_QUERY);
    }
    if (!doc.bureau.is()) throw ExceptionInterface("XDesktop");
    doc.cadre = doc.bureau->getCurrentFrame();
    if (!doc.cadre.is()) throw ExceptionInterface("XFrame");
    doc.fenetre.set(doc.cadre->getContainerWindow(), UNO_QUERY);
    if (!doc.fenetre.is()) throw ExceptionInterface("XTopWindow");
    doc.controleur = doc.cadre->getController();
    if (!doc.controleur.is()) throw ExceptionInterface("XController");
    doc.modele = doc.controleur->getModel();
    if (!doc.modele.is()) throw ExceptionInterface("XModel");
    return doc;
}

UniChar* InterfaceTexteurOpenOffice2::TitreDuModele(const Reference<com::sun::star::frame::XModel>& modele,
                                                    std::int32_t& longueur)
{
    longueur = 0;
    Reference<com::sun::star::frame::XStorable> stockable(modele, UNO_QUERY);
    if (!stockable.is()) throw ExceptionInterface("XStorable");
    if (stockable->hasLocation()) {
        const rtl::OUString lieu = stockable->getLocation();
        longueur = lieu.getLength();
        return bur::Tampon(lieu);
    }
    for (const auto& argument : modele->getArgs()) {
        // The first "Title" argument ends the search. When its value is not a string, the
        // extraction leaves titre empty and a buffer of length 0 is returned, not null.
        if (argument.Name != "Title") continue;
        rtl::OUString titre;
        argument.Value >>= titre;
        longueur = titre.getLength();
        return bur::Tampon(titre);
    }
    return nullptr;
}

void InterfaceTexteurOpenOffice2::EcouteModifications(const Reference<com::sun::star::frame::XModel>& modele)
{
    Reference<com::sun::star::util::XModifyBroadcaster> diffuseur(modele, UNO_QUERY);
    if (!diffuseur.is()) throw ExceptionInterface("XModifiable");
    auto* ecouteur = new EcouteurModifications();
    // The reference takes ownership before the listener is handed out. The members are set only
    // after registration, so an exception from addModifyListener leaves them as they were and
    // releases the new listener. The raw pointer stays valid because maReferenceEcouteur keeps the
    // object alive.
    Reference<com::sun::star::util::XModifyListener> reference(ecouteur);
    diffuseur->addModifyListener(reference);
    maReferenceEcouteur = std::move(reference);
    monEcouteur = ecouteur;
}

void InterfaceTexteurOpenOffice2::CesseDEcouter(const Reference<com::sun::star::frame::XModel>& modele)
{
    Reference<com::sun::star::util::XModifyBroadcaster> diffuseur(modele, UNO_QUERY);
    if (diffuseur.is() && maReferenceEcouteur.is()) diffuseur->removeModifyListener(maReferenceEcouteur);
}

std::int32_t InterfaceTexteurOpenOffice2::CompteAvantLecture() const
{
    return monEcouteur != nullptr ? monEcouteur->DerniereModification() : 0;
}

void InterfaceTexteurOpenOffice2::MarqueLu(std::int32_t compte)
{
    if (monEcouteur != nullptr) monEcouteur->MarqueSynchronise(compte);
}

void InterfaceTexteurOpenOffice2::DemandeRelecture()
{
    // One less than the current count can never equal it: at count 7 the mark becomes 6, and
    // VerifieModifications sees a difference.
    if (monEcouteur != nullptr) monEcouteur->MarqueSynchronise(monEcouteur->DerniereModification() - 1);
}

bool InterfaceTexteurOpenOffice2::VerifieModifications()
{
    if (monEcouteur == nullptr) return false;
    // Kept for PrendsPositions, which must account for this count and not a later one: if 5 is
    // read here and a change during the rebuild makes it 6, the mark becomes 5 and the next check
    // rebuilds again.
    monCompteLu = monEcouteur->DerniereModification();
    if (monCompteLu == monEcouteur->DerniereSynchronisation()) return false;
    ReinitialiseTexteur(0);
    return true;
}

void InterfaceTexteurOpenOffice2::PrendsPositions(std::int32_t finDoc, std::int32_t debutSelection,
                                                  std::int32_t finSelection)
{
    maFinDoc = finDoc;
    // A selection reported as 20 to 12 is stored as 12 to 20, so DonneSelection gets a
    // non-negative length.
    monDebutSelection = std::min(debutSelection, finSelection);
    maFinSelection = std::max(debutSelection, finSelection);
    if (monEcouteur != nullptr) monEcouteur->MarqueSynchronise(monCompteLu);
}

void InterfaceTexteurOpenOffice2::EcrisSaCorrection(const std::function<bool()>& ecris)
{
    if (monEcouteur == nullptr) {
        ecris();
        return;
    }
    const std::int32_t avant = monEcouteur->DerniereModification();
    // Must be evaluated before writing, because the write raises the count. With count and mark
    // both at 4 and a write that sends two notifications, the mark goes to 6 and no rebuild
    // follows; had the mark been 3, it would stay there and the next check would rebuild.
    const bool aJour = avant == monEcouteur->DerniereSynchronisation();
    const bool conforme = ecris();
    // If ecris throws, this line is not reached and the mark stays put, so notifications already
    // received still lead to a rebuild.
    if (aJour && conforme) monEcouteur->MarqueSynchronise(monEcouteur->DerniereModification());
}
