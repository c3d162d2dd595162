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

#include <functional>
#include <memory>

#include "hostplugins/navigateur/InterfaceProxy.h"
#include "platform/ipc/ObjetIPC.h"

namespace navigateur {

class TexoMozillaInterface {
public:
    // `enleveTexteRepris` answers whether quoted text is to be left out of
    // a mail's text (asked with each mail text request).
    static std::shared_ptr<plat::ObjetIPC> CreeRelais(std::shared_ptr<InterfaceProxy> proxy,
                                                      std::function<bool()> enleveTexteRepris);
};

}  // namespace navigateur
