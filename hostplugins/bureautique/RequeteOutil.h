#pragma once
// What the component tells the application when the user chooses a tool
// in a document of the suite: the document's title, the kind of document
// (the texteur the application's agent will ask the factory for) or the
// reason the suite is not served, and the request itself.
//
// The title is the active document's: its location's last component when
// it has been stored («%20» read as a space), else its "Title" argument;
// in Mac Roman (unmappable characters replaced), at most kTailleMaxTitre
// bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace RequeteOutil {

inline constexpr std::size_t kTailleMaxTitre = 1023;
inline constexpr std::int32_t kVersionRequete = 400;

// The title of a model as above; empty without a model.
std::string TitreDuModele(const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& modele);
// The title of the desktop's active document; empty when there is no
// active frame, controller or model.
std::string TitreDocumentActif(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& contexte);
// «OpenOfficeWriter», «OpenOfficeCalc», «OpenOfficeImpress» or
// «OpenOfficeDraw» by the first service the document supports, in that
// order (a presentation is also a drawing); null for any other document.
const char* SorteDocument(const com::sun::star::uno::Reference<com::sun::star::lang::XServiceInfo>& document);
// The kind string the request carries for the detection's result: the
// document's kind when supported (0), else «OpenOfficePaquetIncompatible»
// (1) or «OpenOfficeAppPasSupportay» (2).
const char* ChaineHote(std::int32_t resultatDetection, const char* sorte);
// Asks the application to open the tool (UTF-16 name) on the document;
// nothing throws. Always 0.
int Lance(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& contexte,
          const com::sun::star::uno::Reference<com::sun::star::lang::XServiceInfo>& document,
          const std::u16string& outil, std::int32_t resultatDetection);

}  // namespace RequeteOutil
