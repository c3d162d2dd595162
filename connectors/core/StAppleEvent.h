#pragma once
// An event under construction and its reply, side by side (the event
// first): built from a class, an ID and a target address, with return ID -1
// and transaction ID 0; the reply starts 'null'.

#include "connectors/core/StAEDescriptor.h"

class StAppleEvent {
public:
    StAppleEvent(AEEventClass classe, AEEventID id, const AEDesc& cible);

    void AjouteParametre(AEKeyword motCle, const AEDesc& desc);
    void AjouteAttribut(AEKeyword motCle, const AEDesc& desc);
    // Sends without waiting for a reply, never interacting (send mode 17),
    // with UtilAE::sDelaiMaxAE; throws the error. The priority is accepted
    // for the callers' sake: every event is delivered in order.
    void Envoie(int priorite = 0);
    // Sends through UtilAE::EnvoieSurFil with UtilAE::sDelaiMaxAE, then
    // reads parameter `motCle` of the reply as `type` into `desc`; throws
    // the send's error, the reply's 'errn' when the parameter is missing,
    // and -10001 when it does not coerce.
    void EnvoieEtLisReponse(DescType type, AEDesc& desc, AEKeyword motCle = plat::keyDirectObject);

    AppleEvent mEvenement;
    AppleEvent mReponse;
};
