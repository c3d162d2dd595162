#pragma once
// The messages the relay text server adds to the text-host protocol: the
// browser script that holds the editor answers later, through the relay,
// what the relay was asked. In that variant "donneTexteSelectionnay" takes
// no argument.

namespace texoproto {

// (string) the script channel's identifier.
inline constexpr const char kInitialiseCommunication[] = "initialiseCommunication:";
// (string) the texteur's identifier in the script.
inline constexpr const char kInitialiseTexteur[] = "initialiseTexteur:";
// Integer, non-zero: the answer to the last message has come.
inline constexpr const char kReponseRecue[] = "reponseRecue";
// The last answer, as an integer or a string.
inline constexpr const char kDonneReponseEntier[] = "donneReponseEntier";
inline constexpr const char kDonneReponseChaine[] = "donneReponseChaine";
// String: the channel's identifier.
inline constexpr const char kDonneCommunicationID[] = "donneCommunicationID";
// The relay's form of the selected text's message, without argument.
inline constexpr const char kDonneTexteSelectionnayRelais[] = "donneTexteSelectionnay";

}  // namespace texoproto
