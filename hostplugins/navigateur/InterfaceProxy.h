#pragma once
// What the extension's script has told the relay about the editor it works
// on, and the channel the relay's requests go to it by.
//
// The script answers later what the relay asked: the positions (with the
// document's text and the selected text), an integer or a string; each
// answer sets maReponseRecue, which the requests that expect an answer
// clear before they go. An answer that comes late for an earlier request is
// taken as the current one's.
//
// The channel monFluxSortie sends one request, a JSON object written in one
// line with its members in the order they were added (the native-messaging
// writer of the program); without it the requests are dropped. Texts are
// sent as UTF-8, JSON-escaped.

#include <cstdint>
#include <functional>
#include <string>

#include "base/text/UniChaine.h"
#include "platform/defaults/ValeurPref.h"

namespace navigateur {

class InterfaceProxy {
public:
    using FluxSortie = std::function<bool(const plat::ValeurPref& requete)>;

    UniChaine maReponseChaine;
    std::int32_t maReponseEntier = 0;
    bool maReponseRecue = false;
    UniChaine monTexte;
    UniChaine monTexteSelection;
    std::int32_t monDebutSel = 0;
    std::int32_t maFinSel = 0;
    std::int32_t maFinDoc = 0;
    UniChaine monIdentifiant;
    UniChaine monTitre;
    FluxSortie monFluxSortie;

    // A request of the given code ("message"), its other members to add in
    // order.
    static plat::ValeurPref Requete(const char* code);
    // Sends it; false when there is no channel or it did not go.
    bool Envoie(const plat::ValeurPref& requete) const;
    // Clears the received flag, then sends.
    bool EnvoieEnAttendantReponse(const plat::ValeurPref& requete);
    // The text as UTF-8 (up to a NUL unit, which a C string cannot hold).
    static std::string EnUtf8(const UniChaine& texte);
};

}  // namespace navigateur
