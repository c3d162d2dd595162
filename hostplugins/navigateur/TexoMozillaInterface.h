#pragma once
// The text server of the browsers' and the mail client's editors, as the
// application's agents reach them by name.
//
// The relay form (CreeRelais) holds no editor: every message that needs the
// editor becomes a request to the extension's script, through the proxy's
// channel, and answers at once with a placeholder; the script's answer
// comes later into the proxy (and, for integers and strings, is pushed to
// the application's server of late answers), where reponseRecue,
// donneReponseEntier, donneReponseChaine and the positions read it. The
// requests that expect an answer clear the received flag first. The
// messages and their placeholders are in the .cpp's table.
//
// Without a proxy (after __shutdown) the messages that answer strings
// answer nothing, the integers and positions 0, and the others send
// nothing. A message whose request cannot be built or sent still gives its
// placeholder. Servers of one process share its proxy; they serve on the
// run loop they are registered on.
//
// The direct form (CreeDirect) serves one window's editor, an
// EditeurDistant, which asks the content script and waits for its answer
// before the message answers. Its texts: donneBloc:to: and
// donneTexteDuCourriel: pass through Mac Roman (a character Mac Roman
// lacks comes back as the character of code 7, one unit for one unit),
// donneRetourDeCharriot and donneTexteSelectionnay:to: are the script's
// UTF-16 units (the latter with its NUL unit, to − from + 1 units at most).
// The document is one box (donnePosFinBoite: answers the document end),
// blocks have no size limit (-1). Without an editor (after __shutdown) the
// texts answer nothing, the positions 0, docEstMort 1 and the others 1.
// synchronisePositions, selectionneIntervalle:to:, selectionneApresRemplace:,
// corrigeDansTexteur:to:delta:with: and donneTexteSelectionnay:to: swallow
// any error of the editor (1; an empty text).
//
// DemarreServeurTexteMozilla registers a direct server under the window's
// connection name; when the name is taken (a window opened again) the new
// server stays unreachable (null) and the first one keeps answering.

#include <functional>
#include <memory>
#include <string>

#include "hostplugins/navigateur/EditeurDistant.h"
#include "hostplugins/navigateur/InterfaceProxy.h"
#include "platform/ipc/ObjetIPC.h"
#include "platform/ipc/ServiceIPC.h"

namespace navigateur {

class TexoMozillaInterface {
public:
    // `enleveTexteRepris` answers whether quoted text is to be left out of
    // a mail's text (asked with each mail text request).
    static std::shared_ptr<plat::ObjetIPC> CreeRelais(std::shared_ptr<InterfaceProxy> proxy,
                                                      std::function<bool()> enleveTexteRepris);
    static std::shared_ptr<plat::ObjetIPC> CreeDirect(std::shared_ptr<EditeurDistant> editeur,
                                                      std::function<bool()> enleveTexteRepris);

    static std::unique_ptr<plat::ServiceIPC> DemarreServeurTexteMozilla(std::shared_ptr<EditeurDistant> editeur,
                                                                        const std::string& nom,
                                                                        std::function<bool()> enleveTexteRepris);
    static void ArreteServeurTexteMozilla(std::unique_ptr<plat::ServiceIPC> serveur);
    // The last number of a window's connection name.
    static constexpr long kTroisiemeNumero = 0;
};

}  // namespace navigateur
