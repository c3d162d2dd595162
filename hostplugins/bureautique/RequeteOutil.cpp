/*
 * Turns the choice of a tool into one LanceOutil call carrying the title, the request version, the
 * tool's name and the kind of document. Lance takes the title from the desktop's current frame but
 * the kind from the document it is handed. The title travels in Mac Roman and the tool's name in
 * UTF-8. A UNO exception while these are gathered does not stop the request.
 */
#include "hostplugins/bureautique/RequeteOutil.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <rtl/ustring.hxx>

#include "hostplugins/connexion/ConnexionHote.h"

namespace uno = com::sun::star::uno;
using uno::Reference;
using uno::UNO_QUERY;

namespace RequeteOutil {

namespace {

std::string EnMacRoman(const rtl::OUString& s)
{
    const rtl::OString o = rtl::OUStringToOString(s, RTL_TEXTENCODING_APPLE_ROMAN);
    return std::string(o.getStr(), static_cast<std::size_t>(o.getLength()));
}

}  // namespace

std::string TitreDuModele(const Reference<com::sun::star::frame::XModel>& modele)
{
    if (!modele.is()) return std::string();
    std::string titre;
    Reference<com::sun::star::frame::XStorable> stockable(modele, UNO_QUERY);
    if (stockable.is() && stockable->hasLocation()) {
        titre = EnMacRoman(stockable->getLocation());
    } else {
        // The loop does not stop at a match, so the last "Title" that holds a string wins.
        for (const com::sun::star::beans::PropertyValue& argument : modele->getArgs()) {
            rtl::OUString valeur;
            if (argument.Name == "Title" && (argument.Value >>= valeur)) titre = EnMacRoman(valeur);
        }
    }
    // Mac Roman uses one byte per character, so cutting by bytes splits none. A location ending in
    // "/a/Mon%20texte.odt" gives "Mon texte.odt". The size limit applies before the spaces are
    // restored, so a long title may end up shorter than the limit.
    const std::size_t barre = titre.rfind('/');
    if (barre != std::string::npos) titre.erase(0, barre + 1);
    if (titre.size() > kTailleMaxTitre) titre.resize(kTailleMaxTitre);
    // The search resumes after the space just written; other percent sequences stay as they are.
    for (std::size_t p = titre.find("%20"); p != std::string::npos; p = titre.find("%20", p + 1))
        titre.replace(p, 3, " ");
    return titre;
}

std::string TitreDocumentActif(const Reference<uno::XComponentContext>& contexte)
{
    if (!contexte.is()) return std::string();
    // The service constructor raises a UNO exception rather than return null; Lance catches it.
    Reference<com::sun::star::frame::XDesktop2> bureau = com::sun::star::frame::Desktop::create(contexte);
    Reference<com::sun::star::frame::XFrame> cadre = bureau->getCurrentFrame();
    if (!cadre.is()) return std::string();
    Reference<com::sun::star::frame::XController> controleur = cadre->getController();
    return controleur.is() ? TitreDuModele(controleur->getModel()) : std::string();
}

const char* SorteDocument(const Reference<com::sun::star::lang::XServiceInfo>& document)
{
    static const struct {
        const char* service;
        const char* sorte;
    } kSortes[] = {{"com.sun.star.text.TextDocument", "OpenOfficeWriter"},
                   {"com.sun.star.sheet.SpreadsheetDocument", "OpenOfficeCalc"},
                   {"com.sun.star.presentation.PresentationDocument", "OpenOfficeImpress"},
                   {"com.sun.star.drawing.DrawingDocument", "OpenOfficeDraw"}};
    if (!document.is()) return nullptr;
    // The first match wins, so the presentation entry must stay above the drawing one.
    for (const auto& s : kSortes)
        if (document->supportsService(rtl::OUString::createFromAscii(s.service))) return s.sorte;
    return nullptr;
}

const char* ChaineHote(std::int32_t resultatDetection, const char* sorte)
{
    // With 0, a null sorte passes through as null; with another result, sorte is ignored.
    switch (resultatDetection) {
        case 0: return sorte;
        case 1: return "OpenOfficePaquetIncompatible";
        default: return "OpenOfficeAppPasSupportay";
    }
}

int Lance(const Reference<uno::XComponentContext>& contexte,
          const Reference<com::sun::star::lang::XServiceInfo>& document, const std::u16string& outil,
          std::int32_t resultatDetection)
{
    std::string titre, sorte;
    try {
        // The title is assigned before the kind is looked up: a failure in the second step keeps
        // the title, while a failure in the first leaves both empty.
        titre = TitreDocumentActif(contexte);
        const char* s = ChaineHote(resultatDetection, SorteDocument(document));
        // A std::string cannot be built from a null pointer.
        if (s != nullptr) sorte = s;
    } catch (const uno::Exception&) {
        // A document the suite no longer serves: the request goes without
        // its title, the application asks the factory and says so.
    }
    // Held in a local so that the pointer from getStr stays valid during the call.
    const rtl::OString nom = rtl::OUStringToOString(
        rtl::OUString(reinterpret_cast<const sal_Unicode*>(outil.data()), static_cast<sal_Int32>(outil.size())),
        RTL_TEXTENCODING_UTF8);
    return ConnexionHote::LanceOutil(ConnexionHote::eHoteCourrielEtTexteur, titre.c_str(), kVersionRequete,
                                     nom.getStr(), sorte.empty() ? nullptr : sorte.c_str());
}

}  // namespace RequeteOutil
